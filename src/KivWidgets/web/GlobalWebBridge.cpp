#include "GlobalWebBridge.h"
#include "GlobalWebBridge_p.h"
#include "KivLogging_p.h"

#include "basic/OpenableLink_p.h"

#include "AsyncFuture.h"
#include "CefCookieHelper.h"
#include "CoreEngine.h"
#include "KivMicrophone.h"
#include "KivNetworkConfig.h"
#include "KivNetworkUtil.h"
#include "KivTime.h"
#include "KivUtilsWeb.h"
#include "KivWebSigning.h"
#include "KivWebView.h"
#include "KivWebViewInterface.h"
#include "PageMessage_p.h"
#include "PageScript_p.h"

#include <QDebug>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>
#include <QUuid>

#include <utility>

namespace {

QString signatureAnswer(const QString &signKey, qint64 time)
{
    return compact(
        QJsonObject { { QStringLiteral("signKey"), signKey }, { QStringLiteral("timeStamp"), QString::number(time) } });
}

// The reply script around the JSON that writeJson puts in, wrapped twice as
// runJavaScript would wrap the reply path's catchedJs text again; written at
// once, since replies can be large.
template <typename WriteJson> QString replyScript(WriteJson writeJson)
{
    PageScript script;
    script.appendCatchHead().appendCatchHead().append(QLatin1String("window.widget.onMessage('"));
    writeJson(script);
    return script.append(QLatin1String("')")).appendCatchTail().appendCatchTail().take();
}

void writeData(PageScript &script, const QString &data, bool escape)
{
    script.appendJsonString(data, escape);
}

void writeData(PageScript &script, const QJsonObject &data, bool escape)
{
    script.appendJson(data, escape);
}

// {"type", "cbId", "data"} as the writer writes it, keys sorted, without
// building the object first.
template <typename Data>
QString standardReplyScript(const QString &cbId, const Data &data, const QString &type, bool escape)
{
    return replyScript([&](PageScript &script) {
        script.append(QLatin1String("{\"cbId\":")).appendJsonString(cbId, escape);
        script.append(QLatin1String(",\"data\":"));
        writeData(script, data, escape);
        script.append(QLatin1String(",\"type\":")).appendJsonString(type, escape).append(QLatin1String("}"));
    });
}

} // namespace

GlobalWebBridge::GlobalWebBridge(KivWebViewInterface *view, QObject *parent) : KivWebBridge(view, parent)
{
    connect(KivEngine::CoreEngine::instance(), &KivEngine::CoreEngine::signalClickedUpgradeWindow, this,
        qOverload<int, const QString &, const QString &>(&GlobalWebBridge::onRecvClickedUpgradeWindow));
    if (KivWebView *webView = kivView())
        m_inClassroom = webView->theme() == KivWebView::ThemeClassroom;
}

GlobalWebBridge::~GlobalWebBridge() = default;

void GlobalWebBridge::setInClassroom(bool inClassroom)
{
    if (m_inClassroom == inClassroom)
        return;
    m_inClassroom = inClassroom;
    // The next request makes one on the other channel.
    delete m_microphone;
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
    return PageScript(text.size()).append(text, true).take();
}

// Subclasses such as the web sub-window's bridge serve these four.
void GlobalWebBridge::downloadFilesWithCbk(const QString &, const QString &) { }
void GlobalWebBridge::downloadFiles(const QString &) { }
void GlobalWebBridge::jumpToClass(qulonglong) { }
void GlobalWebBridge::openFileByUrl(const QString &) { }

void GlobalWebBridge::onRecvClickedUpgradeWindow(int clickedResult, const QString &uuid, const QString &requestId)
{
    if (uuid.isEmpty() || uuid != m_upgradeRequestId)
        return;
    const QJsonObject result { { QStringLiteral("clickResult"), QString::number(clickedResult) } };
    const QJsonObject reply = requestId.isEmpty()
        ? result
        : QJsonObject { { kType, QStringLiteral("updateClientVersion") }, { kMsgId, requestId }, { kData, result } };
    runJavaScript(QStringLiteral("window.widget.onMessage('updateClientVersion', %1)").arg(compact(reply)));
}

void GlobalWebBridge::onRecvClickedUpgradeWindow(int clickedResult, const QString &uuid)
{
    onRecvClickedUpgradeWindow(clickedResult, uuid, QString());
}

