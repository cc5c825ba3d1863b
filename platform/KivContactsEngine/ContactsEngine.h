#pragma once

#include "ClusterInfo.h"

#include <QHash>

#include <memory>

namespace KivEngine {

// The groups the signed-in user belongs to, looked up by group id.
class ContactsEngine
{
public:
    static ContactsEngine *instance();

    // Null when the group is not known; the id's type is not compared.
    std::shared_ptr<ClusterInfo> getClusterInfo(const ClusterID &id) const;
    void setClusterInfo(const ClusterInfo &info);
    void clear();

private:
    QHash<quint64, std::shared_ptr<ClusterInfo>> m_clusters;
};

} // namespace KivEngine
