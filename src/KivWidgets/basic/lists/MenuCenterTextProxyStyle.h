#pragma once

#include "kivwidgets_global.h"

#include <QProxyStyle>

// Draws every menu entry's text centred in the entry, in red, over the base
// style's drawing of the rest of the entry. The text is not clipped to the
// entry and an ampersand is drawn as it is.
class KIVWIDGETS_EXPORT MenuCenterTextProxyStyle : public QProxyStyle
{
public:
    // The application's style as base.
    MenuCenterTextProxyStyle();
    // The base style made from its key, as QStyleFactory knows it.
    explicit MenuCenterTextProxyStyle(const QString &key);
    // Takes the base style.
    explicit MenuCenterTextProxyStyle(QStyle *style);

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
};
