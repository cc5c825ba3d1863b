#pragma once

class QPainter;
class QRect;
class QString;

// Renders an SVG file into target; a path that does not load draws nothing
// (and, checked first, does not warn at every paint).
void renderSvgFile(QPainter &painter, const QString &path, const QRect &target);

#include <QPixmap>
#include <QSize>
#include <QString>

// An SVG rendered once per source, size and device pixel ratio, then reused
// at every paint.
class SvgPixmapCache
{
public:
    void paint(QPainter &painter, const QString &path, const QRect &target, qreal devicePixelRatio);

private:
    QString m_path;
    QSize m_size;
    qreal m_ratio = 0.0;
    QPixmap m_pixmap;
};
