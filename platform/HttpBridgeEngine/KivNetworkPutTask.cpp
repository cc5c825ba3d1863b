#include "KivNetworkPutTask.h"

#include <QNetworkReply>

KivNetworkPutResult::KivNetworkPutResult(const KivNetworkResult &result, int httpStatus)
    : KivNetworkResult(result), m_httpStatus(httpStatus)
{ }

bool KivNetworkPutResult::isSuccess() const
{
    return networkSuccess() && m_httpStatus >= 200 && m_httpStatus < 300;
}

KivNetworkPutTask::KivNetworkPutTask(const QNetworkRequest &request, const QByteArray &body)
    : KivNetworkTask(request, "PUT", body)
{ }

KivNetworkPutTask *KivNetworkPutTask::setContentType(const QString &contentType)
{
    setRequestHeader(QNetworkRequest::ContentTypeHeader, contentType);
    return this;
}

KivNetworkResultPtr KivNetworkPutTask::resultOf(QNetworkReply *reply) const
{
    return std::make_shared<KivNetworkPutResult>(
        KivNetworkResult::fromReply(reply), reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
}
