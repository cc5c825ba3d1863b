#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QSize>

// How the LMS share widgets turn the pictures a host hands them into what a
// label shows.
namespace LMSSharePicture {

// Scaled to size times ratio (aspect ignored, smooth), at that ratio.
QPixmap fromImage(const QImage &image, const QSize &size, qreal ratio);
// The SVG document drawn into a transparent picture of that size, at ratio 1;
// bytes that are no SVG document leave it transparent.
QPixmap fromSvg(const QByteArray &svg, const QSize &size, bool antialiased);

} // namespace LMSSharePicture
