#include "KivNetworkResult.h"

#include <QJsonDocument>
#include <QNetworkReply>

KivNetworkResult::KivNetworkResult(int qtNetworkError, const QString &networkErrorText, const QByteArray &body)
    : m_qtNetworkError(qtNetworkError), m_networkErrorText(networkErrorText), m_body(body),
      m_json(QJsonDocument::fromJson(body).object())
{ }

KivNetworkResult KivNetworkResult::fromReply(QNetworkReply *reply)
{
    const int error = int(reply->error());
    return KivNetworkResult(error, error == 0 ? QString() : reply->errorString(), reply->readAll());
}

int KivNetworkResult::getErrorNo() const
{
    return m_json.value(QStringLiteral("error_info")).toObject().value(QStringLiteral("errno")).toInt(0);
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
