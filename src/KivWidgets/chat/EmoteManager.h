#pragma once

#include "kivwidgets_global.h"

#include <QHash>
#include <QLocale>
#include <QMap>
#include <QObject>
#include <QReadWriteLock>
#include <QSize>
#include <QStringList>

// The built-in emoji: one SVG resource per emoji with a short code ("[name]")
// in English, Simplified and Traditional Chinese, read once from the host's
// catalogue. Lookups may come from any thread once the instance exists.
class KIVWIDGETS_EXPORT EmoteManager : public QObject
{
public:
    // Any int is a valid value; those outside the three give the large size.
    enum EmojiSize : int { EmojiLarge = 0, EmojiMedium = 1, EmojiSmall = 2 };

    static EmoteManager *instance();
    // Drops the catalogue; the next instance() reads it anew.
    static void release();
    static QSize emojiSize(EmojiSize size);

    // Chinese with Taiwan answers from the Traditional table, other Chinese
    // from the Simplified one, every other language from the English one.
    QString getShortByPath(const QString &path, const QLocale &locale) const;
    // The rest answer only for English and Chinese locales.
    QString getPathByShort(const QString &shortCode, const QLocale &locale) const;
    QStringList toShorts(const QLocale &locale) const;
    // Ordered by the emoji's number, so 2 comes before 10.
    QStringList toPaths(const QLocale &locale) const;
    QMap<QString, QString> getEmotes(const QLocale &locale) const;
    // In any of the three languages.
    bool hasContainsShort(const QString &shortCode) const;

private:
    struct Table {
        QMap<QString, QString> pathByShort;
        // Last short code in key order for each path.
        QHash<QString, QString> shortByPath;
        QStringList sortedPaths;
    };

    EmoteManager();
    ~EmoteManager() override;
    Q_DISABLE_COPY(EmoteManager)

    void load(const QString &catalogueFile);
    const Table *lookupTable(const QLocale &locale) const;
    const Table &shortTable(const QLocale &locale) const;

    mutable QReadWriteLock m_lock;
    Table m_english;
    Table m_simplified;
    Table m_traditional;

    static EmoteManager *m_pInstance;
};
