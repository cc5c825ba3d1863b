#include "KivTime.h"

QDateTime KivTime::getDateTime()
{
    return QDateTime::currentDateTime();
}

qint64 KivTime::getSecsSinceEpoch()
{
    return QDateTime::currentSecsSinceEpoch();
}
