#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QPixmap>
#include <QString>

#include <functional>

// A sample file the gallery ships beside its executable (samples/).
inline QString gallerySample(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/samples/") + name;
}

// A sample picture the host hands the widgets, drawn once per key for the
// process: drawing it is the host's work, not the widgets'.
inline QPixmap gallerySamplePicture(const QString &key, const std::function<QPixmap()> &draw)
{
    static QHash<QString, QPixmap> pictures;
    const auto known = pictures.constFind(key);
    if (known != pictures.constEnd())
        return *known;
    return *pictures.insert(key, draw());
}
