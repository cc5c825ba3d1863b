/*
 * Keeps the entries in a map and mirrors them into one JSON object on disk. The constructor reads
 * the file once; after that storageGet answers from memory, and storageSet or a successful
 * storageRemove rewrites the whole file through save. A failed write is only logged, so the map
 * can be ahead of the file until a later save succeeds.
 */
#include "StorageManager.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

StorageManager *StorageManager::instance()
{
    static StorageManager manager(QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                                      .filePath(QStringLiteral("webstorage.json")));
    return &manager;
}

StorageManager::StorageManager(const QString &filePath) : m_filePath(filePath)
{
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Content that does not parse, or whose root is not an object, gives an empty object, and the
    // storage starts empty.
    const QJsonObject stored = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = stored.constBegin(); it != stored.constEnd(); ++it)
        m_values[it.key().toStdString()] = it.value().toString().toStdString();
}

QString StorageManager::filePath() const
{
    return m_filePath;
}

std::string StorageManager::storageGet(const std::string &key) const
{
    const auto it = m_values.find(key);
    return it == m_values.end() ? std::string() : it->second;
}

void StorageManager::storageSet(const std::string &key, const std::string &value)
{
    m_values[key] = value;
    save();
}

bool StorageManager::storageRemove(const std::string &key)
{
    // Nothing erased means nothing changed, so the file is not rewritten.
    if (m_values.erase(key) == 0)
        return false;
    save();
    return true;
}

void StorageManager::save() const
{
    QJsonObject stored;
    for (const auto &entry : m_values)
        stored.insert(QString::fromStdString(entry.first), QString::fromStdString(entry.second));
    // QSaveFile does not create folders, so the path is made first.
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    // The new content replaces the old file only on commit, so a failed write keeps the previous
    // one.
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(stored).toJson(QJsonDocument::Compact)) < 0
        || !file.commit())
        qWarning() << "StorageManager: could not write" << m_filePath;
}
