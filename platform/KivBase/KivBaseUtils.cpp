#include "KivBaseUtils.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QMutex>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>
#include <QUuid>
#include <QWidget>

namespace KivBaseUtils {

QPair<QString, int> elidedTextToPixelLength(const QFont &font, const QString &text, int width, Qt::TextElideMode mode)
{
    const QFontMetrics metrics(font);
    const QString elided = metrics.elidedText(text, mode, qMax(0, width));
    return qMakePair(elided, metrics.horizontalAdvance(elided));
}

QPair<QString, int> elidedTextToPixelLength(
    const QWidget *widget, const QString &text, int width, Qt::TextElideMode mode)
{
    return elidedTextToPixelLength(widget ? widget->font() : QFont(), text, width, mode);
}

int getTxtWidthAccordingToFont(const QFontMetrics &metrics, const QString &text)
{
    return metrics.horizontalAdvance(text);
}

int getTxtWidthAccordingToFont(const QWidget *widget, const QString &text)
{
    return getTxtWidthAccordingToFont(widget ? widget->fontMetrics() : QFontMetrics(QFont()), text);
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

bool isAbsoluteWebAddress(const QString &part)
{
    const QUrl url(part, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

QString stripTrailingSlashes(QString text)
{
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

QMutex g_serverFolderMutex;
QString g_serverFolder;

} // namespace

QString urlSplicing(std::initializer_list<QString> parts)
{
    QString joined;
    bool first = true;
    for (const QString &part : parts) {
        if (first || isAbsoluteWebAddress(part)) {
            joined = part;
        } else if (!part.isEmpty()) {
            // Plain concatenation: a path such as "//host/x" stays a path of the base's host.
            joined = stripTrailingSlashes(joined);
            if (!part.startsWith(QLatin1Char('/')))
                joined += QLatin1Char('/');
            joined += part;
        }
        first = false;
    }
    return joined;
}

QString getServer2path()
{
    QMutexLocker lock(&g_serverFolderMutex);
    if (g_serverFolder.isEmpty()) {
        return QDir::cleanPath(
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/server"));
    }
    return g_serverFolder;
}

void setServer2path(const QString &folder)
{
    QMutexLocker lock(&g_serverFolderMutex);
    g_serverFolder = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
}

QJsonObject stringToJsonObject(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

} // namespace KivBaseUtils

namespace KivBaseUtils {

namespace {
bool g_largeScreen = false;
} // namespace

bool isLargeScreen()
{
    return g_largeScreen;
}

void setLargeScreen(bool large)
{
    g_largeScreen = large;
}

QString getMachineUniqueFlag()
{
    const QByteArray id = QSysInfo::machineUniqueId();
    if (!id.isEmpty())
        return QString::fromLatin1(id);
    return QString::fromLatin1(
        QCryptographicHash::hash(QSysInfo::machineHostName().toUtf8(), QCryptographicHash::Md5).toHex());
}

} // namespace KivBaseUtils
