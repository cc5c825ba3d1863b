/*
 * Builds sticker and package records from catalogue JSON and copies items by hand. Each
 * fromJsonObject() fills a local record and returns a shared heap copy of it, so a parsed item
 * passes through the copy constructor here.
 */
#include "EmotionItem.h"

#include <QJsonValue>
#include <QVariant>

namespace {

// A missing key adds no entry, while a value that is not a string adds an empty name.
void readName(const QJsonObject &object, const QString &key, QLocale::Language language,
    std::map<QLocale::Language, QString> &names)
{
    if (object.contains(key))
        names[language] = object.value(key).toString();
}

} // namespace

EmotionItem::EmotionItem(const EmotionItem &other)
    : id(other.id), pos(other.pos), pkgId(other.pkgId), timeTag(other.timeTag), isDel(other.isDel),
      dataUrl(other.dataUrl), icon(other.icon), iconUrl(other.iconUrl), version(other.version), names(other.names)
{
    // QBuffer cannot be copied, so its bytes are handed over separately. A field added to the
    // struct must be added to the initialiser list above as well.
    data.setData(other.data.data());
}

std::shared_ptr<EmotionItem> EmotionItem::fromJsonObject(const QJsonObject &object)
{
    EmotionItem item;
    item.id = object.value(QStringLiteral("id")).toInt(0);
    if (object.contains(QStringLiteral("pkgId")))
        item.pkgId = object.value(QStringLiteral("pkgId")).toInt(0);
    // The variant route also accepts numeric text: "7" gives 7 here but would give 0 for the id
    // above.
    if (object.contains(QStringLiteral("index")))
        item.pos = object.value(QStringLiteral("index")).toVariant().toInt();
    if (object.contains(QStringLiteral("version")))
        item.version = object.value(QStringLiteral("version")).toString();
    if (object.contains(QStringLiteral("timeTag")))
        item.timeTag = object.value(QStringLiteral("timeTag")).toVariant().toULongLong();
    item.dataUrl = QUrl(object.value(QStringLiteral("source_src")).toString());
    item.iconUrl = QUrl(object.value(QStringLiteral("thumb_src")).toString());
    if (object.contains(QStringLiteral("isDel")))
        item.isDel = object.value(QStringLiteral("isDel")).toBool(false);
    readName(object, QStringLiteral("name_zh"), QLocale::Chinese, item.names);
    readName(object, QStringLiteral("name_en"), QLocale::English, item.names);
    return std::make_shared<EmotionItem>(item);
}

std::shared_ptr<EmotionPackage> EmotionPackage::fromJsonObject(const QJsonObject &object)
{
    // The group's items array is not read here; runCataloguePass() walks it and also sets timeTag.
    EmotionPackage package;
    package.id = object.value(QStringLiteral("groupId")).toInt(0);
    package.pos = object.value(QStringLiteral("groupIndex")).toVariant().toInt();
    package.iconUrl = QUrl(object.value(QStringLiteral("groupIcon_src")).toString());
    package.isDel = object.value(QStringLiteral("groupIsDel")).toBool(false);
    readName(object, QStringLiteral("groupName_zh"), QLocale::Chinese, package.names);
    readName(object, QStringLiteral("groupName_en"), QLocale::English, package.names);
    package.version = object.value(QStringLiteral("version")).toString();
    return std::make_shared<EmotionPackage>(package);
}
