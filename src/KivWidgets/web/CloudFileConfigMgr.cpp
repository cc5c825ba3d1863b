#include "CloudFileConfigMgr.h"

#include "CoreEngine.h"
#include "KivBaseUtils.h"
#include "KivLogging_p.h"
#include "KivNetworkAccessManager.h"
#include "KivNetworkResult.h"
#include "KivRedirect.h"
#include "KivReplyLimits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QString kProductFolder = QStringLiteral("TemBrix");
const QString kConfigFolderName = QStringLiteral("cloudfileconfig");

struct VersionInfo {
    QString defaultPath;
    QString fileName;
};

VersionInfo versionInfo(int version)
{
    if (version == 2)
        return { QStringLiteral("/sysshare/custom/ofcConfig.json"), QStringLiteral("ofc-config-v2.json") };
    return { QStringLiteral("/client/json/client/ofc-config.json"), QStringLiteral("ofc-config.json") };
}

void logRequestError(int code)
{
    qCInfo(lcKivWeb).noquote() << QStringLiteral("request ofc-config.json error: ") + QString::number(code);
}

} // namespace

QString cloudFileDataFolder(const QString &appDataLocation, const QString &appName)
{
    if (appName.isEmpty())
        return appDataLocation + QLatin1Char('/') + kProductFolder;
    if (appName == kProductFolder)
        return appDataLocation;
    return QFileInfo(appDataLocation).dir().filePath(kProductFolder);
}

CloudFileConfigMgr *CloudFileConfigMgr::instance()
{
    static CloudFileConfigMgr manager;
    return &manager;
}

CloudFileConfigMgr::CloudFileConfigMgr(QObject *parent) : QObject(parent)
{
    generatePath();
}

QString CloudFileConfigMgr::configFolder()
{
    static const QString folder = cloudFileDataFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                                      QCoreApplication::applicationName())
        + QLatin1Char('/') + kConfigFolderName;
    return folder;
}

QString CloudFileConfigMgr::configFilePath(int version)
{
    return configFolder() + QLatin1Char('/') + versionInfo(version).fileName;
}

void CloudFileConfigMgr::generatePath()
{
    QDir().mkpath(configFolder());
}

void CloudFileConfigMgr::request(const QUrl &url)
{
    send(1, url, 0);
}

void CloudFileConfigMgr::requestV2(const QUrl &url)
{
    send(2, url, 0);
}

void CloudFileConfigMgr::send(int version, const QUrl &url, int redirects)
{
    auto *manager = new KivNetworkAccessManager(nullptr);
    connect(manager, &QNetworkAccessManager::finished, this,
        [this, version, redirects, manager](QNetworkReply *reply) { onReply(version, redirects, manager, reply); });
    const QUrl address = url.isValid()
        ? url
        : QUrl(KivBaseUtils::urlSplicing(
            { KivEngine::CoreEngine::instance()->serverBaseAddress(), versionInfo(version).defaultPath }));
    KivReplyLimits::apply(manager->get(QNetworkRequest(address)), KivReplyLimits::maxBytes(KivReplyLimits::Catalogue),
        KivReplyLimits::totalTimeout());
}

void CloudFileConfigMgr::onReply(int version, int redirects, QNetworkAccessManager *manager, QNetworkReply *reply)
{
    reply->deleteLater();
    manager->deleteLater();
    const KivRedirect::Step step = KivRedirect::next(reply, redirects, kMaxRedirects);
    if (step.error != 0) {
        logRequestError(step.error);
        return;
    }
    if (step.target.isValid()) {
        send(version, step.target, redirects + 1);
        return;
    }
    const int failure = KivNetworkResult::failureOf(reply);
    if (failure != 0) {
        logRequestError(failure);
        return;
    }
    // The old file stays until the new one is complete.
    QSaveFile file(configFilePath(version));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCInfo(lcKivWeb) << "open ofc-config.json error";
        return;
    }
    file.write(reply->readAll());
    if (!file.commit())
        qCInfo(lcKivWeb) << "open ofc-config.json error";
}
