#include "KivWebSigning.h"

#include "KivSettings.h"

#include <QCryptographicHash>
#include <QStringList>
#include <QVariantMap>

const QString KivWebSigning::kConstantSettingKey = QStringLiteral("WebSignConstant");

QString KivWebSigning::signingConstant()
{
    // Servers that hold another constant are matched by setting it here.
    return KivSettings::instance()->getSetting(kConstantSettingKey, QStringLiteral("kvS1gn7")).toString();
}

QString KivWebSigning::signedText(const QJsonObject &parameters, qint64 time, const QString &constant)
{
    const QString keyName = QStringLiteral("key");
    QVariantMap map = parameters.toVariantMap();
    map.insert(QStringLiteral("timeStamp"), QString::number(time));
    map.remove(keyName);
    QStringList pairs;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // Null, arrays and objects have no text and are left out like empty texts.
        const QString text = it.value().toString();
        if (!text.isEmpty())
            pairs.append(it.key() + QLatin1Char('=') + text);
    }
    pairs.append(keyName + QLatin1Char('=') + constant);
    return pairs.join(QLatin1Char('&'));
}

QString KivWebSigning::signature(const QJsonObject &parameters, qint64 time, const QString &constant)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(signedText(parameters, time, constant).toUtf8(), QCryptographicHash::Md5).toHex());
}
