#include "SvgFile_p.h"

#include <QFile>
#include <QRect>
#include <QSvgRenderer>

void renderSvgFile(QPainter &painter, const QString &path, const QRect &target)
{
    if (path.isEmpty() || !QFile::exists(path))
        return;
    QSvgRenderer renderer(path);
    if (renderer.isValid())
        renderer.render(&painter, target);
}
