#pragma once

#include <QMargins>
#include <QPixmap>
#include <QRect>

class QPainter;

// Draws the pixmap as a nine-patch with the same margins on image and target,
// stretched once per pixmap, target size and ratio.
// A pixmap too small for its margins is stretched whole instead, which Qt's
// border drawing does not survive.
void drawNinePatch(QPainter &painter, const QRect &target, const QMargins &margins, const QPixmap &pixmap);
