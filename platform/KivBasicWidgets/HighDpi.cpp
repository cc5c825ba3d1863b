#include "HighDpi.h"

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
