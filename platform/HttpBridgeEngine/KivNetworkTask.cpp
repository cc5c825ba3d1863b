#include "KivNetworkTask.h"

#include "KivNetworkAccessManager.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

KivNetworkTask::KivNetworkTask(const QNetworkRequest &request, const QByteArray &verb, const QByteArray &body)
    : m_request(request), m_verb(verb), m_body(body)
{ }

void KivNetworkTask::run(const QObject *guard, Callback callback) const
{
    QNetworkReply *reply = KivNetworkAccessManager::instance()->sendCustomRequest(m_request, m_verb, m_body);
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    if (!callback)
        return;
    // A guard that is gone before the answer takes the connection with it.
    const QObject *context = guard ? guard : reply;
    QObject::connect(reply, &QNetworkReply::finished, context,
        [reply, callback = std::move(callback)] { callback(KivNetworkResult::fromReply(reply)); });
}
