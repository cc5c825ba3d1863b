#include "HighDpi.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

QPoint HighDpi::toNativePixel(const QPoint &point, double ratio, const QPoint &origin)
{
    const QPoint d = point - origin;
    return QPoint(int(std::floor(d.x() * ratio)), int(std::floor(d.y() * ratio))) + origin;
}

QPoint HighDpi::fromNativePixel(const QPoint &point, double ratio, const QPoint &origin)
{
    if (ratio <= 0)
        return point;
    const QPoint d = point - origin;
    return QPoint(int(std::floor(d.x() / ratio)), int(std::floor(d.y() / ratio))) + origin;
}

QPoint HighDpi::fromNativePixel(const QPoint &point, quintptr)
{
    QScreen *found = QGuiApplication::primaryScreen();
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect native(screen->geometry().topLeft(), screen->geometry().size() * screen->devicePixelRatio());
        if (native.contains(point)) {
            found = screen;
            break;
        }
    }
    return found ? fromNativePixel(point, found->devicePixelRatio(), found->geometry().topLeft()) : point;
}
