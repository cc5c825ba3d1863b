#include "SvgPictureCache_p.h"

#include <QPainter>
#include <QSvgRenderer>

bool svgCacheFits(const QPixmap &cache, const QSize &size, qreal dpr)
{
    return !cache.isNull() && cache.size() == (size * dpr).expandedTo(QSize(1, 1))
        && qFuzzyCompare(cache.devicePixelRatio(), dpr);
}

QPixmap renderSvgPicture(QSvgRenderer &renderer, const QSize &size, qreal dpr)
{
    QPixmap picture((size * dpr).expandedTo(QSize(1, 1)));
    picture.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(picture.size())));
    }
    picture.setDevicePixelRatio(dpr);
    return picture;
}

QPixmap renderedSvg(const QString &path, const QSize &size, qreal dpr, QPixmap *cache)
{
    if (!svgCacheFits(*cache, size, dpr)) {
        QSvgRenderer renderer(path);
        *cache = renderSvgPicture(renderer, size, dpr);
    }
    return *cache;
}
