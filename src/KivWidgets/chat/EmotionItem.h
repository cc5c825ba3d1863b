#pragma once

#include "kivwidgets_global.h"

#include <QBuffer>
#include <QJsonObject>
#include <QLocale>
#include <QMetaType>
#include <QPixmap>
#include <QString>
#include <QUrl>

#include <map>
#include <memory>

// One downloadable sticker: its thumbnail and its full content, kept as the
// bytes that came (never decoded here).
struct KIVWIDGETS_EXPORT EmotionItem {
    int id = -1;
    int pos = -1;
    int pkgId = -1;
    quint64 timeTag = 0;
    bool isDel = false;
    QBuffer data;
    QUrl dataUrl;
    QPixmap icon;
    QUrl iconUrl;
    QString version;
    std::map<QLocale::Language, QString> names;

    EmotionItem() = default;
    // The copy gets a closed buffer of its own holding the same bytes.
    EmotionItem(const EmotionItem &other);
    EmotionItem &operator=(const EmotionItem &) = delete;

    // Reads the catalogue's sticker object; absent or ill-typed keys keep the
    // defaults ("id" reads 0 unless it is a whole JSON number).
    static std::shared_ptr<EmotionItem> fromJsonObject(const QJsonObject &object);
    bool operator==(EmotionItem &other) const { return id == other.id && pkgId == other.pkgId; }
};

// One sticker package.
struct KIVWIDGETS_EXPORT EmotionPackage {
    int id = -1;
    int pos = -1;
    quint64 timeTag = 0;
    bool isDel = false;
    QPixmap icon;
    QUrl iconUrl;
    QString version;
    std::map<QLocale::Language, QString> names;

    // Reads the catalogue's group object: "groupId" and "groupIndex" read as
    // 0 when absent, the names only when present.
    static std::shared_ptr<EmotionPackage> fromJsonObject(const QJsonObject &object);
    bool operator==(EmotionPackage &other) const { return id == other.id; }
};

using PEmotionItem = std::shared_ptr<EmotionItem>;
Q_DECLARE_METATYPE(PEmotionItem)
