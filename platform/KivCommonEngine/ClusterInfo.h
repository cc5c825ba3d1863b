#pragma once

#include "ClusterID.h"

#include <QSet>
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
    // The group's picture address; some groups keep a JSON text there instead.
    QString avatarURL() const { return m_avatarURL; }
    void setAvatarURL(const QString &avatarURL) { m_avatarURL = avatarURL; }
    // Whether the user's membership of the group is confirmed.
    bool isValid(quint64 uid) const { return m_validMembers.contains(uid); }
    void setValidMembers(const QSet<quint64> &uids) { m_validMembers = uids; }

private:
    ClusterID m_id;
    QString m_name;
    quint64 m_schoolId = 0;
    QString m_avatarURL;
    QSet<quint64> m_validMembers;
};

} // namespace KivEngine
