#pragma once

#include "kivwidgets_global.h"

#include <QJsonObject>
#include <QLocale>
#include <QMetaType>
#include <QPixmap>
#include <QString>
#include <QUrl>

#include <map>
#include <memory>

// One course cover of the catalogue, with its two downloaded pictures.
struct KIVWIDGETS_EXPORT CourseCoverItem {
    int id = -1;
    int pos = -1;
    int pkgId = -1;
    bool enable = false;
    bool recommend = false;
    bool isSaved = false;
    QPixmap icon;
    QPixmap sIcon;
    QUrl iconUrl;
    QUrl sIconUrl;
    QUrl mIconUrl;
    QUrl lIconUrl;

    // Reads the catalogue's cover object; absent or ill-typed keys keep the
    // defaults. The position is "index", else "coverIndex".
    static std::shared_ptr<CourseCoverItem> fromJsonObject(const QJsonObject &object);
    bool operator==(CourseCoverItem &other) const { return id == other.id && pkgId == other.pkgId; }
};

// One package of covers.
struct KIVWIDGETS_EXPORT CourseCoverPackage {
    int id = -1;
    int pos = -1;
    quint64 timeTag = 0;
    bool enable = false;
    bool isSaved = false;
    std::map<QLocale::Language, QString> names;

    // Reads the catalogue's package object: "groupId" and "groupIndex" read
    // as 0 when absent, the flags as false, the names only when present.
    static std::shared_ptr<CourseCoverPackage> fromJsonObject(const QJsonObject &object);
    bool operator==(CourseCoverPackage &other) const { return id == other.id; }
};

using PCourseCoverItem = std::shared_ptr<CourseCoverItem>;
Q_DECLARE_METATYPE(PCourseCoverItem)
