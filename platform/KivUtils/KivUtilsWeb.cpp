/*
 * Prepares strings for web pages and reads those that come from them: scripts, addresses, file
 * names, pictures and query values. No function keeps state, and only handleSameFileName looks at
 * the disk.
 */
#include "KivUtilsWeb.h"

#include <QFileInfo>
#include <QPixmap>
#include <QUrl>
#include <QUrlQuery>

QString KivUtils::catchedJs(const QString &script)
{
    // The line break keeps a trailing line comment of the script from eating the handler.
    const QLatin1String head("try {\n");
    const QLatin1String tail("\n} catch (e) { console.error('client script failed: ' + e); }");
    // One allocation: page replies can be large.
    QString wrapped;
    wrapped.reserve(head.size() + script.size() + tail.size());
    return wrapped.append(head).append(script).append(tail);
}

QString KivUtils::loggableAddress(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePort | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

QString KivUtils::handleSameFileName(const QString &path, bool isFolder)
{
    const QFileInfo info(path);
    if (!info.exists())
        return path;
    const QString folder = info.absolutePath() + QLatin1Char('/');
    // The split is at the last dot, so a.tar.gz becomes a.tar(1).gz, while a folder named v1.2
    // keeps its name whole and becomes v1.2(1).
    const QString base = isFolder ? info.fileName() : info.completeBaseName();
    const QString suffix = isFolder || info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int i = 1;; ++i) {
        // Only the counter goes through arg, so a %1 inside the file name stays as it is.
        const QString candidate = folder + base + QStringLiteral("(%1)").arg(i) + suffix;
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

bool KivUtils::isNumber(const QString &text)
{
    // A leading sign is accepted; empty text, trailing letters and values beyond 64 bits give
    // false.
    bool ok = false;
    text.toLongLong(&ok);
    return ok;
}

QPixmap KivUtils::loadFromBase64(const QString &data)
{
    QString text = data;
    // Base64 has no comma, so the first one ends the prefix; without data: in front the text is
    // decoded whole.
    const int comma = text.indexOf(QLatin1Char(','));
    if (text.startsWith(QLatin1String("data:")) && comma > 0)
        text = text.mid(comma + 1);
    QPixmap picture;
    picture.loadFromData(QByteArray::fromBase64(text.toLatin1()));
    return picture;
}

QString KivUtils::getQueryValueFromUrl(const QUrl &url, const QString &key)
{
    return QUrlQuery(url).queryItemValue(key, QUrl::FullyDecoded);
}
