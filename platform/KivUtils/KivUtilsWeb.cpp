#include "KivUtilsWeb.h"

#include <QFileInfo>

QString KivUtils::catchedJs(const QString &script)
{
    // The line break keeps a trailing line comment of the script from eating the handler.
    return QStringLiteral("try {\n") + script
        + QStringLiteral("\n} catch (e) { console.error('client script failed: ' + e); }");
}

QString KivUtils::handleSameFileName(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return path;
    const QString folder = info.absolutePath() + QLatin1Char('/');
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int i = 1;; ++i) {
        const QString candidate = folder + base + QStringLiteral("(%1)").arg(i) + suffix;
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

bool KivUtils::isNumber(const QString &text)
{
    bool ok = false;
    text.toLongLong(&ok);
    return ok;
}
