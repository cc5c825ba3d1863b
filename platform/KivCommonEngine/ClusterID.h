#pragma once

#include <QHashFunctions>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

namespace KivEngine {

// Identifies a group (class, team or chat group) of users.
class ClusterID
{
public:
    enum Type { Unknown = 0, Group = 1, Class = 2, Team = 3 };

    ClusterID() = default;
    ClusterID(quint64 id, Type type = Group);

    quint64 id() const { return m_id; }
    Type type() const { return m_type; }
    bool isValid() const { return m_id != 0; }
    // "<type>:<id>", stable across runs, usable as a key.
    QString toString() const;

    friend bool operator==(const ClusterID &a, const ClusterID &b)
    {
        return a.m_id == b.m_id && a.m_type == b.m_type;
    }
    friend bool operator!=(const ClusterID &a, const ClusterID &b) { return !(a == b); }

private:
    quint64 m_id = 0;
    Type m_type = Unknown;
};

inline uint qHash(const ClusterID &key, uint seed = 0) noexcept
{
    return ::qHash(key.id(), seed) ^ uint(key.type());
}

} // namespace KivEngine

Q_DECLARE_METATYPE(KivEngine::ClusterID)
