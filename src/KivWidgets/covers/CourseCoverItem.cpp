/*
 * Turns the catalogue's JSON objects into covers and packages through three small readers, each
 * given a key and a fallback. The fallback serves only for an absent key: a present key with an
 * unusable value gives false, 0 or an empty URL.
 */
#include "CourseCoverItem.h"

#include <QJsonValue>
#include <QVariant>

namespace {

// Only JSON booleans count: a 1 is not true.
bool readFlag(const QJsonObject &object, const QString &key, bool fallback)
{
    return object.contains(key) ? object.value(key).toBool(false) : fallback;
}

int readInt(const QJsonObject &object, const QString &key, int fallback)
{
    // The detour over QVariant also accepts a number written as a string: "12" reads as 12, while
    // "x" reads as 0 and not as the fallback.
    return object.contains(key) ? object.value(key).toVariant().toInt() : fallback;
}

QUrl readUrl(const QJsonObject &object, const QString &key, const QUrl &fallback)
{
    return object.contains(key) ? QUrl(object.value(key).toString()) : fallback;
}

} // namespace

std::shared_ptr<CourseCoverItem> CourseCoverItem::fromJsonObject(const QJsonObject &object)
{
    auto item = std::make_shared<CourseCoverItem>();
    item->id = readInt(object, QStringLiteral("id"), item->id);
    // The presence of "index" decides, not its value: with "index" 0 and "coverIndex" 4 the
    // position is 0.
    if (object.contains(QStringLiteral("index")))
        item->pos = readInt(object, QStringLiteral("index"), item->pos);
    else
        item->pos = readInt(object, QStringLiteral("coverIndex"), item->pos);
    item->enable = readFlag(object, QStringLiteral("enable"), item->enable);
    item->recommend = readFlag(object, QStringLiteral("recommend"), item->recommend);
    item->isSaved = readFlag(object, QStringLiteral("isSaved"), item->isSaved);
    item->iconUrl = readUrl(object, QStringLiteral("src"), item->iconUrl);
    item->sIconUrl = readUrl(object, QStringLiteral("src_100"), item->sIconUrl);
    item->mIconUrl = readUrl(object, QStringLiteral("src_300"), item->mIconUrl);
    item->lIconUrl = readUrl(object, QStringLiteral("src_900"), item->lIconUrl);
    // pkgId and the two pictures are not read from the object; the caller has to fill them in.
    return item;
}

std::shared_ptr<CourseCoverPackage> CourseCoverPackage::fromJsonObject(const QJsonObject &object)
{
    auto package = std::make_shared<CourseCoverPackage>();
    package->id = readInt(object, QStringLiteral("groupId"), 0);
    package->pos = readInt(object, QStringLiteral("groupIndex"), 0);
    package->enable = readFlag(object, QStringLiteral("groupEnable"), false);
    package->isSaved = readFlag(object, QStringLiteral("isSaved"), false);
    // An absent name gets no map entry, which a lookup can tell from an empty name.
    if (object.contains(QStringLiteral("groupName_zh")))
        package->names[QLocale::Chinese] = object.value(QStringLiteral("groupName_zh")).toString();
    if (object.contains(QStringLiteral("groupName_en")))
        package->names[QLocale::English] = object.value(QStringLiteral("groupName_en")).toString();
    return package;
}
