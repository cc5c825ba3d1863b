#include "KivNetworkUtil.h"

#include "CoreEngine.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

namespace {

QUrl resolve(const QString &url)
{
    // "//host/x" is a path on the API server too, never another host.
    if (url.startsWith(QLatin1Char('/')))
        return QUrl(KivNetworkUtil::buildApiUrl(url, QString()));
    return QUrl(url);
}

QNetworkRequest requestFor(const QString &url, const QByteArray &contentType)
{
    QNetworkRequest request { resolve(url) };
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    return request;
}

} // namespace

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

KivNetworkTaskPtr KivNetworkUtil::get(const QString &url, const RequestParams &params) const
{
    QNetworkRequest request = requestFor(url, QByteArray());
    const QMap<QString, QVariant> values = params.values();
    if (!values.isEmpty()) {
        QUrl target = request.url();
        QUrlQuery query(target);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            query.addQueryItem(it.key(), it.value().toString());
        target.setQuery(query);
        request.setUrl(target);
    }
    return std::make_shared<KivNetworkTask>(request, QByteArrayLiteral("GET"), QByteArray());
}

KivNetworkTaskPtr KivNetworkUtil::post(const QString &url, const RequestParams &params) const
{
    return std::make_shared<KivNetworkTask>(requestFor(url, QByteArrayLiteral("application/json")),
        QByteArrayLiteral("POST"),
        QJsonDocument(QJsonObject::fromVariantMap(params.values())).toJson(QJsonDocument::Compact));
}

KivNetworkTaskPtr KivNetworkUtil::postUrlEncoded(const QString &url, const RequestParams &params) const
{
    return std::make_shared<KivNetworkTask>(requestFor(url, QByteArrayLiteral("application/x-www-form-urlencoded")),
        QByteArrayLiteral("POST"), params.toUrlEncoded());
}

KivNetworkPutTaskPtr KivNetworkUtil::getPutTask(const QString &url, const QByteArray &data) const
{
    return std::make_shared<KivNetworkPutTask>(QNetworkRequest(QUrl(url)), data);
}
