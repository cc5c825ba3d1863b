/*
 * Builds a key from pixmap and margins, lets PictureCache supply the picture for the target's size
 * and the painter's ratio, and draws it at the target's top left.
 */
#include "frames/leaves/NinePatch_p.h"

#include "basic/PictureCache_p.h"

#include <QPainter>
#include <qdrawutil.h>

void drawNinePatch(QPainter &painter, const QRect &target, const QMargins &margins, const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return;
    const QString key = QStringLiteral("ninepatch|%1|%2,%3,%4,%5")
                            .arg(pixmap.cacheKey())
                            .arg(margins.left())
                            .arg(margins.top())
                            .arg(margins.right())
                            .arg(margins.bottom());
    const QPixmap picture = PictureCache::painted(
        key, target.size(), PictureCache::ratioOf(painter), [&](QPainter &out, const QRect &area) {
            // The margins are compared in logical pixels: an image 40 pixels wide at ratio 2
            // counts as 20, so margins of 10 and 10 leave no middle to stretch.
            const QSize logical = pixmap.size() / pixmap.devicePixelRatio();
            if (logical.width() <= margins.left() + margins.right()
                || logical.height() <= margins.top() + margins.bottom())
                out.drawPixmap(area, pixmap);
            else
                qDrawBorderPixmap(&out, area, margins, pixmap);
            return true;
        });
    painter.drawPixmap(target.topLeft(), picture);
}
