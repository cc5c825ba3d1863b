#pragma once

#include <QPixmap>
#include <QSize>
#include <QSizeF>
#include <QString>

// Pixmap operations for pictures shown on screen. Sizes are logical pixels
// unless said otherwise; results are built at the given device pixel ratio
// (their pixel size is the logical size times the ratio, rounded) and carry it.
// Invalid sizes or ratios give a null pixmap.
namespace ImageOp {

// The picture cropped to fill a circle of the size (its middle kept), the
// rest transparent. A null picture gives a transparent one.
QPixmap magicAvatarSvg(const QPixmap &source, const QSize &size, qreal devicePixelRatio);
// The same, framed by the SVG drawn over the whole size.
QPixmap magicAvatarSvg(const QPixmap &source, const QString &borderSvg, const QSize &size,
                       qreal devicePixelRatio);

// The picture (at its own logical size) darkened where it is opaque by black
// of the given opacity (0 to 1), with the SVG drawn centred at svgSize on top.
// Transparent parts of the picture stay transparent.
QPixmap maskSvgImage(const QPixmap &source, const QString &svg, const QSize &svgSize,
                     qreal maskOpacity, qreal devicePixelRatio);

// The picture cropped to fill the size (its middle kept) with rounded
// corners; the radius is in logical pixels.
inline constexpr int kCourseCornerRadius = 8;
QPixmap roundedRectCoursePixmap(const QPixmap &source, const QSizeF &size, qreal devicePixelRatio);
QPixmap roundedRectCoursePixmap(const QPixmap &source, const QSizeF &size, qreal devicePixelRatio,
                                int radius);

// Nine-patch stretch in device pixels: the corners given by the four insets
// are kept, the edges stretched along their length and the middle both ways,
// to width x height. Insets larger than the target shrink in proportion.
// A null source, negative insets, insets larger than the source or an empty
// target give a null pixmap.
QPixmap NinePatch(const QPixmap &source, int left, int top, int right, int bottom, int width,
                  int height);

} // namespace ImageOp
