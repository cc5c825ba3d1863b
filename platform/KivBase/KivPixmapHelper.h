#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

class KivPixmapHelper
{
public:
    // The largest picture the client decodes; anything wider or taller is refused.
    static QSize getMaxPixSize();
    // The picture in the file, or a null one when it cannot be read or is
    // larger than maxSize; the size is checked before anything is decoded.
    static QPixmap loadFromPath(const QString &path, const QSize &maxSize);
    // The largest downloaded picture decoded: covers, stickers and avatars
    // are far smaller, and a small file may declare a huge picture.
    static QSize getMaxDownloadPixSize();
    // The picture in the bytes (format from the data), or a null one when it
    // cannot be read or is larger than maxSize; a declared size is checked
    // before anything is decoded.
    static QImage imageFromData(const QByteArray &bytes, const QSize &maxSize);
};
