#pragma once

#include "ClusterID.h"

#include <QString>

namespace KivEngine {

// What the client knows of one group: its id, name and school.
class ClusterInfo
{
public:
    ClusterInfo() = default;
    ClusterInfo(const ClusterID &id, const QString &name, quint64 schoolId);

    ClusterID id() const { return m_id; }
    QString name() const { return m_name; }
    quint64 schoolId() const { return m_schoolId; }

private:
    ClusterID m_id;
    QString m_name;
    quint64 m_schoolId = 0;
};

} // namespace KivEngine
