#include "KivNetworkConfig.h"

#include "CoreEngine.h"

#include <QCryptographicHash>
#include <QFutureInterface>
#include <QMessageAuthenticationCode>
#include <QUrl>

namespace {

QString &token()
{
    static QString value;
    return value;
}

KivNetworkConfig::TokenSource &installedSource()
{
    static KivNetworkConfig::TokenSource source;
    return source;
}

QFuture<QString> builtInToken()
{
    QFutureInterface<QString> fi;
    fi.reportStarted();
    if (token().isEmpty())
        fi.reportCanceled();
    else
        fi.reportResult(token());
    fi.reportFinished();
    return fi.future();
}

QString keyedDigest(const QByteArray &message)
{
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(message, token().toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace

QFuture<QString> KivNetworkConfig::requestToken(const QString &server, bool forceRefresh)
{
    if (installedSource())
        return installedSource()(server, forceRefresh);
    return builtInToken();
}

void KivNetworkConfig::setTokenSource(TokenSource source)
{
    installedSource() = std::move(source);
}

void KivNetworkConfig::setToken(const QString &value)
{
    token() = value;
}

QString KivNetworkConfig::generateJsonSign(const QString &json, qint64 time)
{
    return keyedDigest(json.toUtf8() + '\n' + QByteArray::number(time));
}

QString KivNetworkConfig::getSignKey(quint64 schoolId, qint64 time)
{
    return keyedDigest("school:" + QByteArray::number(schoolId) + '\n' + QByteArray::number(time));
}

QString KivNetworkConfig::getSafeKey(qulonglong userId, qint64 time)
{
    return keyedDigest("user:" + QByteArray::number(userId) + '\n' + QByteArray::number(time));
}

QString KivNetworkConfig::getSignKey(const QMap<QString, QString> &fields)
{
    QByteArray text;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (!text.isEmpty())
            text += '&';
        text += QUrl::toPercentEncoding(it.key()) + '=' + QUrl::toPercentEncoding(it.value());
    }
    return keyedDigest(text);
}

QJsonObject KivNetworkConfig::getCustomHeader(
    const QString &sign, qint64 time, bool withToken, bool withClient, bool withUser)
{
    QJsonObject headers { { QStringLiteral("X-Kiv-Sign"), sign },
        { QStringLiteral("X-Kiv-Timestamp"), QString::number(time) } };
    if (withToken)
        headers.insert(QStringLiteral("X-Kiv-Token"), token());
    if (withClient)
        headers.insert(QStringLiteral("X-Kiv-Client"), QStringLiteral("desktop"));
    if (withUser)
        headers.insert(
            QStringLiteral("X-Kiv-User"), QString::number(KivEngine::CoreEngine::instance()->currentUserId()));
    return headers;
}
