/*
 * Builds a group record whose picture address and confirmed members stay empty until their setters
 * run.
 */
#include "ClusterInfo.h"

namespace KivEngine {

ClusterInfo::ClusterInfo(const ClusterID &id, const QString &name, quint64 schoolId)
    : m_id(id), m_name(name), m_schoolId(schoolId)
{ }

} // namespace KivEngine
