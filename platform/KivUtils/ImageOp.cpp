/*
 * Builds new pixmaps from a source picture with QPainter and leaves the source untouched. The
 * avatar and course functions check the target, describe their outline as a path and pass it to
 * clippedPicture, which paints the source through drawCovering; maskSvgImage stacks its layers
 * itself. All of these draw in logical coordinates, because transparentPixmap sets the ratio
 * before a painter opens on the pixmap. NinePatch draws in raw pixels instead and attaches the
 * ratio at the end.
 */
#include "ImageOp.h"

#include <QDebug>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <cmath>

namespace ImageOp {

namespace {

// NaN fails the comparisons with 0, and the finite check also turns away an infinite ratio.
bool validTarget(const QSizeF &size, qreal devicePixelRatio)
{
    return size.width() > 0 && size.height() > 0 && devicePixelRatio > 0
           && std::isfinite(devicePixelRatio);
}

// A transparent pixmap of the logical size at the ratio.
QPixmap transparentPixmap(const QSizeF &size, qreal devicePixelRatio)
{
    // A size of 40 x 40 at ratio 1.5 allocates 60 x 60 pixels, which a painter then addresses as
    // 40 x 40.
    QPixmap pixmap((size * devicePixelRatio).toSize());
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Draws the source so that it covers the rectangle, cropping its middle.
void drawCovering(QPainter &painter, const QPixmap &source, const QRectF &target)
{
    if (source.isNull())
        return;
    const QSizeF sourceSize = source.size();
    // Fitting the target's shape inside the source gives the largest crop with the target's
    // proportions: a 100 x 100 target on a 400 x 200 source takes 200 x 200, starting at x = 100
    // once centred. The crop is in source pixels, as drawPixmap expects.
    QSizeF cropped = target.size().scaled(sourceSize, Qt::KeepAspectRatio);
    QRectF sourceRect(QPointF(0, 0), cropped);
    sourceRect.moveCenter(QRectF(QPointF(0, 0), sourceSize).center());
    painter.drawPixmap(target, source, sourceRect);
}

void renderSvg(QPainter &painter, const QString &svg, const QRectF &target)
{
    // The string is taken as a file name or resource path, not as SVG markup. When it does not
    // load, what is already painted stays.
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        qWarning() << "ImageOp: cannot render" << svg;
        return;
    }
    renderer.render(&painter, target);
}

QPixmap clippedPicture(const QPixmap &source, const QSizeF &size, qreal devicePixelRatio,
                       const QPainterPath &clip)
{
    QPixmap result = transparentPixmap(size, devicePixelRatio);
    QPainter painter(&result);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The clip must be set before the drawing; pixels outside it keep the transparent fill.
    painter.setClipPath(clip);
    drawCovering(painter, source, QRectF(QPointF(0, 0), size));
    return result;
}

} // namespace

QPixmap magicAvatarSvg(const QPixmap &source, const QSize &size, qreal devicePixelRatio)
{
    return magicAvatarSvg(source, QString(), size, devicePixelRatio);
}

QPixmap magicAvatarSvg(const QPixmap &source, const QString &borderSvg, const QSize &size,
                       qreal devicePixelRatio)
{
    if (!validTarget(size, devicePixelRatio))
        return {};
    const QRectF bounds(QPointF(0, 0), QSizeF(size));
    QPainterPath circle;
    circle.addEllipse(bounds);
    QPixmap result = clippedPicture(source, size, devicePixelRatio, circle);
    if (!borderSvg.isEmpty()) {
        // The border gets a painter of its own, free of the circular clip, so it can also paint
        // into the corners.
        QPainter painter(&result);
        painter.setRenderHint(QPainter::Antialiasing);
        renderSvg(painter, borderSvg, bounds);
    }
    return result;
}

QPixmap maskSvgImage(const QPixmap &source, const QString &svg, const QSize &svgSize,
                     qreal maskOpacity, qreal devicePixelRatio)
{
    if (source.isNull())
        return {};
    // Dividing by the source's own ratio gives its logical size: 80 pixels at ratio 2 count as 40,
    // whatever ratio the result is built at.
    const QSizeF size = QSizeF(source.size()) / source.devicePixelRatio();
    if (!validTarget(size, devicePixelRatio))
        return {};
    const QRectF bounds(QPointF(0, 0), size);
    QPixmap result = transparentPixmap(size, devicePixelRatio);
    QPainter painter(&result);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.drawPixmap(bounds, source, QRectF(source.rect()));
    // SourceAtop keeps the picture's own alpha, so transparent corners stay so.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    // The opacity is clamped because fromRgbF takes only 0 to 1; 1.4 counts as 1, fully black.
    painter.fillRect(bounds, QColor::fromRgbF(0, 0, 0, qBound<qreal>(0, maskOpacity, 1)));
    // Without this return to normal blending, the SVG would show only where the picture is opaque.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!svg.isEmpty() && svgSize.isValid()) {
        QRectF svgRect(QPointF(0, 0), QSizeF(svgSize));
        svgRect.moveCenter(bounds.center());
        renderSvg(painter, svg, svgRect);
    }
    return result;
}

