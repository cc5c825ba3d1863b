#pragma once

#include <QFuture>
#include <QHash>
#include <QJsonObject>
#include <QSharedPointer>

namespace Org {

// A school's settings as the service answered them.
class SchoolSettingInfo
{
public:
    explicit SchoolSettingInfo(const QJsonObject &rawResponse = QJsonObject());

    QJsonObject getRawResponse() const;

private:
    QJsonObject m_rawResponse;
};

// Fetches school settings. Here the answers are set by the host (or a test);
// they arrive on a worker thread after the reply delay, null for an unknown
// school, or the query ends cancelled.
class SchoolSettingManager
{
public:
    static SchoolSettingManager *getInstance();

    QFuture<QSharedPointer<SchoolSettingInfo>> getShoolSettingInfoAsync(quint64 schoolId, bool refresh);

    void setSchoolSetting(quint64 schoolId, const QJsonObject &rawResponse);
    void setReplyPlan(int delayMs, bool cancel);
    void clear();

private:
    QHash<quint64, QSharedPointer<SchoolSettingInfo>> m_settings;
    int m_delayMs = 0;
    bool m_cancel = false;
};

} // namespace Org
