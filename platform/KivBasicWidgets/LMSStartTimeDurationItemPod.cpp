#include "LMSStartTimeDurationItemPod.h"

#include <utility>

LMSStartTimeDurationItemPod::LMSStartTimeDurationItemPod(QString text, int value, bool flag)
    : text(std::move(text)), value(value), flag(flag)
{ }

QString LMSStartTimeDurationItemPod::toString() const
{
    return QStringLiteral("text=%1 value=%2 flag=%3").arg(text).arg(value).arg(flag ? 1 : 0);
}
