/*
 * Draws SVG files, either parsed anew at each call by renderSvgFile or through SvgPixmapCache,
 * which keeps one rendered picture and replaces it when the path, size or ratio differs.
 */
#include "SvgFile_p.h"

#include <QFile>
#include <QPainter>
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

void SvgPixmapCache::paint(QPainter &painter, const QString &path, const QRect &target, qreal devicePixelRatio)
{
    if (target.isEmpty())
        return;
    if (path != m_path || target.size() != m_size || !qFuzzyCompare(devicePixelRatio, m_ratio)) {
        // The new key is stored before loading, so a file that fails leaves a null picture and is
        // not tried again until the key changes.
        m_path = path;
        m_size = target.size();
        m_ratio = devicePixelRatio;
        m_pixmap = QPixmap();
        if (!path.isEmpty() && QFile::exists(path)) {
            QSvgRenderer renderer(path);
            if (renderer.isValid()) {
                // A 16x16 target at ratio 2 gets 32x32 pixels, still drawn as 16x16.
                QPixmap pixmap(m_size * devicePixelRatio);
                pixmap.setDevicePixelRatio(devicePixelRatio);
                pixmap.fill(Qt::transparent);
                QPainter p(&pixmap);
                p.setRenderHint(QPainter::Antialiasing);
                renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(m_size)));
                p.end();
                m_pixmap = pixmap;
            }
        }
    }
    if (!m_pixmap.isNull())
        painter.drawPixmap(target.topLeft(), m_pixmap);
}
