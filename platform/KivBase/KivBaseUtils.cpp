#include "KivBaseUtils.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QScreen>
#include <QUuid>
#include <QWidget>

#include <cmath>
#include <optional>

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

namespace {

std::optional<bool> &largeScreenAnswer()
{
    static std::optional<bool> answer;
    return answer;
}

} // namespace

bool isLargeScreen()
{
    if (largeScreenAnswer())
        return *largeScreenAnswer();
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return false;
    const QSizeF mm = primary->physicalSize();
    return std::hypot(mm.width(), mm.height()) / 25.4 >= kLargeScreenInches;
}

void setLargeScreen(bool large)
{
    largeScreenAnswer() = large;
}

QJsonObject stringToJsonObject(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

} // namespace KivBaseUtils
