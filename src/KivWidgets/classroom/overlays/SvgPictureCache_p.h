#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

class QSvgRenderer;

// True when the cached picture was rendered for that size and pixel ratio.
bool svgCacheFits(const QPixmap &cache, const QSize &size, qreal dpr);
// The renderer's picture at size logical pixels and the ratio; transparent when
// the renderer holds no valid SVG.
QPixmap renderSvgPicture(QSvgRenderer &renderer, const QSize &size, qreal dpr);
// The SVG at path, kept in *cache and rendered again only when the size or ratio
// changes (the path of one cache never changes).
QPixmap renderedSvg(const QString &path, const QSize &size, qreal dpr, QPixmap *cache);
