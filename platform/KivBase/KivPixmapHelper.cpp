/*
 * Decodes pictures within a size limit the caller gives, asking QImageReader for the size in the
 * header before it reads the pixels.
 */
#include "KivPixmapHelper.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace {

bool fits(const QSize &size, const QSize &most)
{
    return size.width() <= most.width() && size.height() <= most.height();
}

} // namespace

QSize KivPixmapHelper::getMaxPixSize()
{
    return QSize(16384, 16384);
}

QPixmap KivPixmapHelper::loadFromPath(const QString &path, const QSize &maxSize)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    // A file whose format reports no size up front is refused here, while imageFromData() goes on
    // to decode such data.
    if (!size.isValid() || !fits(size, maxSize))
        return QPixmap();
    return QPixmap::fromImage(reader.read());
}

QSize KivPixmapHelper::getMaxDownloadPixSize()
{
    return QSize(4096, 4096);
}

QImage KivPixmapHelper::imageFromData(const QByteArray &bytes, const QSize &maxSize)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize declared = reader.size();
    if (declared.isValid() && !fits(declared, maxSize))
        return QImage();
    const QImage image = reader.read();
    // Covers data that declared no size. A failed read gives a null image of size 0x0, which fits
    // and is returned as null.
    return fits(image.size(), maxSize) ? image : QImage();
}
