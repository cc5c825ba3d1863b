#pragma once

#include <QString>

#include <map>
#include <string>

// Key-value storage of pages, kept in a JSON file of the user's config folder
// so that it outlives the run. Keys and values are UTF-8; any key works.
class StorageManager
{
public:
    static StorageManager *instance();

    // A storage on the given file; instance() is the usual way in.
    explicit StorageManager(const QString &filePath);

    QString filePath() const;
    // Empty when the key is not stored.
    std::string storageGet(const std::string &key) const;
    void storageSet(const std::string &key, const std::string &value);
    // Whether something was removed.
    bool storageRemove(const std::string &key);

private:
    void save() const;

    QString m_filePath;
    std::map<std::string, std::string> m_values;
};
