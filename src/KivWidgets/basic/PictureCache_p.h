#pragma once

#include "kivwidgets_global.h"

#include <QPixmap>

#include <functional>

class QPainter;
class QRect;
class QSize;
class QString;

// Pictures paint code draws, made once per source, logical size and device
// pixel ratio and kept in one cache for the process, bounded by memory. A
// source that does not load is kept as a null picture, so a missing file
// costs no file access at every paint either.
namespace PictureCache {

// The device pixels a logical pixel of the painter covers.
KIVWIDGETS_AUTOTEST_EXPORT qreal ratioOf(const QPainter &painter);

// What paint draws on a transparent picture of the logical size at the ratio,
// kept under key (which names everything the drawing depends on besides
// size and ratio). A paint that returns false gives a null picture.
KIVWIDGETS_AUTOTEST_EXPORT QPixmap painted(const QString &key, const QSize &size, qreal ratio,
    const std::function<bool(QPainter &painter, const QRect &target)> &paint);

// The SVG file rendered to fill the size.
KIVWIDGETS_AUTOTEST_EXPORT QPixmap svg(const QString &path, const QSize &size, qreal ratio);
// The picture file, scaled smoothly into the size with its aspect ratio kept.
KIVWIDGETS_AUTOTEST_EXPORT QPixmap scaled(const QString &path, const QSize &size, qreal ratio);
// The picture file drawn over the whole size, stretched as needed.
KIVWIDGETS_AUTOTEST_EXPORT QPixmap stretched(
    const QString &path, const QSize &size, qreal ratio, Qt::TransformationMode mode);

} // namespace PictureCache

// Draws the SVG file over target at the painter's ratio; a file that does
// not load draws nothing.
KIVWIDGETS_AUTOTEST_EXPORT void renderSvgFile(QPainter &painter, const QString &path, const QRect &target);
