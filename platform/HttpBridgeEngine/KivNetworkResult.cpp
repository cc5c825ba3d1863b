#include "KivNetworkResult.h"

#include "KivReplyLimits.h"

#include <QJsonDocument>
#include <QNetworkReply>

KivNetworkResult::KivNetworkResult(int qtNetworkError, const QString &networkErrorText, const QByteArray &body)
    : m_qtNetworkError(qtNetworkError), m_networkErrorText(networkErrorText), m_body(body),
      m_json(QJsonDocument::fromJson(body).object())
{ }

int KivNetworkResult::failureOf(const QNetworkReply *reply, QString *text)
{
    QString why;
    int failure = KivReplyLimits::breach(reply, &why);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (failure == 0 && reply->error() != QNetworkReply::NoError) {
        failure = reply->error();
        why = reply->errorString();
    }
    if (failure == 0 && status >= 300 && status < 400) {
        failure = QNetworkReply::ProtocolFailure;
        why = QStringLiteral("redirect not followed (HTTP %1)").arg(status);
    }
    if (text)
        *text = why;
    return failure;
}

KivNetworkResult KivNetworkResult::fromReply(QNetworkReply *reply)
{
    QString text;
    const int failure = failureOf(reply, &text);
    if (failure == 0)
        return KivNetworkResult(0, QString(), reply->readAll());
    // An HTTP error status arrived whole; after a transport error (below the
    // content errors) or a bound Qt still hands out the part of a cut body it
    // got, which is no answer.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool answered = failure == reply->error() && status >= 400 && failure >= QNetworkReply::ContentAccessDenied;
    return KivNetworkResult(failure, text, answered ? reply->readAll() : QByteArray());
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
