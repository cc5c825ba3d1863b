/*
 * Answers configuration lookups from an in-memory hash through a delayed future, using the value
 * and reply plan in force when the lookup is made.
 */
#include "IHttpDynamicConfigService.h"

#include "KivUtils.h"

IHttpDynamicConfigService *IHttpDynamicConfigService::getInstance()
{
    static IHttpDynamicConfigService service;
    return &service;
}

QFuture<HttpDynamicConfigResult> IHttpDynamicConfigService::getConfig(const QString &key)
{
    return KivUtils::finishOnWorkerLater(m_values.value(key), m_delayMs, m_cancel);
}

void IHttpDynamicConfigService::setConfig(const QString &key, const QString &value, quint64 dataTimestamp)
{
    // Sets found, so a stored empty value still differs from an unknown key, whose default result
    // has found false.
    m_values.insert(key, { dataTimestamp, value, true });
}

void IHttpDynamicConfigService::setReplyPlan(int delayMs, bool cancel)
{
    m_delayMs = delayMs;
    m_cancel = cancel;
}

void IHttpDynamicConfigService::clear()
{
    m_values.clear();
    setReplyPlan(0, false);
}
