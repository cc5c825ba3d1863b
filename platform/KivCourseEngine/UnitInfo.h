#pragma once

#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QtGlobal>

namespace KivEngine {

// A unit (unit theme) of an LMS course.
struct UnitInfo {
    qint64 id = 0;
    QString name;
};

// A category lessons can be filed under.
struct CategoryInfo {
    qint64 id = 0;
    QString name;
};

} // namespace KivEngine

Q_DECLARE_METATYPE(QSharedPointer<KivEngine::UnitInfo>)
Q_DECLARE_METATYPE(QSharedPointer<KivEngine::CategoryInfo>)
