/*
 * Looks a picture up in two stages before rendering it: first in the object's own hash, then in a
 * cache shared by the process. A rendered picture is put in both. The shared cache has no lock, so
 * all use must stay on one thread.
 */
#include "RenderedPictures_p.h"

#include <QCache>

void RenderedPictures::setTarget(const QSize &deviceSize)
{
    if (deviceSize == m_target)
        return;
    // Clearing ends the life of references handed out earlier.
    m_target = deviceSize;
    m_pictures.clear();
}

namespace {

// In KiB: the frames of a few animations at ratio 2.
constexpr int kSharedKiB = 32 * 1024;

QCache<QString, QImage> &sharedPictures()
{
    static QCache<QString, QImage> pictures(kSharedKiB);
    return pictures;
}

} // namespace

const QImage &RenderedPictures::picture(const QString &key, const std::function<QImage()> &render)
{
    auto it = m_pictures.find(key);
    if (it != m_pictures.end())
        return it.value();
    const QString shared = QStringLiteral("%1x%2|").arg(m_target.width()).arg(m_target.height()) + key;
    QImage rendered;
    if (const QImage *found = sharedPictures().object(shared)) {
        rendered = *found;
    } else {
        rendered = render();
        // The cache owns the pointer and may delete it at once if it is too big, so it gets a
        // copy, which shares its pixels with rendered. A 272 x 272 picture of 4 bytes a pixel
        // costs 289 KiB; a null one is counted as 1.
        sharedPictures().insert(shared, new QImage(rendered), qMax(1, int(rendered.sizeInBytes() / 1024)));
    }
    return m_pictures.insert(key, rendered).value();
}

const QImage &RenderedPictures::fitted(const QString &path)
{
    return picture(QStringLiteral("fitted|") + path, [this, &path] {
        const QImage source(path);
        return source.isNull() ? source : source.scaled(m_target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    });
}

// Frame 7 becomes 00007.
QString RenderedPictures::frameName(int frame)
{
    return QStringLiteral("%1").arg(frame, 5, 10, QLatin1Char('0'));
}