void GlobalWebBridge::callJsToOpenFile(int pageIndex, int fileIndex)
{
    const QJsonObject message { { kType, QStringLiteral("openFile") },
        { kData,
            QJsonObject { { QStringLiteral("tabIndex"), pageIndex }, { QStringLiteral("fileIndex"), fileIndex } } } };
    runJavaScript(QStringLiteral("window.widget.onMessage(%1)").arg(compact(message)));
}

void GlobalWebBridge::callJsToSwitchTab(const QString &tab)
{
    const QJsonObject message { { kType, QStringLiteral("switchTab") },
        { kData, QJsonObject { { QStringLiteral("tabName"), tab } } } };
    runJavaScript(QStringLiteral("window.widget.onMessage(%1)").arg(compact(message)));
}

void GlobalWebBridge::linkView(const QString &url)
{
    if (!pageTrusted("linkView"))
        return;
    const QUrl address(url.trimmed(), QUrl::StrictMode);
    if (!isOpenableLink(address)) {
        qCWarning(lcKivWeb).noquote() << QStringLiteral(
            "GlobalWebBridge: linkView refused an address with scheme \"%1\"")
                                             .arg(address.scheme().toLower());
        return;
    }
    QDesktopServices::openUrl(address);
}

QString GlobalWebBridge::getSignKey(qulonglong schoolId)
{
    if (!pageTrusted("getSignKey"))
        return QString();
    const qint64 now = KivTime::getSecsSinceEpoch();
    return signatureAnswer(KivNetworkConfig::getSignKey(schoolId, now), now);
}

QString GlobalWebBridge::generateSignKey(const QString &jsonString)
{
    if (!pageTrusted("generateSignKey"))
        return QString();
    const QJsonObject parameters = QJsonDocument::fromJson(jsonString.toUtf8()).object();
    if (parameters.isEmpty())
        return QString();
    const qint64 now = KivTime::getSecsSinceEpoch();
    return signatureAnswer(KivWebSigning::signature(parameters, now, KivWebSigning::signingConstant()), now);
}

QString GlobalWebBridge::generateHeaders(const QString &jsonString)
{
    if (!pageTrusted("generateHeaders"))
        return QString();
    return KivNetworkUtil::generateHeaders(jsonString, QString::number(KivTime::getSecsSinceEpoch()),
        QString::number(KivEngine::CoreEngine::instance()->currentUserId()));
}

void GlobalWebBridge::postMessage(const QString &requestData)
{
    if (!pageTrusted("postMessage"))
        return;
    postMessageImpl(requestData);
}

bool GlobalWebBridge::postMessageImpl(const QString &requestData)
{
    const PageMessage message = PageMessage::read(requestData);
    if (!message.isObject()) {
        qCWarning(lcKivWeb) << "GlobalWebBridge: postMessage ignored a message that is no JSON object";
        return false;
    }
    const QString type = message.type();
    if (type.isEmpty()) {
        qCWarning(lcKivWeb) << "GlobalWebBridge: postMessage ignored a message without a type";
        return false;
    }
    const QString cbId = message.cbId();
    const QString msgId = message.msgId();

    if (type == QLatin1String("test"))
        return true;
    if (type == QLatin1String("updateClientVersion")) {
        requestUpgrade(msgId, message.dataObject());
        return true;
    }
    if (type == QLatin1String("loadFinish")) {
        if (KivWebViewInterface *view = viewInterface())
            view->i_webLoadFinished();
        return true;
    }
    if (type == QLatin1String("getGenerateHeadersV2")) {
        // The body to sign comes as a text; anything else signs as an empty one.
        replySignedHeaders(type, msgId, message.data().toString());
        return true;
    }
    if (type == QLatin1String("basicCapacity_getMicrophoneList")) {
        QJsonArray devices;
        const QMap<QString, QString> list = ensureMicrophoneCreated()->getDeviceList();
        for (auto it = list.cbegin(); it != list.cend(); ++it)
            devices.append(
                QJsonObject { { QStringLiteral("name"), it.value() }, { QStringLiteral("guid"), it.key() } });
        onMessageForPostMessage(QJsonObject { { kType, type }, { kData, devices } });
        return true;
    }
    if (type == QLatin1String("basicCapacity_getCurrentMicrophone")) {
        onMessageForPostMessage(QJsonObject {
            { kType, type }, { kData, currentMicrophone(ensureMicrophoneCreated()->getCurrentDevice()) } });
        return true;
    }
    if (type == QLatin1String("basicCapacity_getCurrentTime")) {
        const QJsonObject now { { QStringLiteral("timestamp"), double(KivTime::getDateTime().toMSecsSinceEpoch()) } };
        onMessageForPostMessage(QJsonObject { { kType, type }, { kData, now } });
        return true;
    }
    if (type == QLatin1String("basicCapacity_saveFile")) {
        saveFileToCloudDisk(message.dataObject());
        return true;
    }
    if (type == QLatin1String("deleteCookieByDomain") || type == QLatin1String("hasCookieByDomain")) {
        replyCookies(type, message.dataObject().value(QStringLiteral("domain")).toString(),
            type == QLatin1String("deleteCookieByDomain"));
        return true;
    }
    if (type == QLatin1String("getSchoolInfo")) {
        forwardToHost(QStringLiteral("getBatchSchoolInfo"), msgId,
            compact(QJsonObject { { QStringLiteral("schoolList"), message.data().toArray() } }), cbId);
        return false;
    }
    forwardToHost(type, msgId, message.dataText(), cbId);
    return false;
}

