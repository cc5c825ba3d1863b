#pragma once

#include <QDateTime>

#include <functional>

// The client's clock.
class KivTime
{
public:
    // The current instant, in UTC.
    static QDateTime getDateTime();
    static qint64 getSecsSinceEpoch();
    // The clock both read from now on; an empty one restores the system clock.
    static void setClock(std::function<QDateTime()> clock);
};
