/*
 * Reads the location JSON on first demand and keeps the parsed root for later calls. Setting a
 * path only marks the data as unread; the next getLocationDataJsonObject runs load, which checks
 * access, size, syntax and shape in turn and either stores the root or leaves a message for
 * lastError.
 */
#include "LocationDataManager.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

LocationDataManager *LocationDataManager::instance()
{
    static LocationDataManager manager;
    return &manager;
}

void LocationDataManager::setDataFilePath(const QString &path)
{
    m_path = path;
    // Cleared even for an unchanged path, so setting the same path again rereads the file, also
    // after a failure.
    m_loaded = false;
}

QString LocationDataManager::dataFilePath() const
{
    return m_path;
}

void LocationDataManager::setLanguage(const QString &language)
{
    m_language = language;
}

QString LocationDataManager::language() const
{
    return m_language;
}

QJsonObject LocationDataManager::getLocationDataJsonObject()
{
    if (!m_loaded) {
        // Set before the outcome is known, so a failed read is not repeated, nor its warning
        // logged, on each call.
        m_loaded = true;
        if (!load()) {
            // A failed load leaves m_data untouched; without this the places of the previous path
            // would be returned.
            m_data = QJsonObject();
            qWarning().noquote() << "LocationDataManager:" << m_error;
        }
    }
    return m_data;
}

QString LocationDataManager::lastError() const
{
    return m_error;
}

QString LocationDataManager::locationObjectToString(const QJsonObject &object) const
{
    if (!m_language.isEmpty()) {
        // For the language "fr" the key is "Name_fr". A missing or non-string value falls through
        // to "Name", but an empty string counts as a name.
        const QJsonValue localized = object.value(QStringLiteral("Name_") + m_language);
        if (localized.isString())
            return localized.toString();
    }
    const QJsonValue name = object.value(QStringLiteral("Name"));
    if (name.isString())
        return name.toString();
    // Going through QVariant also turns a numeric code into text, so 86 gives "86", where
    // QJsonValue::toString would give an empty string.
    return object.value(QStringLiteral("Code")).toVariant().toString();
}

bool LocationDataManager::load()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot read location data %1: %2").arg(m_path, file.errorString());
        return false;
    }
    if (file.size() > kMaxFileSize) {
        m_error = QStringLiteral("location data %1 is too large (%2 bytes)").arg(m_path).arg(file.size());
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.read(kMaxFileSize), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        m_error = QStringLiteral("malformed location data %1 at offset %2: %3")
                      .arg(m_path)
                      .arg(parseError.offset)
                      .arg(parseError.errorString());
        return false;
    }
    if (!document.isObject()) {
        m_error = QStringLiteral("malformed location data %1: the root is not an object").arg(m_path);
        return false;
    }
    const QJsonObject root = document.object();
    const QJsonValue countries = root.value(QStringLiteral("CountryRegion"));
    // A missing list is accepted; only one of another type is refused.
    if (!countries.isUndefined() && !countries.isArray()) {
        m_error = QStringLiteral("malformed location data %1: \"CountryRegion\" is not an array").arg(m_path);
        return false;
    }
    // Stored only after every check has passed, so a rejected file never gets in here.
    m_data = root;
    m_error.clear();
    return true;
}
