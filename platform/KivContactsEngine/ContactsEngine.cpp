/*
 * Keeps one shared record per numeric group id in a process-wide table.
 */
#include "ContactsEngine.h"

namespace KivEngine {

ContactsEngine *ContactsEngine::instance()
{
    static ContactsEngine engine;
    return &engine;
}

std::shared_ptr<ClusterInfo> ContactsEngine::getClusterInfo(const ClusterID &id) const
{
    return m_clusters.value(id.id());
}

void ContactsEngine::setClusterInfo(const ClusterInfo &info)
{
    // Stores a fresh copy under the number alone, so a Class 5 replaces a Team 5, while pointers
    // handed out earlier keep the old record.
    m_clusters.insert(info.id().id(), std::make_shared<ClusterInfo>(info));
}

void ContactsEngine::clear()
{
    m_clusters.clear();
}

} // namespace KivEngine
