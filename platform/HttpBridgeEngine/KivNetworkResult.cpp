#include "KivNetworkResult.h"

#include <QJsonDocument>
#include <QNetworkReply>

KivNetworkResult::KivNetworkResult(int qtNetworkError, const QString &networkErrorText, const QByteArray &body)
    : m_qtNetworkError(qtNetworkError), m_networkErrorText(networkErrorText), m_body(body),
      m_json(QJsonDocument::fromJson(body).object())
{ }

KivNetworkResult KivNetworkResult::fromReply(QNetworkReply *reply)
{
    const QNetworkReply::NetworkError error = reply->error();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (error == QNetworkReply::NoError && status >= 300 && status < 400)
        return KivNetworkResult(QNetworkReply::ProtocolFailure,
            QStringLiteral("redirect not followed (HTTP %1)").arg(status), QByteArray());
    if (error == QNetworkReply::NoError)
        return KivNetworkResult(0, QString(), reply->readAll());
    // An HTTP error status arrived whole; after a transport error (below the
    // content errors) Qt still hands out the part of a cut body it got, which
    // is no answer.
    const bool answered = status >= 400 && error >= QNetworkReply::ContentAccessDenied;
    return KivNetworkResult(error, reply->errorString(), answered ? reply->readAll() : QByteArray());
}

bool KivNetworkResult::isSuccess() const
{
    return networkSuccess() && getErrorNo() == 1;
}

int KivNetworkResult::getErrorNo() const
{
    const QJsonValue info = m_json.value(QStringLiteral("error_info"));
    if (!info.isObject())
        return 0;
    return info.toObject().value(QStringLiteral("errno")).toInt(0);
}

QString KivNetworkResult::getErrorInfoError() const
{
    const QJsonValue text = m_json.value(QStringLiteral("error_info")).toObject().value(QStringLiteral("error"));
    return text.isString() ? text.toString() : m_networkErrorText;
}

QJsonObject KivNetworkResult::getDataJsonObject() const
{
    return m_json.value(QStringLiteral("data")).toObject();
}
