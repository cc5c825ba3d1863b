#include "AISignals.h"

AISignals &AISignals::instance()
{
    static AISignals hub;
    return hub;
}
