#pragma once

#include "kivwidgets_global.h"

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>

#include <functional>
#include <memory>

// Where the sender's screen and window pictures and the pointer come from.
// The default one reads them through QScreen; other back ends and tests plug
// in through setFactory.
class KIVWIDGETS_AUTOTEST_EXPORT ScreenShareSource
{
public:
    using Factory = std::function<std::unique_ptr<ScreenShareSource>()>;

    virtual ~ScreenShareSource();
    // A picture of a rectangle of the desktop in logical pixels; null on failure.
    virtual QImage grabScreen(const QRect &rect) = 0;
    // A picture of a native window; null when it cannot be had.
    virtual QImage grabWindow(quint64 window) = 0;
    // The pointer in global logical pixels, and its picture (null when unknown).
    virtual QPoint cursorPos() const = 0;
    virtual QPixmap cursorPicture() const = 0;

    static std::unique_ptr<ScreenShareSource> create();
    // An empty factory restores the default source.
    static void setFactory(Factory factory);
};
