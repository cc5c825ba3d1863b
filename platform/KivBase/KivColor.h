#pragma once

#include <QColor>
#include <QString>

// The client's text colours by level (0 the strongest), in the current look.
class KivColor
{
public:
    enum ColorLevel { Level0 = 0, Level1, Level2, Level3, Level4 };

    static QColor textColor(int level);
};

// The colour in style-sheet syntax, alpha included: "rgba(r,g,b,a)".
QString toString(const QColor &color);
