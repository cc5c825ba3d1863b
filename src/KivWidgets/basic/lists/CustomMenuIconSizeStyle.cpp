#include "CustomMenuIconSizeStyle.h"

CustomMenuIconSizeStyle::CustomMenuIconSizeStyle(int iconSize)
    : QProxyStyle(static_cast<QStyle *>(nullptr)), m_iconSize(iconSize)
{ }

int CustomMenuIconSizeStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == PM_SmallIconSize)
        return m_iconSize;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
