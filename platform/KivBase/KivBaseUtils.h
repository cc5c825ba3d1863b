#pragma once

#include <QFont>
#include <QJsonObject>
#include <QPair>
#include <QPoint>
#include <QString>

#include <initializer_list>

class QFontMetrics;
class QScreen;
class QWidget;

namespace KivBaseUtils {

// The text elided with the mode to at most width pixels, and the pixel width
// of that (possibly elided) text in the font.
QPair<QString, int> elidedTextToPixelLength(
    const QFont &font, const QString &text, int width, Qt::TextElideMode mode = Qt::ElideRight);
// The same in the widget's font.
QPair<QString, int> elidedTextToPixelLength(
    const QWidget *widget, const QString &text, int width, Qt::TextElideMode mode = Qt::ElideRight);

// The pixel width of the text in those metrics, or in the widget's font.
int getTxtWidthAccordingToFont(const QFontMetrics &metrics, const QString &text);
int getTxtWidthAccordingToFont(const QWidget *widget, const QString &text);

// The screen that holds the global point, or null when none does; onScreen,
// when given, tells the same.
QScreen *screen(const QPoint &globalPos, bool *onScreen = nullptr);

// A fresh random id: 32 lower-case hexadecimal digits in 8-4-4-4-12 groups.
QString createUuid();

// The text read as UTF-8 JSON; anything but an object gives an empty object.
QJsonObject stringToJsonObject(const QString &text);

// Joins a base address and a path beginning with "/" into one address; a
// further part that is already an absolute http(s) address replaces what
// came before it.
QString urlSplicing(std::initializer_list<QString> parts);

// The current server's data folder, without a trailing separator. It lies in
// the user's local data folder until a host (or a test) sets another one.
QString getServer2path();
void setServer2path(const QString &folder);

// Whether the client runs on a large screen (a classroom board); the host tells.
bool isLargeScreen();
void setLargeScreen(bool large);

// A flag that tells this machine from others and stays across restarts.
QString getMachineUniqueFlag();

} // namespace KivBaseUtils
