/*
 * Keeps one process-wide service pointer, null until set and not owned here, and appends each
 * award call to that service's list.
 */
#include "AwardDataNew.h"

namespace {
AwardDataNew *&installedService()
{
    static AwardDataNew *service = nullptr;
    return service;
}
} // namespace

AwardDataNew *AwardDataNew::getInstance()
{
    return installedService();
}

void AwardDataNew::setInstance(AwardDataNew *service)
{
    installedService() = service;
}

void AwardDataNew::award(const std::set<quint64> &uids, quint64 classroomId, bool flag)
{
    m_awards.append({ uids, classroomId, flag });
}
