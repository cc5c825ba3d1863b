#include "KivPixmapHelper.h"

#include <QImage>
#include <QImageReader>

QSize KivPixmapHelper::getMaxPixSize()
{
    return QSize(16384, 16384);
}

QPixmap KivPixmapHelper::loadFromPath(const QString &path, const QSize &maxSize)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > maxSize.width() || size.height() > maxSize.height())
        return QPixmap();
    return QPixmap::fromImage(reader.read());
}
