#pragma once

#include "kivwidgets_global.h"

#include <QProxyStyle>

// Shows a menu's icons at a size of its own by answering Qt's small-icon
// metric with it; every other metric is the application style's.
class KIVWIDGETS_EXPORT CustomMenuIconSizeStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit CustomMenuIconSizeStyle(int iconSize = 16);

    int pixelMetric(
        PixelMetric metric, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;

private:
    int m_iconSize;
};
