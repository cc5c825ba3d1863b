#pragma once

#include <QJsonObject>
#include <QString>

// The countries, states and cities the location pickers offer, read from a
// JSON file: {"CountryRegion": [{"Code", "Name", "State": [...] or {...}}]},
// states {"Code", "Name", "City": [...]}, cities {"Code", "Name"}. A name may
// come per language as "Name_<language>".
class LocationDataManager
{
public:
    static constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

    static LocationDataManager *instance();

    LocationDataManager() = default;

    // The file is read on the next getLocationDataJsonObject.
    void setDataFilePath(const QString &path);
    QString dataFilePath() const;
    void setLanguage(const QString &language);
    QString language() const;

    // The whole data; an empty object when the file is missing or malformed.
    QJsonObject getLocationDataJsonObject();
    // What went wrong with the last read; empty after a good one.
    QString lastError() const;

    // The display name of a country, state or city object: its name in the
    // language, else its "Name", else its code.
    QString locationObjectToString(const QJsonObject &object) const;

private:
    bool load();

    QString m_path = QStringLiteral(":/json/location.json");
    QString m_language;
    QJsonObject m_data;
    QString m_error;
    bool m_loaded = false;
};
