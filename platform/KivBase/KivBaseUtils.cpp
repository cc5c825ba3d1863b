#include "KivBaseUtils.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QUuid>
#include <QWidget>

namespace KivBaseUtils {

QPair<QString, int> elidedTextToPixelLength(const QFont &font, const QString &text, int width,
                                            Qt::TextElideMode mode)
{
    const QFontMetrics metrics(font);
    const QString elided = metrics.elidedText(text, mode, qMax(0, width));
    return qMakePair(elided, metrics.horizontalAdvance(elided));
}

QPair<QString, int> elidedTextToPixelLength(const QWidget *widget, const QString &text, int width,
                                            Qt::TextElideMode mode)
{
    return elidedTextToPixelLength(widget ? widget->font() : QFont(), text, width, mode);
}

QScreen *screen(const QPoint &globalPos, bool *onScreen)
{
    QScreen *found = QGuiApplication::screenAt(globalPos);
    if (onScreen)
        *onScreen = found != nullptr;
    return found;
}

QString createUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace KivBaseUtils

// TEMP-WEB2 (replaced by main's at merge)
namespace KivBaseUtils {
static bool g_large = false;
QString urlSplicing(std::initializer_list<QString> parts)
{
    QString joined;
    bool first = true;
    for (const QString &part : parts) {
        if (first || part.contains(QLatin1String("://")))
            joined = part;
        else {
            while (joined.endsWith(QLatin1Char('/')))
                joined.chop(1);
            joined += part;
        }
        first = false;
    }
    return joined;
}
bool isLargeScreen() { return g_large; }
void setLargeScreen(bool large) { g_large = large; }
}
