/*
 * Loads the emoji catalogue into one table per language and answers lookups between short codes
 * and image paths. The constructor fills the tables under the write lock, and lookups choose a
 * table from the locale and read it under the read lock. A different catalogue file has to be set
 * before instance() first creates the object, or be followed by release().
 */
#include "EmoteManager.h"
#include "EmoteManager_p.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QReadLocker>
#include <QWriteLocker>

#include <algorithm>

namespace {

const char kDefaultCatalogue[] = ":/emoji/images/emoji/emoji.json";

QString &catalogueFileSetting()
{
    static QString path = QString::fromLatin1(kDefaultCatalogue);
    return path;
}

QString imagePath(int id)
{
    return QStringLiteral(":/emoji/images/emoji/%1.svg").arg(id);
}

QString shortCode(const QJsonObject &entry, const QString &key)
{
    return QLatin1Char('[') + entry.value(key).toString() + QLatin1Char(']');
}

// The collator's numeric mode is ignored for the C locale, so the emoji's
// number is compared directly; paths that carry none fall back to text order.
bool pathBefore(const QString &a, const QString &b)
{
    bool aIsNumber = false;
    bool bIsNumber = false;
    const qlonglong aId = QFileInfo(a).completeBaseName().toLongLong(&aIsNumber);
    const qlonglong bId = QFileInfo(b).completeBaseName().toLongLong(&bIsNumber);
    // Numbered paths sort ahead of the rest. Without this rule mixed comparisons could contradict
    // one another, and std::stable_sort needs a consistent order.
    if (aIsNumber != bIsNumber)
        return aIsNumber;
    if (aIsNumber && aId != bId)
        return aId < bId;
    return a < b;
}

} // namespace

void setEmoteCatalogueFile(const QString &path)
{
    catalogueFileSetting() = path;
}

QString emoteCatalogueFile()
{
    return catalogueFileSetting();
}

EmoteManager *EmoteManager::m_pInstance = nullptr;

EmoteManager::EmoteManager()
{
    load(emoteCatalogueFile());
}

EmoteManager::~EmoteManager() = default;

EmoteManager *EmoteManager::instance()
{
    if (!m_pInstance)
        m_pInstance = new EmoteManager;
    return m_pInstance;
}

void EmoteManager::release()
{
    // Pointers obtained earlier from instance() dangle after this.
    delete m_pInstance;
    m_pInstance = nullptr;
}

QSize EmoteManager::emojiSize(EmojiSize size)
{
    switch (size) {
    case EmojiMedium:
        return QSize(19, 19);
    case EmojiSmall:
        return QSize(17, 17);
    case EmojiLarge:
        break;
    }
    return QSize(21, 21);
}

void EmoteManager::load(const QString &catalogueFile)
{
    // A file that cannot be opened leaves the text empty, which parses to an empty array and so to
    // empty tables, with no error reported.
    QByteArray text;
    QFile file(catalogueFile);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        text = file.readAll();
        file.close();
    }

    // Taken after the read, so the lock is not held during file access.
    QWriteLocker locker(&m_lock);
    const QJsonArray entries = QJsonDocument::fromJson(text).array();
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        // An id of 7 gives 7.svg; a missing id reads as 0.
        const QString path = imagePath(entry.value(QLatin1String("id")).toInt());
        m_english.pathByShort.insert(shortCode(entry, QStringLiteral("name_en")), path);
        m_simplified.pathByShort.insert(shortCode(entry, QStringLiteral("name_zh")), path);
        m_traditional.pathByShort.insert(shortCode(entry, QStringLiteral("name_zh-tw")), path);
    }
    for (Table *table : { &m_english, &m_simplified, &m_traditional }) {
        for (auto it = table->pathByShort.cbegin(); it != table->pathByShort.cend(); ++it)
            table->shortByPath.insert(it.value(), it.key());
        // A path with several short codes appears once for each of them.
        table->sortedPaths = table->pathByShort.values();
        std::stable_sort(table->sortedPaths.begin(), table->sortedPaths.end(), pathBefore);
    }
}

// Picks a table by address without reading its contents, so it needs no lock; callers take the
// read lock before they touch the table.
const EmoteManager::Table *EmoteManager::lookupTable(const QLocale &locale) const
{
    switch (locale.language()) {
    case QLocale::Chinese:
        return locale.country() == QLocale::Taiwan ? &m_traditional : &m_simplified;
    case QLocale::English:
        return &m_english;
    default:
        return nullptr;
    }
}

const EmoteManager::Table &EmoteManager::shortTable(const QLocale &locale) const
{
    const Table *table = lookupTable(locale);
    // A French locale thus gets English codes from getShortByPath(), while getPathByShort() with
    // the same locale gives an empty string.
    return table ? *table : m_english;
}

QString EmoteManager::getShortByPath(const QString &path, const QLocale &locale) const
{
    QReadLocker locker(&m_lock);
    return shortTable(locale).shortByPath.value(path);
}

QString EmoteManager::getPathByShort(const QString &shortCode, const QLocale &locale) const
{
    const Table *table = lookupTable(locale);
    if (!table)
        return QString();
    QReadLocker locker(&m_lock);
    return table->pathByShort.value(shortCode);
}

QStringList EmoteManager::toShorts(const QLocale &locale) const
{
    const Table *table = lookupTable(locale);
    if (!table)
        return {};
    QReadLocker locker(&m_lock);
    // Sorted by short code, so positions do not pair up with those in toPaths().
    return table->pathByShort.keys();
}

QStringList EmoteManager::toPaths(const QLocale &locale) const
{
    const Table *table = lookupTable(locale);
    if (!table)
        return {};
    QReadLocker locker(&m_lock);
    return table->sortedPaths;
}

QMap<QString, QString> EmoteManager::getEmotes(const QLocale &locale) const
{
    const Table *table = lookupTable(locale);
    if (!table)
        return {};
    QReadLocker locker(&m_lock);
    return table->pathByShort;
}

bool EmoteManager::hasContainsShort(const QString &shortCode) const
{
    QReadLocker locker(&m_lock);
    // True does not mean getPathByShort() finds the code, because that looks in the one table its
    // locale selects.
    return m_english.pathByShort.contains(shortCode) || m_simplified.pathByShort.contains(shortCode)
        || m_traditional.pathByShort.contains(shortCode);
}
