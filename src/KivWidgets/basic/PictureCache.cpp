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

// How a picture is made from its source; a caller's own key paints.
enum class Kind : quint8 { Painted, Svg, Scaled, StretchedFast, StretchedSmooth };

// Looked up on every paint: compared and hashed as it stands, with no text built.
struct Key {
    Kind kind;
    QString source;
    QSize size;
    qreal ratio;

    bool operator==(const Key &other) const
    {
        return kind == other.kind && size == other.size && ratio == other.ratio && source == other.source;
    }
};

uint combined(uint seed, uint hash)
{
    return seed ^ (hash + 0x9e3779b9u + (seed << 6) + (seed >> 2));
}

uint qHash(const Key &key, uint seed = 0)
{
    seed = combined(seed, uint(key.kind));
    seed = combined(seed, ::qHash(key.size.width()));
    seed = combined(seed, ::qHash(key.size.height()));
    seed = combined(seed, ::qHash(key.ratio));
    return combined(seed, ::qHash(key.source));
}

QCache<Key, QPixmap> &cache()
{
    static QCache<Key, QPixmap> pictures(kCacheKiB);
    return pictures;
}

// The picture file as read, or null; a path that does not exist is not opened.
QImage readImage(const QString &path)
{
    if (path.isEmpty())
        return QImage();
    QImageReader reader(path);
    return reader.canRead() ? reader.read() : QImage();
}

QPixmap paintedAs(Kind kind, const QString &source, const QSize &size, qreal ratio,
    const std::function<bool(QPainter &painter, const QRect &target)> &paint)
{
    if (size.isEmpty() || !(ratio > 0))
        return QPixmap();
    Key name { kind, source, size, ratio };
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
    cache().insert(std::move(name), new QPixmap(picture), kib);
    return picture;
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
    return paintedAs(Kind::Painted, key, size, ratio, paint);
}

QPixmap svg(const QString &path, const QSize &size, qreal ratio)
{
    return paintedAs(Kind::Svg, path, size, ratio, [&path](QPainter &painter, const QRect &target) {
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
    return paintedAs(Kind::Scaled, path, size, ratio, [&path, ratio](QPainter &painter, const QRect &target) {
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
    const Kind kind = mode == Qt::SmoothTransformation ? Kind::StretchedSmooth : Kind::StretchedFast;
    return paintedAs(kind, path, size, ratio, [&path, mode](QPainter &painter, const QRect &target) {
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
