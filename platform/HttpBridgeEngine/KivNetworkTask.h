#pragma once

#include "AsyncFuture.h"
#include "KivNetworkResult.h"

#include <QByteArray>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QNetworkReply;

// One prepared request. run sends it from the calling thread, through that
// thread's access manager, and follows redirects (never from https to http,
// at most KivRedirect::kMaxRedirects). Its answer is bounded (KivReplyLimits).
// The task stays alive while its request runs.
class KivNetworkTask : public QObject, public std::enable_shared_from_this<KivNetworkTask>
{
    Q_OBJECT

public:
    using Callback = std::function<void(KivNetworkResultPtr)>;

    KivNetworkTask(const QNetworkRequest &request, const QByteArray &verb, const QByteArray &body);
    ~KivNetworkTask() override;

    // Bounds the whole request, answer included (0: the total bound of
    // KivReplyLimits); every request also has the idle bound. Returns the task.
    KivNetworkTask *setTimeout(int ms);
    // Bounds the answer's body (0 or less: the bound of service replies,
    // KivReplyLimits::Reply). Returns the task.
    KivNetworkTask *setMaxBodyBytes(qint64 bytes);
    int timeout() const { return m_timeoutMs; }
    // Whether the answer may come from and go to the HTTP cache. Returns the task.
    KivNetworkTask *setCacheEnable(bool enable);

    // Sends the request; the future ends with the result, which sigTaskOver
    // also brings. A task runs once: a second run sends nothing and fails.
    kiv_async::Future<KivNetworkResultPtr> run();
    // The same; the callback runs once on the guard's thread, and never once
    // the guard is gone. Without a guard it runs on the calling thread.
    void run(QPointer<QObject> guard, Callback callback);

    QNetworkRequest request() const { return m_request; }
    QByteArray body() const { return m_body; }

    // The result of the finished reply; a task that judges success its own way overrides it.
    virtual KivNetworkResultPtr resultOf(QNetworkReply *reply) const;

protected:
    void setRequestHeader(QNetworkRequest::KnownHeaders header, const QVariant &value);

signals:
    // Once per run, on the running thread: success, failure or time-out.
    void sigTaskOver(KivNetworkResultPtr result);

private:
    QNetworkRequest m_request;
    QByteArray m_verb;
    QByteArray m_body;
    int m_timeoutMs = 0;
    qint64 m_maxBodyBytes;
    bool m_started = false;
};

using KivNetworkTaskPtr = std::shared_ptr<KivNetworkTask>;
