#include "frames/leaves/NinePatch_p.h"

#include <QPainter>
#include <qdrawutil.h>

void drawNinePatch(QPainter &painter, const QRect &target, const QMargins &margins, const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return;
    const QSize logical = pixmap.size() / pixmap.devicePixelRatio();
    if (logical.width() <= margins.left() + margins.right() || logical.height() <= margins.top() + margins.bottom()) {
        painter.drawPixmap(target, pixmap);
        return;
    }
    qDrawBorderPixmap(&painter, target, margins, pixmap);
}
