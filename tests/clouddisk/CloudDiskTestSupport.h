#pragma once

#include "LocalHttpServer.h"

#include "CoreEngine.h"
#include "ThemeMessageBox.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace CloudDiskTest {

// A file with the given content in the folder; its path.
inline QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

// The core engine points at the server with a signed-in user.
inline void useServer(const LocalHttpServer &server, quint64 userId = 4242)
{
    KivEngine::CoreEngine::instance()->setServerAddresses(server.baseUrl(), server.baseUrl(), server.baseUrl());
    KivEngine::CoreEngine::instance()->setCurrentUserId(userId);
}

inline QStringList names(const QList<QPair<QString, QString>> &fields)
{
    QStringList result;
    for (const auto &f : fields)
        result << f.first;
    return result;
}

inline QString value(const QList<QPair<QString, QString>> &fields, const QString &name)
{
    for (const auto &f : fields) {
        if (f.first == name)
            return f.second;
    }
    return QString();
}

// Message boxes answer OK at once; their texts go to the list, which must
// outlive the test.
inline void recordMessageBoxes(QStringList &texts)
{
    KivMessageBox::setRunner([&texts](KivMessageBox &box) {
        texts << box.text();
        return QMessageBox::Ok;
    });
}

} // namespace CloudDiskTest
