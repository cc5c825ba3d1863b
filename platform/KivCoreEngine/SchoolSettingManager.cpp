/*
 * Answers settings queries from a table filled beforehand, passing the found entry with the reply
 * plan to a worker helper.
 */
#include "SchoolSettingManager.h"

#include "KivUtils.h"

namespace Org {

SchoolSettingInfo::SchoolSettingInfo(const QJsonObject &rawResponse) : m_rawResponse(rawResponse) { }

QJsonObject SchoolSettingInfo::getRawResponse() const
{
    return m_rawResponse;
}

SchoolSettingManager *SchoolSettingManager::getInstance()
{
    static SchoolSettingManager manager;
    return &manager;
}

QFuture<QSharedPointer<SchoolSettingInfo>> SchoolSettingManager::getShoolSettingInfoAsync(quint64 schoolId, bool)
{
    // The entry is looked up now, not when the delay ends, so a later setSchoolSetting does not
    // change this reply.
    return KivUtils::finishOnWorkerLater(m_settings.value(schoolId), m_delayMs, m_cancel);
}

void SchoolSettingManager::setSchoolSetting(quint64 schoolId, const QJsonObject &rawResponse)
{
    // A new object replaces the old one, so results already delivered keep their response.
    m_settings.insert(schoolId, QSharedPointer<SchoolSettingInfo>::create(rawResponse));
}

void SchoolSettingManager::setReplyPlan(int delayMs, bool cancel)
{
    m_delayMs = delayMs;
    m_cancel = cancel;
}

void SchoolSettingManager::clear()
{
    m_settings.clear();
    m_delayMs = 0;
    m_cancel = false;
}

} // namespace Org
