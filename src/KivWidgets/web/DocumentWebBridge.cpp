#include "DocumentWebBridge.h"

#include "DocumentWebview.h"
#include "KivLogging_p.h"

#include "KivUtilsWeb.h"

#include <QDebug>
#include <QUrl>

DocumentWebBridge::DocumentWebBridge(KivWebViewInterface *view, DocumentWebview *parent)
    : KivWebBridge(view, parent) { }

DocumentWebBridge::~DocumentWebBridge() = default;

DocumentWebview *DocumentWebBridge::trustedView(const char *request) const
{
    auto *view = qobject_cast<DocumentWebview *>(parent());
    return view && pageTrusted(request) ? view : nullptr;
}

void DocumentWebBridge::onlineDocLoadFinish()
{
    if (DocumentWebview *view = trustedView("onlineDocLoadFinish"))
        view->onlineDocLoadFinish();
}

void DocumentWebBridge::syncChangeNotify(bool value)
{
    if (DocumentWebview *view = trustedView("syncChangeNotify"))
        view->onSyncChangeNotify(value);
}

void DocumentWebBridge::downLoadOnlineDocByUrl(const QString &url)
{
    DocumentWebview *view = trustedView("downLoadOnlineDocByUrl");
    if (!view)
        return;
    qCInfo(lcKivWeb).noquote() << "downLoadOnlineDocByUrl" << KivUtils::loggableAddress(QUrl(url));
    view->onDownLoadOnlineDocByUrl(url);
}

void DocumentWebBridge::openWindowByUrlInBrowser(const QString &url)
{
    DocumentWebview *view = trustedView("openWindowByUrlInBrowser");
    if (!view)
        return;
    qCInfo(lcKivWeb).noquote() << "openWindowByUrlInBrowser" << KivUtils::loggableAddress(QUrl(url));
    view->onOpenWindowByUrlInBrowser(url);
}

void DocumentWebBridge::updateOnlineDocName2(const QString &docName, const QString &uid)
{
    DocumentWebview *view = trustedView("updateOnlineDocName2");
    if (!view)
        return;
    qCInfo(lcKivWeb).noquote() << "updateOnlineDocName2" << docName;
    view->onUpdateOnlineDocName2(docName, uid);
}

void DocumentWebBridge::onlineDocOpenHistoryFile(const QString &fileInfo)
{
    DocumentWebview *view = trustedView("onlineDocOpenHistoryFile");
    if (!view)
        return;
    qCInfo(lcKivWeb).noquote() << "onlineDocOpenHistoryFile" << fileInfo;
    view->onlineDocOpenHistoryFile(fileInfo);
}

void DocumentWebBridge::updateTotalPage(int totalPage)
{
    DocumentWebview *view = trustedView("updateTotalPage");
    if (!view)
        return;
    qCInfo(lcKivWeb).noquote() << "updateTotalPage" << totalPage;
    view->updateTotalPage(totalPage);
}

bool DocumentWebBridge::isNewInputMethod()
{
    return trustedView("isNewInputMethod") != nullptr;
}

QString DocumentWebBridge::fileContent()
{
    return trustedView("fileContent") ? m_fileContent : QString();
}

QString DocumentWebBridge::onlineDocGetIsRoom()
{
    DocumentWebview *view = trustedView("onlineDocGetIsRoom");
    return view ? view->onlineDocGetIsRoom() : QString();
}

QString DocumentWebBridge::onlineDocGetIsLargeScreen()
{
    DocumentWebview *view = trustedView("onlineDocGetIsLargeScreen");
    return view ? view->onlineDocGetIsLargeScreen() : QString();
}

QString DocumentWebBridge::onlineDocGetOpenWay()
{
    DocumentWebview *view = trustedView("onlineDocGetOpenWay");
    return view ? view->onlineDocGetOpenWay() : QString();
}
