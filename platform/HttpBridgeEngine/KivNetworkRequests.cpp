#include "KivNetworkUtil.h"

#include "CoreEngine.h"

#include <QJsonDocument>
#include <QUrl>

KivNetworkUtil *KivNetworkUtil::instance()
{
    static KivNetworkUtil util;
    return &util;
}

QString KivNetworkUtil::buildApiUrl(const QString &path, const QString &server)
{
    QString base = server.isEmpty() ? KivEngine::CoreEngine::instance()->apiServerAddress().toString() : server;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QString tail = path;
    while (tail.startsWith(QLatin1Char('/')))
        tail.remove(0, 1);
    return base + QLatin1Char('/') + tail;
}

KivNetworkTaskPtr KivNetworkUtil::post(const QString &url, const QJsonObject &body) const
{
    QNetworkRequest request { QUrl(url) };
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    return std::make_shared<KivNetworkTask>(
        request, QByteArrayLiteral("POST"), QJsonDocument(body).toJson(QJsonDocument::Compact));
}

KivNetworkTaskPtr KivNetworkUtil::postUrlEncoded(const QString &url, const RequestParams &params) const
{
    QNetworkRequest request { QUrl(url) };
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    return std::make_shared<KivNetworkTask>(request, QByteArrayLiteral("POST"), params.toUrlEncoded());
}
