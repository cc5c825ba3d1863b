#include "DocumentWebview.h"

#include "CloudResourceReload_p.h"
#include "DocumentWebBridge.h"
#include "KivBaseUtils.h"
#include "KivLogging_p.h"

#include <QDebug>

DocumentWebview::DocumentWebview(QWidget *parent) : KivWebView(parent, true, true, false, false, 30)
{
    m_bridge = new DocumentWebBridge(this, this);
    registerObject(m_bridge, QStringLiteral("temBrixApp"));
    webPage()->setUndoEnabled(false);
    connect(webPage(), &QCefWebPage::loadResourceError, this, &DocumentWebview::onLoadResourceError);
}

DocumentWebview::~DocumentWebview() = default;

bool DocumentWebview::loadFinished() const
{
    return m_loaded;
}

void DocumentWebview::setOpenWay(int openWay)
{
    m_openWay = openWay;
}

void DocumentWebview::setIsRoom(bool isRoom)
{
    m_isRoom = isRoom;
}

void DocumentWebview::setUserFileId(quint64 userFileId)
{
    m_userFileId = userFileId;
}

void DocumentWebview::onlineDocLoadFinish()
{
    m_loaded = true;
    emit signalReady();
}

void DocumentWebview::onSyncChangeNotify(bool value)
{
    emit syncChangeNotify(value);
}

void DocumentWebview::onOpenWindowByUrlInBrowser(const QString &url)
{
    emit signalOpenWindowByUrlInBrowser(url);
}

void DocumentWebview::onUpdateOnlineDocName2(const QString &docName, const QString &uid)
{
    emit signalUpdateOnlineDocName(docName, uid);
}

void DocumentWebview::onDownLoadOnlineDocByUrl(const QString &url)
{
    emit signalDownLoadOnlineDocByUrl(url);
}

void DocumentWebview::onlineDocOpenHistoryFile(const QString &fileInfo)
{
    qCInfo(lcKivWeb).noquote() << "fileInfo:----" << fileInfo;
    emit signalOnlineDocOpenHistoryFile(fileInfo);
}

void DocumentWebview::updateTotalPage(int totalPage)
{
    emit signalUpdateTotalPage(totalPage);
}

void DocumentWebview::setAuthority(const QString &authority)
{
    emit m_bridge->nativeSetAuthority(authority);
}

void DocumentWebview::setSyncScroll(bool scroll)
{
    emit m_bridge->nativeSetSyncMode(scroll);
}

void DocumentWebview::onlineDocSetAuthority(const QString &authority)
{
    emit m_bridge->nativeOnlineDocSetAuthority(authority);
}

void DocumentWebview::onLoadResourceError(
    const QString &loadUrl, const QString &resourceUrl, int status, const QString &statusText)
{
    trackCloudResourceReload(
        { m_isRoom, m_userFileId, QStringLiteral("xdoc"), 0 }, loadUrl, resourceUrl, status, statusText);
}

QString DocumentWebview::onlineDocGetIsRoom() const
{
    return m_isRoom ? QStringLiteral("1") : QStringLiteral("0");
}

QString DocumentWebview::onlineDocGetIsLargeScreen() const
{
    return KivBaseUtils::isLargeScreen() ? QStringLiteral("1") : QStringLiteral("0");
}

QString DocumentWebview::onlineDocGetOpenWay() const
{
    return QString::number(m_openWay);
}
