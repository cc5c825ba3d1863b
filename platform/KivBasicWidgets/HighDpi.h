#pragma once

#include <QPoint>

// Logical and device pixels of a screen with the given device pixel ratio
// whose top-left is origin; the origin keeps its place in both.
namespace HighDpi {

QPoint toNativePixel(const QPoint &point, double ratio, const QPoint &origin);
QPoint fromNativePixel(const QPoint &point, double ratio, const QPoint &origin);

} // namespace HighDpi
