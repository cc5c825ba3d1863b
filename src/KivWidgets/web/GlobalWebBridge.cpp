#include "GlobalWebBridge.h"

#include "CefCookieHelper.h"
#include "KivWebSiblings_p.h"
#include "KivWebView.h"
#include "KivWebViewInterface.h"

#include <QDebug>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QUrl>

namespace {

const QString kType = QStringLiteral("type");
const QString kCbId = QStringLiteral("cbId");
const QString kMsgId = QStringLiteral("msgId");
const QString kData = QStringLiteral("data");

QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

GlobalWebBridge::GlobalWebBridge(KivWebViewInterface *view, QObject *parent)
    : KivWebBridge(view, parent)
{
    if (KivWebView *webView = kivView())
        m_inClassroom = webView->theme() == KivWebView::ThemeClassroom;
}

GlobalWebBridge::~GlobalWebBridge() = default;

void GlobalWebBridge::setInClassroom(bool inClassroom)
{
    m_inClassroom = inClassroom;
}

bool GlobalWebBridge::inClassroom() const
{
    return m_inClassroom;
}

void GlobalWebBridge::setCourseId(const QString &courseId)
{
    m_courseId = courseId;
}

void GlobalWebBridge::setSaveFileName(const QString &fileName)
{
    m_saveFileName = fileName;
}

QString GlobalWebBridge::escapeForScript(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return escaped;
}

void GlobalWebBridge::notServed(const char *method) const
{
    qInfo().noquote() << QStringLiteral("GlobalWebBridge: %1 not served").arg(QLatin1String(method));
}

// Subclasses such as the web sub-window's bridge serve these four.
void GlobalWebBridge::downloadFilesWithCbk(const QString &, const QString &) {}
void GlobalWebBridge::downloadFiles(const QString &) {}
void GlobalWebBridge::jumpToClass(qulonglong) {}
void GlobalWebBridge::openFileByUrl(const QString &) {}

void GlobalWebBridge::getHttpDynamicConfig(const QString &)
{
    notServed("getHttpDynamicConfig");
}

void GlobalWebBridge::onRecvClickedUpgradeWindow(int clickedResult, const QString &uuid, const QString &requestId)
{
    if (uuid.isEmpty() || uuid != m_upgradeRequestId)
        return;
    const QJsonObject result{{QStringLiteral("clickResult"), QString::number(clickedResult)}};
    const QJsonObject reply = requestId.isEmpty()
        ? result
        : QJsonObject{{kType, QStringLiteral("updateClientVersion")}, {kMsgId, requestId}, {kData, result}};
    runJavaScript(QStringLiteral("window.widget.onMessage('updateClientVersion', %1)").arg(compact(reply)));
}

void GlobalWebBridge::onRecvClickedUpgradeWindow(int clickedResult, const QString &uuid)
{
    onRecvClickedUpgradeWindow(clickedResult, uuid, QString());
}

void GlobalWebBridge::callJsToOpenFile(int pageIndex, int fileIndex)
{
    const QJsonObject message{{kType, QStringLiteral("openFile")},
                              {kData, QJsonObject{{QStringLiteral("tabIndex"), pageIndex},
                                                  {QStringLiteral("fileIndex"), fileIndex}}}};
    runJavaScript(QStringLiteral("window.widget.onMessage(%1)").arg(compact(message)));
}

void GlobalWebBridge::callJsToSwitchTab(const QString &tab)
{
    const QJsonObject message{{kType, QStringLiteral("switchTab")},
                              {kData, QJsonObject{{QStringLiteral("tabName"), tab}}}};
    runJavaScript(QStringLiteral("window.widget.onMessage(%1)").arg(compact(message)));
}

void GlobalWebBridge::linkView(const QString &url)
{
    if (!pageTrusted("linkView"))
        return;
    const QUrl address(url.trimmed(), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    const bool openable = address.isValid()
        && (((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !address.host().isEmpty())
            || scheme == QLatin1String("mailto"));
    if (!openable) {
        qWarning().noquote() << QStringLiteral("GlobalWebBridge: linkView refused an address with scheme \"%1\"")
                                    .arg(scheme);
        return;
    }
    QDesktopServices::openUrl(address);
}

qulonglong GlobalWebBridge::serverDate()
{
    notServed("serverDate");
    return 0;
}

QString GlobalWebBridge::clientInfo()
{
    notServed("clientInfo");
    return QString();
}

QString GlobalWebBridge::userInfo()
{
    notServed("userInfo");
    return QString();
}

QString GlobalWebBridge::getSignKey(qulonglong)
{
    notServed("getSignKey");
    return QString();
}

QString GlobalWebBridge::generateSignKey(const QString &)
{
    notServed("generateSignKey");
    return QString();
}

QString GlobalWebBridge::generateHeaders(const QString &)
{
    notServed("generateHeaders");
    return QString();
}

void GlobalWebBridge::cookieSet(const QString &, const QString &)
{
    notServed("cookieSet");
}

QString GlobalWebBridge::cookieGet(const QString &)
{
    notServed("cookieGet");
    return QString();
}

QString GlobalWebBridge::storageGet(const QString &)
{
    notServed("storageGet");
    return QString();
}

void GlobalWebBridge::storageSet(const QString &, const QString &)
{
    notServed("storageSet");
}

bool GlobalWebBridge::storageRemove(const QString &)
{
    notServed("storageRemove");
    return false;
}

void GlobalWebBridge::pageConfirm(const QString &, const QString &)
{
    notServed("pageConfirm");
}

void GlobalWebBridge::pageMessage(const QString &)
{
    notServed("pageMessage");
}

QString GlobalWebBridge::schoolInfo()
{
    notServed("schoolInfo");
    return QString();
}

QString GlobalWebBridge::getSchoolInfoByCourseId(const QString &)
{
    notServed("getSchoolInfoByCourseId");
    return QString();
}

void GlobalWebBridge::getFullSchoolInfo(const QString &)
{
    notServed("getFullSchoolInfo");
}

void GlobalWebBridge::getSchoolSetting(const QString &)
{
    notServed("getSchoolSetting");
}

bool GlobalWebBridge::getEnabledTeenModeConfig(int)
{
    notServed("getEnabledTeenModeConfig");
    return false;
}

QVariant GlobalWebBridge::decodeWebData(const QString &, const QVariant &)
{
    notServed("decodeWebData");
    return QVariant();
}

QVariant GlobalWebBridge::decodeWebDataFeatures(const QString &, const QVariant &)
{
    notServed("decodeWebDataFeatures");
    return QVariant();
}

QVariant GlobalWebBridge::getGrayscaleData(const QString &, const QVariant &)
{
    notServed("getGrayscaleData");
    return QVariant();
}

QVariant GlobalWebBridge::decodeBgCfg(const QString &, const QVariant &)
{
    notServed("decodeBgCfg");
    return QVariant();
}

void GlobalWebBridge::getBackDoorSettings(const QString &)
{
    notServed("getBackDoorSettings");
}

void GlobalWebBridge::getFullCourseInfo(const QString &)
{
    notServed("getFullCourseInfo");
}

void GlobalWebBridge::download(const QString &, const QString &)
{
    notServed("download");
}

void GlobalWebBridge::writeToClipboard(const QString &)
{
    notServed("writeToClipboard");
}

void GlobalWebBridge::writeBase64ToLocal(const QString &)
{
    notServed("writeBase64ToLocal");
}

void GlobalWebBridge::insertBase64ToClassroom(const QString &)
{
    notServed("insertBase64ToClassroom");
}

void GlobalWebBridge::weblog(const QString &, const QString &)
{
    notServed("weblog");
}

int GlobalWebBridge::getRoomUserType()
{
    notServed("getRoomUserType");
    return 0;
}

void GlobalWebBridge::openServerNumberWindow()
{
    notServed("openServerNumberWindow");
}

QString GlobalWebBridge::whetherServiceAccountGuide()
{
    notServed("whetherServiceAccountGuide");
    return QString();
}

void GlobalWebBridge::resetServiceAccountGuide()
{
    notServed("resetServiceAccountGuide");
}

void GlobalWebBridge::followServiceAccount()
{
    notServed("followServiceAccount");
}

void GlobalWebBridge::enableVideoFullScreen(const QString &)
{
    notServed("enableVideoFullScreen");
}

QVariant GlobalWebBridge::getFunctionGrayscaleData(const QString &, const QString &, const QString &)
{
    notServed("getFunctionGrayscaleData");
    return QVariant();
}

QVariant GlobalWebBridge::getFunctionConfigData(const QString &)
{
    notServed("getFunctionConfigData");
    return QVariant();
}

void GlobalWebBridge::shareSingleFileToChatWithFileId(const QString &)
{
    notServed("shareSingleFileToChatWithFileId");
}

void GlobalWebBridge::postMessage(const QString &requestData)
{
    if (!pageTrusted("postMessage"))
        return;
    postMessageImpl(requestData);
}

QString GlobalWebBridge::getSomeClusterInfo(const QString &)
{
    notServed("getSomeClusterInfo");
    return QString();
}

bool GlobalWebBridge::postMessageImpl(const QString &requestData)
{
    const QJsonDocument document = QJsonDocument::fromJson(requestData.toUtf8());
    const QJsonObject envelope = document.isObject() ? document.object() : QJsonObject();
    QString type = envelope.value(kType).toVariant().toString();
    const QString msgId = envelope.value(kMsgId).toVariant().toString();
    QJsonObject data = envelope.value(kData).toObject();

    if (type == QLatin1String("test"))
        return true;
    if (type == QLatin1String("loadFinish")) {
        if (KivWebViewInterface *view = viewInterface())
            view->i_webLoadFinished();
        return true;
    }
    if (type == QLatin1String("basicCapacity_getCurrentTime")) {
        const QJsonObject now{{QStringLiteral("timestamp"), double(KivWebSiblings::currentMSecsSinceEpoch())}};
        onMessageForPostMessage(QJsonObject{{kType, type}, {kData, now}});
        return true;
    }
    if (type == QLatin1String("deleteCookieByDomain") || type == QLatin1String("hasCookieByDomain")) {
        replyCookies(type, data.value(QStringLiteral("domain")).toString(),
                     type == QLatin1String("deleteCookieByDomain"));
        return true;
    }
    if (type == QLatin1String("getSchoolInfo")) {
        type = QStringLiteral("getBatchSchoolInfo");
        data = QJsonObject{{QStringLiteral("schoolList"), envelope.value(kData).toArray()}};
    }
    forwardToHost(type, msgId, data);
    return false;
}

void GlobalWebBridge::forwardToHost(const QString &type, const QString &msgId, const QJsonObject &data)
{
    if (KivWebViewInterface *view = viewInterface())
        emit view->getSignalHelper()->postMessage(type, msgId, compact(data));
}

void GlobalWebBridge::replyCookies(const QString &type, const QString &domain, bool deleting)
{
    const QString noStore = QStringLiteral("Failed to get cookie manager");
    const QString errCode = QStringLiteral("errCode");
    const QString errMsg = QStringLiteral("errMsg");
    QPointer<GlobalWebBridge> self(this);
    if (deleting) {
        const bool reached = CefCookieHelper::deleteCookiesByDomain(domain, [self, type, errCode, errMsg] {
            if (self)
                self->onMessageForPostMessage(QString(), QJsonObject{{errCode, 0}, {errMsg, QString()}}, type);
        });
        if (!reached)
            onMessageForPostMessage(QString(), QJsonObject{{errCode, -1}, {errMsg, noStore}}, type);
        return;
    }
    const bool reached = CefCookieHelper::hasCookiesByDomain(
        domain, [self, type, errCode, errMsg](bool ok, bool has, const QList<CefCookieInfo> &cookies,
                                              const QString &message) {
            if (!self)
                return;
            QJsonArray list;
            for (const CefCookieInfo &c : cookies)
                list.append(QJsonObject{{QStringLiteral("name"), c.name},
                                        {QStringLiteral("domain"), c.domain},
                                        {QStringLiteral("path"), c.path}});
            self->onMessageForPostMessage(QString(),
                                          QJsonObject{{errCode, ok ? 0 : -1},
                                                      {errMsg, message},
                                                      {QStringLiteral("has"), has},
                                                      {QStringLiteral("count"), cookies.size()},
                                                      {QStringLiteral("cookies"), list}},
                                          type);
        });
    if (!reached)
        onMessageForPostMessage(QString(),
                                QJsonObject{{errCode, -1},
                                            {errMsg, noStore},
                                            {QStringLiteral("has"), false},
                                            {QStringLiteral("count"), 0},
                                            {QStringLiteral("cookies"), QJsonArray()}},
                                type);
}

void GlobalWebBridge::onMessageForPostMessage(const QString &cbId, const QString &data, const QString &type,
                                              bool escape, const QString &logTag)
{
    sendStandardReply(cbId, data, type, escape, logTag);
}

void GlobalWebBridge::onMessageForPostMessage(const QString &cbId, const QJsonObject &data, const QString &type,
                                              bool escape, const QString &logTag)
{
    sendStandardReply(cbId, data, type, escape, logTag);
}

void GlobalWebBridge::sendStandardReply(const QString &cbId, const QJsonValue &data, const QString &type, bool escape,
                                        const QString &logTag)
{
    const QString json = compact(QJsonObject{{kType, type}, {kCbId, cbId}, {kData, data}});
    onMsgRunJs(escape ? escapeForScript(json) : json, logTag);
}

void GlobalWebBridge::onMessageForPostMessage(const QJsonObject &object)
{
    onMsgRunJs(escapeForScript(compact(object)), QString());
}

void GlobalWebBridge::onMsgRunJs(const QString &json, const QString &logTag)
{
    KivWebViewInterface *view = viewInterface();
    // Replies to a page that does not count as loaded yet are dropped, not queued.
    if (!view || !view->i_isLoadFinished())
        return;
    const QString script = KivWebSiblings::catchedJs(QStringLiteral("window.widget.onMessage('%1')").arg(json));
    if (!logTag.isEmpty())
        qInfo().noquote() << logTag + QLatin1Char(' ') + script;
    runJavaScript(script);
}

void GlobalWebBridge::commonCallback(const QString &cbKey, const QString &data, bool escape, const QString &logTag)
{
    // The key comes from the page too, so it is always escaped.
    const QString script = QStringLiteral("window.kivClientAPI.callback('%1', '%2')")
                               .arg(escapeForScript(cbKey), escape ? escapeForScript(data) : data);
    if (!logTag.isEmpty())
        qInfo().noquote() << logTag + QLatin1Char(' ') + script;
    runJavaScript(script);
}
