#pragma once

#include <QPoint>
#include <QtGlobal>

// Logical and device pixels of a screen with the given device pixel ratio
// whose top-left is origin; the origin keeps its place in both.
namespace HighDpi {

QPoint toNativePixel(const QPoint &point, double ratio, const QPoint &origin);
QPoint fromNativePixel(const QPoint &point, double ratio, const QPoint &origin);
// A device-pixel point of a native window in logical pixels, on the screen
// whose device-pixel area holds it (else the primary one).
QPoint fromNativePixel(const QPoint &point, quintptr window);

} // namespace HighDpi
