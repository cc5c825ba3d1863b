#pragma once

#include "kivwidgets_global.h"

#include "KivWebBridge.h"

#include <QString>

class DocumentWebview;

// The object "temBrixApp" of an online-document page.
class KIVWIDGETS_EXPORT DocumentWebBridge : public KivWebBridge
{
    Q_OBJECT

public:
    DocumentWebBridge(KivWebViewInterface *view, DocumentWebview *parent);
    ~DocumentWebBridge() override;

signals:
    void nativeSetSyncMode(bool sync);
    void nativeSetAuthority(const QString &authority);
    void nativeOnlineDocSetAuthority(const QString &authority);

public slots:
    void onlineDocLoadFinish();
    void syncChangeNotify(bool value);
    void downLoadOnlineDocByUrl(const QString &url);
    void openWindowByUrlInBrowser(const QString &url);
    void updateOnlineDocName2(const QString &docName, const QString &uid);
    void onlineDocOpenHistoryFile(const QString &fileInfo);
    void updateTotalPage(int totalPage);
    bool isNewInputMethod();

public:
    Q_INVOKABLE QString fileContent();
    Q_INVOKABLE QString onlineDocGetIsRoom();
    Q_INVOKABLE QString onlineDocGetIsLargeScreen();
    Q_INVOKABLE QString onlineDocGetOpenWay();

private:
    // The view while the page in it is trusted, else null.
    DocumentWebview *trustedView(const char *request) const;

    QString m_fileContent;
};
