/*
 * Passes -1 as the count, which tells Qt that there is none.
 */
#include "TrId.h"

#include <QCoreApplication>

QString trId(const char *id)
{
    return qtTrId(id, -1);
}
