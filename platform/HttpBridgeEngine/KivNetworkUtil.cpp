#include "KivNetworkUtil.h"

#include "KivNetworkConfig.h"

#include <QJsonDocument>
#include <QJsonObject>

QString KivNetworkUtil::generateHeaders(const QString &json, const QString &time, const QString &userId)
{
    QJsonObject headers = KivNetworkConfig::getCustomHeader(
        KivNetworkConfig::generateJsonSign(json, time.toLongLong()), time.toLongLong(), true, false, false);
    headers.insert(QStringLiteral("X-Kiv-User"), userId);
    return QString::fromUtf8(QJsonDocument(headers).toJson(QJsonDocument::Compact));
}
