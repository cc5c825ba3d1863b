#include "LMSSharePicture_p.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace {

// Checked first: the SVG parser logs a warning for every malformed document.
bool isSvgDocument(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    bool sawRoot = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && !sawRoot) {
            if (reader.name() != QLatin1String("svg"))
                return false;
            sawRoot = true;
        }
    }
    return sawRoot && !reader.hasError();
}

} // namespace

namespace LMSSharePicture {

QPixmap fromImage(const QImage &image, const QSize &size, qreal ratio)
{
    if (image.isNull())
        return {};
    const QSize target(qRound(size.width() * ratio), qRound(size.height() * ratio));
    QPixmap pixmap = QPixmap::fromImage(image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QPixmap fromSvg(const QByteArray &svg, const QSize &size, bool antialiased)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    if (!isSvgDocument(svg))
        return pixmap;
    QSvgRenderer renderer(svg);
    QPainter painter(&pixmap);
    if (antialiased)
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter);
    return pixmap;
}

} // namespace LMSSharePicture
