#include "KivTime.h"

namespace {

std::function<QDateTime()> &installedClock()
{
    static std::function<QDateTime()> installed;
    return installed;
}

} // namespace

QDateTime KivTime::getDateTime()
{
    // In UTC: the same instant, without a local time conversion on every call.
    return installedClock() ? installedClock()() : QDateTime::currentDateTimeUtc();
}

qint64 KivTime::getSecsSinceEpoch()
{
    return installedClock() ? installedClock()().toSecsSinceEpoch() : QDateTime::currentSecsSinceEpoch();
}

void KivTime::setClock(std::function<QDateTime()> clock)
{
    installedClock() = std::move(clock);
}
