#pragma once

#include "covers/CourseCoverManager.h"

#include <QByteArray>
#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

// The cover manager with its store operations and passes open to tests.
class ExposedManager : public CourseCoverManager
{
public:
    ExposedManager() : CourseCoverManager(nullptr) { }

    using CourseCoverManager::clearCourseCoverPackages;
    using CourseCoverManager::querySnapTime;
    using CourseCoverManager::removeCourseCoverItems;
    using CourseCoverManager::updateCourseCoverItems;
    using CourseCoverManager::updateCourseCoverPackages;
    using CourseCoverManager::updateSnapTime;
};

namespace CoverFixture {

// A small PNG of one colour.
QByteArray png(const QColor &color, int size = 4);
QJsonObject cover(int id, const QString &src, const QString &small, const QString &large, bool enable = true);
// A cover whose picture addresses are "/s<id>.png" and "/l<id>.png".
QJsonObject cover(int id, bool enable = true);
QJsonObject group(int id, int index, const QJsonArray &covers, bool enable = true);
QByteArray catalogue(quint64 updateTime, const QJsonArray &groups);
// The sqlcipher shell's output of the script on the file, opened with the key.
QString shell(const QString &path, const QString &key, const QString &script);

// Ways a closed store file is found damaged.
enum class Damage { Truncated, OtherKey, Plain };
// The key the other-key file is written with.
extern const char kOtherKey[];
// Cuts the file to 5,000 bytes, or replaces it by a file of one table "t"
// written with kOtherKey or without encryption; false when that failed.
bool damage(const QString &path, Damage kind);
// The rows of a _data() table over the damages, column "damage".
void addDamageRows();

} // namespace CoverFixture

Q_DECLARE_METATYPE(CoverFixture::Damage)
