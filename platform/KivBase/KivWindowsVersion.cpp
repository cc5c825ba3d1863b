/*
 * Answers the version check with a constant, without asking the system.
 */
#include "KivWindowsVersion.h"

bool KivWindowsVersion::isWin81OrGreater()
{
    return true;
}
