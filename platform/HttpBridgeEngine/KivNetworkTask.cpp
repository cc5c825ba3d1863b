#include "KivNetworkTask.h"

#include "KivNetworkAccessManager.h"
#include "KivNetworkAccessManager_p.h"
#include "KivRedirect.h"
#include "KivReplyLimits.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

// One running request. It is a child of its reply, so it goes with the reply
// (and with the thread's manager); its future then ends cancelled.
class Exchange : public QObject
{
public:
    Exchange(QNetworkReply *reply, std::shared_ptr<KivNetworkTask> keep, QPointer<KivNetworkTask> task,
        AsyncFuture::Deferred<KivNetworkResultPtr> deferred)
        : QObject(reply), m_reply(reply), m_keep(std::move(keep)), m_task(std::move(task)),
          m_deferred(std::move(deferred))
    {
        // Bounds passed abort the reply, which then finishes with their failure.
        connect(reply, &QNetworkReply::finished, this, [this] {
            finish(m_task ? m_task->resultOf(m_reply)
                          : std::make_shared<KivNetworkResult>(KivNetworkResult::fromReply(m_reply)));
        });
    }

private:
    void finish(KivNetworkResultPtr result)
    {
        if (m_done)
            return;
        m_done = true;
        // A late answer changes nothing.
        m_reply->disconnect(this);
        if (m_reply->isRunning())
            m_reply->abort();
        m_reply->deleteLater();
        m_deferred.complete(result);
        if (m_task)
            emit m_task->sigTaskOver(result);
    }

    QNetworkReply *m_reply;
    std::shared_ptr<KivNetworkTask> m_keep;
    QPointer<KivNetworkTask> m_task;
    AsyncFuture::Deferred<KivNetworkResultPtr> m_deferred;
    bool m_done = false;
};

} // namespace

KivNetworkTask::KivNetworkTask(const QNetworkRequest &request, const QByteArray &verb, const QByteArray &body)
    : m_request(request), m_verb(verb), m_body(body), m_maxBodyBytes(KivReplyLimits::maxBytes(KivReplyLimits::Reply))
{
    qRegisterMetaType<KivNetworkResultPtr>("KivNetworkResultPtr");
    m_request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    m_request.setMaximumRedirectsAllowed(KivRedirect::kMaxRedirects);
    if (m_request.transferTimeout() == 0)
        m_request.setTransferTimeout(KivNetworkAccessManager::requestIdleTimeout());
}

KivNetworkTask::~KivNetworkTask() = default;

KivNetworkTask *KivNetworkTask::setCacheEnable(bool enable)
{
    m_request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
        enable ? QNetworkRequest::PreferNetwork : QNetworkRequest::AlwaysNetwork);
    m_request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, enable);
    return this;
}

KivNetworkResultPtr KivNetworkTask::resultOf(QNetworkReply *reply) const
{
    return std::make_shared<KivNetworkResult>(KivNetworkResult::fromReply(reply));
}

void KivNetworkTask::setRequestHeader(QNetworkRequest::KnownHeaders header, const QVariant &value)
{
    m_request.setHeader(header, value);
}

KivNetworkTask *KivNetworkTask::setMaxBodyBytes(qint64 bytes)
{
    m_maxBodyBytes = bytes > 0 ? bytes : KivReplyLimits::maxBytes(KivReplyLimits::Reply);
    return this;
}

KivNetworkTask *KivNetworkTask::setTimeout(int ms)
{
    m_timeoutMs = qMax(0, ms);
    return this;
}

kiv_async::Future<KivNetworkResultPtr> KivNetworkTask::run()
{
    AsyncFuture::Deferred<KivNetworkResultPtr> deferred;
    if (m_started) {
        const auto refused = std::make_shared<KivNetworkResult>(
            QNetworkReply::OperationCanceledError, QStringLiteral("the task has already run"), QByteArray());
        deferred.complete(refused);
        return deferred.future();
    }
    m_started = true;
    QNetworkAccessManager *manager = KivNetworkInternal::threadManager();
    // The application's own resources (qrc:) answer a plain GET only, not a
    // custom verb.
    const bool resource = m_request.url().scheme() == QLatin1String("qrc");
    QNetworkReply *reply
        = resource && m_verb == "GET" ? manager->get(m_request) : manager->sendCustomRequest(m_request, m_verb, m_body);
    KivReplyLimits::apply(reply, m_maxBodyBytes, m_timeoutMs > 0 ? m_timeoutMs : KivReplyLimits::totalTimeout());
    new Exchange(reply, weak_from_this().lock(), this, deferred);
    return deferred.future();
}

void KivNetworkTask::run(QPointer<QObject> guard, Callback callback)
{
    const kiv_async::Future<KivNetworkResultPtr> future = run();
    if (!callback)
        return;
    AsyncFuture::observe(future).subscribe(
        guard.data(), [callback = std::move(callback)](KivNetworkResultPtr result) { callback(std::move(result)); });
}
