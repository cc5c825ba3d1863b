#pragma once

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
};
