#pragma once

#include "covers/CourseCoverManager.h"

#include <QByteArray>
#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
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

} // namespace CoverFixture
