#pragma once

#include "kivwidgets_global.h"

#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Downloads the service's cloud-file configuration (two versions) and keeps
// the latest body of each in the application's data folder. Nothing here
// reads the stored documents.
class KIVWIDGETS_EXPORT CloudFileConfigMgr : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxRedirects = 10;

    static CloudFileConfigMgr *instance();

    explicit CloudFileConfigMgr(QObject *parent = nullptr);

    // A valid url replaces the default address of the version.
    void request(const QUrl &url);
    void requestV2(const QUrl &url);

    // The folder the files are kept in: "<data folder>/cloudfileconfig".
    static QString configFolder();
    static QString configFilePath(int version);

protected:
    void generatePath();

private:
    void send(int version, const QUrl &url, int redirects);
    void onReply(int version, int redirects, QNetworkAccessManager *manager, QNetworkReply *reply);
};

// The application's data folder for the given writable app-data location and
// application name: "<location>/TemBrix" without a name, the location itself
// for "TemBrix", else the folder "TemBrix" beside the location.
KIVWIDGETS_AUTOTEST_EXPORT QString cloudFileDataFolder(const QString &appDataLocation, const QString &appName);
