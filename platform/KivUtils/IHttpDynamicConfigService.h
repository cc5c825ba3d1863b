#pragma once

#include <QFuture>
#include <QHash>
#include <QString>

struct HttpDynamicConfigResult {
    quint64 dataTimestamp = 0;
    QString value;
    bool found = false;
};

// The service's dynamic configuration, looked up by key. Here the host (or a
// test) sets the values; a lookup ends on a worker thread after the reply
// delay (not found for an unknown key), or ends cancelled.
class IHttpDynamicConfigService
{
public:
    static IHttpDynamicConfigService *getInstance();

    virtual ~IHttpDynamicConfigService() = default;
    virtual QFuture<HttpDynamicConfigResult> getConfig(const QString &key);

    void setConfig(const QString &key, const QString &value, quint64 dataTimestamp);
    void setReplyPlan(int delayMs, bool cancel);
    void clear();

private:
    QHash<QString, HttpDynamicConfigResult> m_values;
    int m_delayMs = 0;
    bool m_cancel = false;
};