void GlobalWebBridge::forwardToHost(const QString &type, const QString &msgId, const QString &data, const QString &cbId)
{
    // The cbId goes along: without it the host could not answer the page.
    if (KivWebViewInterface *view = viewInterface())
        emit view->getSignalHelper()->postMessage(type, msgId, data, cbId);
}

void GlobalWebBridge::requestUpgrade(const QString &msgId, const QJsonObject &data)
{
    m_upgradeRequestId = QUuid::createUuid().toString();
    const int method = data.value(QStringLiteral("method")).toVariant().toInt();
    emit KivEngine::CoreEngine::instance()->signalShowUpgrade(nullptr, method == 2, m_upgradeRequestId, msgId);
}

void GlobalWebBridge::replySignedHeaders(const QString &type, const QString &msgId, const QString &body)
{
    const QString server = KivEngine::CoreEngine::instance()->apiServerAddress().toString();
    // Bound to the bridge: once it is gone, the headers go nowhere.
    AsyncFuture::observe(KivNetworkConfig::requestToken(server, false))
        .subscribe(
            this,
            [this, type, msgId, body](const QString &) {
                const qint64 now = KivTime::getSecsSinceEpoch();
                const QString sign = KivNetworkConfig::generateJsonSign(body, now);
                const QJsonObject headers = KivNetworkConfig::getCustomHeader(sign, now, true, false, true);
                onMessageForPostMessage(QJsonObject { { kType, type }, { kMsgId, msgId }, { kData, headers } });
            },
            [] { qCWarning(lcKivWeb) << "GlobalWebBridge: no token for getGenerateHeadersV2"; });
}

int GlobalWebBridge::getMicrophoneChannel() const
{
    return m_inClassroom ? kClassroomMicrophoneChannel : kMicrophoneChannel;
}

KivMicrophone *GlobalWebBridge::ensureMicrophoneCreated()
{
    if (!m_microphone) {
        m_microphone = new KivMicrophone(getMicrophoneChannel(), false, this);
        connect(m_microphone, &KivMicrophone::currentMicChanged, this, &GlobalWebBridge::onCurrentMicChanged,
            Qt::QueuedConnection);
    }
    return m_microphone;
}

QJsonObject GlobalWebBridge::currentMicrophone(const QString &deviceId) const
{
    return QJsonObject { { QStringLiteral("name"), m_microphone ? m_microphone->getCurrentDeviceName() : QString() },
        { QStringLiteral("guid"), deviceId } };
}

