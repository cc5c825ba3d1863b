#pragma once

class QPainter;
class QRect;
class QString;

// Renders an SVG file into target; a path that does not load draws nothing
// (and, checked first, does not warn at every paint).
void renderSvgFile(QPainter &painter, const QString &path, const QRect &target);
