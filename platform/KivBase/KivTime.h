#pragma once

#include <QDateTime>

// The client's clock.
class KivTime
{
public:
    static QDateTime getDateTime();
    static qint64 getSecsSinceEpoch();
};
