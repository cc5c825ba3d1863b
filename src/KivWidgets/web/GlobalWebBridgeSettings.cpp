#include "GlobalWebBridge.h"
#include "GlobalWebBridge_p.h"
#include "KivLogging_p.h"

#include "AsyncFuture.h"
#include "ContactsEngine.h"
#include "CookieManager.h"
#include "CoreEngine.h"
#include "CourseEngine.h"
#include "IHttpDynamicConfigService.h"
#include "KivBaseUtils.h"
#include "KivSettings.h"
#include "StorageManager.h"

#include <QDebug>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

const QString kBackDoorPrefix = QStringLiteral("WebConfig");

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// The value of key in the object "features" of a JSON text; invalid when there is none.
QVariant featureOf(const QString &json, const QString &key)
{
    const QJsonValue features = KivBaseUtils::stringToJsonObject(json).value(QStringLiteral("features"));
    if (!features.isObject() || !features.toObject().contains(key))
        return QVariant();
    return features.toObject().value(key).toVariant();
}

} // namespace

void GlobalWebBridge::cookieSet(const QString &key, const QString &value)
{
    if (pageTrusted("cookieSet"))
        CookieManager::instance()->set(utf8(key), utf8(value));
}

QString GlobalWebBridge::cookieGet(const QString &key)
{
    if (!pageTrusted("cookieGet"))
        return QString();
    return QString::fromStdString(CookieManager::instance()->get(utf8(key)));
}

QString GlobalWebBridge::storageGet(const QString &key)
{
    if (!pageTrusted("storageGet"))
        return QString();
    return QString::fromStdString(StorageManager::instance()->storageGet(utf8(key)));
}

void GlobalWebBridge::storageSet(const QString &key, const QString &value)
{
    if (pageTrusted("storageSet"))
        StorageManager::instance()->storageSet(utf8(key), utf8(value));
}

bool GlobalWebBridge::storageRemove(const QString &key)
{
    if (!pageTrusted("storageRemove"))
        return false;
    return StorageManager::instance()->storageRemove(utf8(key));
}

bool GlobalWebBridge::getEnabledTeenModeConfig(int config)
{
    if (!pageTrusted("getEnabledTeenModeConfig"))
        return false;
    return KivSettings::instance()->isEnabledTeenModeConfig(KivSettings::TeenModeConfig(config));
}

QVariant GlobalWebBridge::decodeWebData(const QString &key, const QVariant &defaultValue)
{
    if (!pageTrusted("decodeWebData"))
        return QVariant();
    return KivEngine::CoreEngine::instance()->decodeWebData(key, defaultValue);
}

QVariant GlobalWebBridge::decodeWebDataFeatures(const QString &key, const QVariant &defaultValue)
{
    if (!pageTrusted("decodeWebDataFeatures"))
        return QVariant();
    return KivEngine::CoreEngine::instance()->decodeWebDataFeatures(key, defaultValue);
}

QVariant GlobalWebBridge::getGrayscaleData(const QString &key, const QVariant &defaultValue)
{
    if (!pageTrusted("getGrayscaleData"))
        return QVariant();
    return KivEngine::CoreEngine::instance()->decodeWebData(key, defaultValue);
}

QVariant GlobalWebBridge::decodeBgCfg(const QString &key, const QVariant &defaultValue)
{
    if (!pageTrusted("decodeBgCfg"))
        return QVariant();
    qCInfo(lcKivWeb) << "GlobalWebBridge: decodeBgCfg" << key << "default" << defaultValue;
    return KivSettings::instance()->getLocalThenNet(key, defaultValue);
}

QVariant GlobalWebBridge::getFunctionConfigData(const QString &key)
{
    if (!pageTrusted("getFunctionConfigData"))
        return QVariant();
    return KivSettings::instance()->getBackgroundConfig(key, QVariant());
}

void GlobalWebBridge::getBackDoorSettings(const QString &requestData)
{
    if (!pageTrusted("getBackDoorSettings"))
        return;
    const QJsonObject request = KivBaseUtils::stringToJsonObject(requestData);
    const QString key = requestText(request, QStringLiteral("key"));
    const QString result = key.startsWith(kBackDoorPrefix)
        ? KivSettings::instance()->getSetting(key, requestText(request, QStringLiteral("defaultValue"))).toString()
        : QStringLiteral("key should start with WebConfig");
    commonCallback(requestText(request, QStringLiteral("cbKey")),
        compact(QJsonObject { { QStringLiteral("result"), result } }), true, QString());
}

void GlobalWebBridge::getHttpDynamicConfig(const QString &requestData)
{
    if (!pageTrusted("getHttpDynamicConfig"))
        return;
    const QJsonObject request = KivBaseUtils::stringToJsonObject(requestData);
    const QString defaultValue = requestText(request, QStringLiteral("defaultValue"));
    const QString cbKey = requestText(request, QStringLiteral("cbKey"));
    const auto answer = [this, defaultValue, cbKey](const HttpDynamicConfigResult &result) {
        commonCallback(cbKey,
            compact(QJsonObject { { QStringLiteral("value"), result.found ? result.value : defaultValue },
                { QStringLiteral("got"), result.found },
                { QStringLiteral("dataTimestamp"), QString::number(result.dataTimestamp) } }),
            true, QStringLiteral("getHttpDynamicConfig"));
    };
    // A lookup that ends cancelled answers as not found.
    AsyncFuture::observe(
        IHttpDynamicConfigService::getInstance()->getConfig(requestText(request, QStringLiteral("configKey"))))
        .subscribe(this, answer, [answer] { answer(HttpDynamicConfigResult()); });
}

QVariant GlobalWebBridge::getFunctionGrayscaleData(
    const QString &grayscaleObject, const QString &jobjectId, const QString &key)
{
    if (!pageTrusted("getFunctionGrayscaleData"))
        return QVariant();
    if (grayscaleObject == QLatin1String("COURSE")) {
        const auto cluster = KivEngine::ContactsEngine::instance()->getClusterInfo(
            KivEngine::ClusterID(jobjectId.toULongLong(), KivEngine::ClusterID::Unknown));
        return cluster ? featureOf(cluster->avatarURL(), key) : QVariant();
    }
    if (grayscaleObject == QLatin1String("USER"))
        return KivEngine::CoreEngine::instance()->decodeWebDataFeatures(key, QString());
    if (grayscaleObject != QLatin1String("SCHOOL"))
        return QVariant();

    // The answer lives beside the wait, not in this frame or in the bridge:
    // page calls served during the wait may destroy the bridge.
    const auto answer = std::make_shared<QVariant>();
    QEventLoop loop;
    const QPointer<GlobalWebBridge> self(this);
    const QFuture<QSharedPointer<KivEngine::SchoolInfo>> query
        = KivEngine::CourseEngine::instance()->getSchoolInfoAsync(jobjectId.toULongLong(), false);
    // Bound to the loop: a completion after the wait changes nothing.
    AsyncFuture::observe(query).subscribe(
        &loop,
        [answer, key, &loop](const QSharedPointer<KivEngine::SchoolInfo> &school) {
            if (school)
                *answer = featureOf(school->brief, key);
            loop.quit();
        },
        [&loop] { loop.quit(); });
    QTimer::singleShot(kSchoolGrayscaleWaitMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (!query.isCanceled())
        loop.exec();
    return self ? *answer : QVariant();
}
