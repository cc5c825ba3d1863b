#pragma once

#include "kivwidgets_global.h"

#include "KivWebView.h"

#include <QString>

class DocumentWebBridge;

// An online document shown as a web page; its notices reach the host as
// signals, the host's settings reach the page through "temBrixApp".
class KIVWIDGETS_EXPORT DocumentWebview : public KivWebView
{
    Q_OBJECT

public:
    explicit DocumentWebview(QWidget *parent = nullptr);
    ~DocumentWebview() override;

    bool loadFinished() const;
    void setOpenWay(int openWay);
    void setIsRoom(bool isRoom);
    void setUserFileId(quint64 userFileId);

signals:
    void signalReady();
    void syncChangeNotify(bool value);
    void signalUpdateOnlineDocName(const QString &docName, const QString &uid);
    void signalOpenWindowByUrlInBrowser(const QString &url);
    void signalDownLoadOnlineDocByUrl(const QString &url);
    void signalOnlineDocOpenHistoryFile(const QString &fileInfo);
    void signalUpdateTotalPage(int totalPage);

public slots:
    void onlineDocLoadFinish();
    void onSyncChangeNotify(bool value);
    void onOpenWindowByUrlInBrowser(const QString &url);
    void onUpdateOnlineDocName2(const QString &docName, const QString &uid);
    void onDownLoadOnlineDocByUrl(const QString &url);
    void onlineDocOpenHistoryFile(const QString &fileInfo);
    void updateTotalPage(int totalPage);
    void setAuthority(const QString &authority);
    void setSyncScroll(bool scroll);
    void onlineDocSetAuthority(const QString &authority);
    void onLoadResourceError(const QString &loadUrl, const QString &resourceUrl, int status, const QString &statusText);

public:
    Q_INVOKABLE QString onlineDocGetIsRoom() const;
    Q_INVOKABLE QString onlineDocGetIsLargeScreen() const;
    Q_INVOKABLE QString onlineDocGetOpenWay() const;

private:
    bool m_loaded = false;
    DocumentWebBridge *m_bridge = nullptr;
    int m_openWay = 0;
    bool m_isRoom = false;
    quint64 m_userFileId = 0;
};
