/*
 * Builds group ids and their text key, which puts the type's number first, so a Class with id 42
 * gives "2:42".
 */
#include "ClusterID.h"

namespace KivEngine {

ClusterID::ClusterID(quint64 id, Type type)
    : m_id(id)
    , m_type(type)
{
}

QString ClusterID::toString() const
{
    return QStringLiteral("%1:%2").arg(int(m_type)).arg(m_id);
}

} // namespace KivEngine