QPixmap roundedRectCoursePixmap(const QPixmap &source, const QSizeF &size, qreal devicePixelRatio)
{
    return roundedRectCoursePixmap(source, size, devicePixelRatio, kCourseCornerRadius);
}

QPixmap roundedRectCoursePixmap(const QPixmap &source, const QSizeF &size, qreal devicePixelRatio,
                                int radius)
{
    if (!validTarget(size, devicePixelRatio))
        return {};
    QPainterPath rounded;
    // A negative radius counts as 0 and gives square corners.
    rounded.addRoundedRect(QRectF(QPointF(0, 0), size), qMax(0, radius), qMax(0, radius));
    return clippedPicture(source, size, devicePixelRatio, rounded);
}

QPixmap NinePatch(const QPixmap &source, int left, int top, int right, int bottom, int width,
                  int height)
{
    // Insets that add up to exactly the source size pass; the middle column or row is then empty
    // and the loop skips it.
    if (source.isNull() || width < 1 || height < 1 || left < 0 || top < 0 || right < 0
        || bottom < 0 || left + right > source.width() || top + bottom > source.height()) {
        qWarning() << "ImageOp::NinePatch: invalid arguments" << source.size() << left << top
                   << right << bottom << width << height;
        return {};
    }
    // Edges in source and in target pixels: x0 < x1 < x2 < x3 and y likewise.
    const auto fit = [](int inset, int otherInset, int target) {
        // Insets that together exceed the target share it in proportion: 30 and 10 on a target of
        // 20 become 15 and 5, with no middle left. The division is reached only when both is above
        // target, so it is never by zero.
        const int both = inset + otherInset;
        return both > target ? inset * target / both : inset;
    };
    const int sx[4] = {0, left, source.width() - right, source.width()};
    const int sy[4] = {0, top, source.height() - bottom, source.height()};
    const int tx[4] = {0, fit(left, right, width), width - fit(right, left, width), width};
    const int ty[4] = {0, fit(top, bottom, height), height - fit(bottom, top, height), height};

    QPixmap result(width, height);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // QRect corners are inclusive, hence the - 1. Two equal edges give a width or height
            // of 0, which isEmpty catches below.
            const QRect target(QPoint(tx[column], ty[row]), QPoint(tx[column + 1] - 1, ty[row + 1] - 1));
            const QRect from(QPoint(sx[column], sy[row]), QPoint(sx[column + 1] - 1, sy[row + 1] - 1));
            if (!target.isEmpty() && !from.isEmpty())
                painter.drawPixmap(target, source, from);
        }
    }
    // The painter ends first, so the ratio is attached only after all drawing was done in plain
    // pixels.
    painter.end();
    result.setDevicePixelRatio(source.devicePixelRatio());
    return result;
}

} // namespace ImageOp
