#include "KivNetworkAccessManager.h"

#include "KivNetworkAccessManager_p.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QThread>
#include <QThreadStorage>

#include <atomic>

namespace {

std::atomic<int> g_requestIdleMs { KivNetworkAccessManager::kRequestIdleTimeoutMs };
std::atomic<int> g_uploadIdleMs { KivNetworkAccessManager::kUploadIdleTimeoutMs };

} // namespace

KivNetworkAccessManager::KivNetworkAccessManager(QObject *parent) : QNetworkAccessManager(parent)
{
    setTransferTimeout(requestIdleTimeout());
}

void KivNetworkAccessManager::setRequestIdleTimeout(int ms)
{
    g_requestIdleMs = ms > 0 ? ms : kRequestIdleTimeoutMs;
}

int KivNetworkAccessManager::requestIdleTimeout()
{
    return g_requestIdleMs;
}

void KivNetworkAccessManager::setUploadIdleTimeout(int ms)
{
    g_uploadIdleMs = ms > 0 ? ms : kUploadIdleTimeoutMs;
}

int KivNetworkAccessManager::uploadIdleTimeout()
{
    return g_uploadIdleMs;
}

namespace KivNetworkInternal {

QNetworkAccessManager *threadManager()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread()) {
        static QPointer<QNetworkAccessManager> appManager;
        if (!appManager)
            appManager = new QNetworkAccessManager(app);
        return appManager;
    }
    static QThreadStorage<QNetworkAccessManager *> managers;
    if (!managers.hasLocalData())
        managers.setLocalData(new QNetworkAccessManager);
    return managers.localData();
}

} // namespace KivNetworkInternal

namespace {

QSet<QString> &whiteUrls()
{
    static QSet<QString> urls;
    return urls;
}

} // namespace

void KivNetworkAccessManager::addWhilteUrl(const QString &url)
{
    whiteUrls().insert(url);
}

bool KivNetworkAccessManager::isWhiteUrl(const QString &url)
{
    return whiteUrls().contains(url);
}