void GlobalWebBridge::onCurrentMicChanged(const QString &deviceId)
{
    qCInfo(lcKivWeb).noquote() << "GlobalWebBridge: currentMicChanged" << deviceId;
    if (!m_microphone)
        return;
    onMessageForPostMessage(QJsonObject {
        { kType, QStringLiteral("basicCapacity_getCurrentMicrophone") }, { kData, currentMicrophone(deviceId) } });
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
                self->onMessageForPostMessage(QString(), QJsonObject { { errCode, 0 }, { errMsg, QString() } }, type);
        });
        if (!reached)
            onMessageForPostMessage(QString(), QJsonObject { { errCode, -1 }, { errMsg, noStore } }, type);
        return;
    }
    const bool reached = CefCookieHelper::hasCookiesByDomain(domain,
        [self, type, errCode, errMsg](bool ok, bool has, const QList<CefCookieInfo> &cookies, const QString &message) {
            if (!self)
                return;
            QJsonArray list;
            for (const CefCookieInfo &c : cookies)
                list.append(QJsonObject { { QStringLiteral("name"), c.name }, { QStringLiteral("domain"), c.domain },
                    { QStringLiteral("path"), c.path } });
            self->onMessageForPostMessage(QString(),
                QJsonObject { { errCode, ok ? 0 : -1 }, { errMsg, message }, { QStringLiteral("has"), has },
                    { QStringLiteral("count"), cookies.size() }, { QStringLiteral("cookies"), list } },
                type);
        });
    if (!reached)
        onMessageForPostMessage(QString(),
            QJsonObject { { errCode, -1 }, { errMsg, noStore }, { QStringLiteral("has"), false },
                { QStringLiteral("count"), 0 }, { QStringLiteral("cookies"), QJsonArray() } },
            type);
}

void GlobalWebBridge::onMessageForPostMessage(
    const QString &cbId, const QString &data, const QString &type, bool escape, const QString &logTag)
{
    deliverReply({ standardReplyScript(cbId, data, type, escape), type, logTag });
}

void GlobalWebBridge::onMessageForPostMessage(
    const QString &cbId, const QJsonObject &data, const QString &type, bool escape, const QString &logTag)
{
    deliverReply({ standardReplyScript(cbId, data, type, escape), type, logTag });
}

void GlobalWebBridge::onMessageForPostMessage(const QJsonObject &object)
{
    deliverReply({ replyScript([&](PageScript &script) { script.appendJson(object, true); }), QString(), QString() });
}

void GlobalWebBridge::onMsgRunJs(const QString &json, const QString &logTag)
{
    deliverReply({ replyScript([&](PageScript &script) { script.append(json, false); }), QString(), logTag });
}

void GlobalWebBridge::deliverReply(const PendingReply &reply)
{
    KivWebViewInterface *view = viewInterface();
    if (!view)
        return;
    if (!view->i_isLoadFinished()) {
        // Kept, in order, until the page counts as loaded.
        if (m_pendingReplies.size() >= kMaxPendingReplies) {
            qCWarning(lcKivWeb) << "GlobalWebBridge: too many replies wait for the page to load; the oldest is dropped";
            m_pendingReplies.removeFirst();
        }
        m_pendingReplies.append(reply);
        return;
    }
    const QList<PendingReply> pending = std::exchange(m_pendingReplies, {});
    for (const PendingReply &waiting : pending)
        runReply(waiting);
    runReply(reply);
}

void GlobalWebBridge::dropPendingReplies()
{
    m_pendingReplies.clear();
}

void GlobalWebBridge::runReply(const PendingReply &reply)
{
    // A reply may carry tokens and signatures: its type and size tell enough.
    // The size is that of the script before the second wrapper.
    if (!reply.logTag.isEmpty())
        qCInfo(lcKivWeb).noquote() << QStringLiteral("%1 type:%2 length:%3")
                                          .arg(reply.logTag, reply.type)
                                          .arg(reply.script.size() - PageScript::catchLength());
    runWrappedJavaScript(reply.script);
}

void GlobalWebBridge::commonCallback(const QString &cbKey, const QString &data, bool escape, const QString &logTag)
{
    // The key comes from the page too, so it is always escaped.
    PageScript script;
    script.appendCatchHead().append(QLatin1String("window.kivClientAPI.callback('"));
    script.append(cbKey, true).append(QLatin1String("', '")).append(data, escape).append(QLatin1String("')"));
    const QString wrapped = script.appendCatchTail().take();
    if (!logTag.isEmpty())
        qCInfo(lcKivWeb).noquote() << QStringLiteral("%1 callback:%2 length:%3")
                                          .arg(logTag, cbKey)
                                          .arg(wrapped.size() - PageScript::catchLength());
    runWrappedJavaScript(wrapped);
}
