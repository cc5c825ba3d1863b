#include "KivNetworkAccessManager.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSet>
#include <QString>

QNetworkAccessManager *KivNetworkAccessManager::instance()
{
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return manager;
}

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
