#include "PictureCache_p.h"

#include <QCache>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRect>
#include <QSvgRenderer>

#include <cmath>

namespace {

// In KiB: room for the pictures of many windows at ratio 2.
constexpr int kCacheKiB = 64 * 1024;

QCache<QString, QPixmap> &cache()
{
    static QCache<QString, QPixmap> pictures(kCacheKiB);
    return pictures;
}

QString fullKey(const QString &key, const QSize &size, qreal ratio)
{
    return QStringLiteral("%1|%2x%3@%4").arg(key).arg(size.width()).arg(size.height()).arg(ratio);
}

// The picture file as read, or null; a path that does not exist is not opened.
QImage readImage(const QString &path)
{
    if (path.isEmpty())
        return QImage();
    QImageReader reader(path);
    return reader.canRead() ? reader.read() : QImage();
}

} // namespace

namespace PictureCache {

qreal ratioOf(const QPainter &painter)
{
    // The device transform holds the real scale: a widget rendered into a
    // picture of another ratio keeps its own device pixel ratio.
    const QTransform t = painter.deviceTransform();
    const qreal scale = qMax(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
    return scale > 0 && std::isfinite(scale) ? scale : 1.0;
}

QPixmap painted(const QString &key, const QSize &size, qreal ratio,
    const std::function<bool(QPainter &painter, const QRect &target)> &paint)
{
    if (size.isEmpty() || !(ratio > 0))
        return QPixmap();
    const QString name = fullKey(key, size, ratio);
    if (const QPixmap *found = cache().object(name))
        return *found;
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const bool drawn = paint(painter, QRect(QPoint(0, 0), size));
    painter.end();
    if (!drawn)
        picture = QPixmap();
    const int kib = qMax(1, picture.width() * picture.height() * picture.depth() / 8 / 1024);
    cache().insert(name, new QPixmap(picture), kib);
    return picture;
}

QPixmap svg(const QString &path, const QSize &size, qreal ratio)
{
    return painted(QStringLiteral("svg|") + path, size, ratio, [&path](QPainter &painter, const QRect &target) {
        if (path.isEmpty())
            return false;
        QSvgRenderer renderer;
        // A path that does not exist is not opened (nor warned about).
        if (!QFile::exists(path) || !renderer.load(path))
            return false;
        renderer.render(&painter, target);
        return true;
    });
}

QPixmap scaled(const QString &path, const QSize &size, qreal ratio)
{
    return painted(
        QStringLiteral("scaled|") + path, size, ratio, [&path, ratio](QPainter &painter, const QRect &target) {
            const QImage image = readImage(path);
            if (image.isNull())
                return false;
            QImage fit = image.scaled(target.size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            fit.setDevicePixelRatio(ratio);
            painter.drawImage(QRectF(target), fit, QRectF(fit.rect()));
            return true;
        });
}

QPixmap stretched(const QString &path, const QSize &size, qreal ratio, Qt::TransformationMode mode)
{
    const QString key = QStringLiteral("stretched|%1|").arg(int(mode)) + path;
    return painted(key, size, ratio, [&path, mode](QPainter &painter, const QRect &target) {
        const QImage image = readImage(path);
        if (image.isNull())
            return false;
        painter.setRenderHint(QPainter::SmoothPixmapTransform, mode == Qt::SmoothTransformation);
        painter.drawImage(target, image);
        return true;
    });
}

} // namespace PictureCache

void renderSvgFile(QPainter &painter, const QString &path, const QRect &target)
{
    const QPixmap picture = PictureCache::svg(path, target.size(), PictureCache::ratioOf(painter));
    if (!picture.isNull())
        painter.drawPixmap(target.topLeft(), picture);
}
