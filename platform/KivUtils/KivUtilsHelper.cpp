/*
 * Replaces each pixel's colour by its weighted grey, going through a QImage because a pixmap gives
 * no direct access to its pixels.
 */
#include "KivUtilsHelper.h"

#include <QImage>
#include <QPixmap>

void KivUtilsHelper::rgbToGray(QPixmap &pixmap)
{
    if (pixmap.isNull())
        return;
    // Unpremultiplied, so the grey of a half-transparent pixel is its own.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int gray = qGray(line[x]);
            line[x] = qRgba(gray, gray, gray, qAlpha(line[x]));
        }
    }
    // Read before the pixmap is replaced and set on the new one, so the logical size stays the
    // same.
    const qreal ratio = pixmap.devicePixelRatio();
    pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
}
