#include "KivTestUtils.h"
#include "KivWebTestEnv.h"
#include "MessageCapture.h"
#include "web/BrowserPopupWebBridge.h"
#include "web/GlobalWebBridge.h"
#include "web/KivBrowserFactory.h"
#include "web/KivWebOriginPolicy.h"
#include "web/KivWebSigning.h"
#include "web/KivWebView.h"

#include "CefCookieHelper.h"
#include "CoreEngine.h"
#include "FileTransferState.h"
#include "KivLbServerInfo.h"
#include "KivMenuEx.h"
#include "KivMicrophone.h"
#include "KivNetworkConfig.h"
#include "KivSettings.h"
#include "KivTouch.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QNetworkCookie>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>
#include <QtTest>

namespace {

const QUrl kPageUrl(QStringLiteral("qrc:/kivtest/web/page.html"));

// A page as the client's pages are written: it talks to "widget", and
// reports everything it receives back through postMessage as {"type":"seen"}.
// Until the channel is up it keeps what arrives and sends it later.
QString testPage(const QString &afterConnect = QString())
{
    return QStringLiteral("<html><head><script src='qrc:///qtwebchannel/qwebchannel.js'></script><script>"
                          "var seen = [];"
                          "var w = null;"
                          "var answerRefresh = false;"
                          "function flush() {"
                          "  if (!w) return;"
                          "  while (seen.length)"
                          "    w.postMessage(JSON.stringify({type: 'seen', msgId: 'm', data: {text: seen.shift()}}));"
                          "}"
                          "function keep(text) { seen.push(text); flush(); }"
                          "window.widget = { onMessage: function (s) { keep(s); } };"
                          "window.kivClientAPI = { callback: function (key, data) {"
                          "  keep('callback:' + key);"
                          "  if (key === 'refreshPage' && answerRefresh) w.refreshPageRecieved();"
                          "} };"
                          "new QWebChannel(qt.webChannelTransport, function (c) {"
                          "  w = c.objects.widget;"
                          "  w.onMessage = window.widget.onMessage;"
                          "  window.widget = w;"
                          "  w.callJs.connect(function (f, p) { keep('callJs:' + f + ':' + p); });"
                          "  %1"
                          "  w.postMessage(JSON.stringify({type: 'ready'}));"
                          "  flush();"
                          "});"
                          "</script></head><body>page</body></html>")
        .arg(afterConnect);
}

// Collects what the view hands to the host.
class HostSide : public QObject
{
public:
    explicit HostSide(KivWebView *view)
    {
        connect(
            view, &KivWebView::postMessage, this, [this](const QString &type, const QString &, const QString &data) {
                if (type == QLatin1String("ready"))
                    ++ready;
                else if (type == QLatin1String("seen"))
                    seen.append(
                        QJsonDocument::fromJson(data.toUtf8()).object().value(QStringLiteral("text")).toString());
                else
                    others.append(type);
            });
    }

    template <typename Condition> bool waitFor(Condition condition, int timeoutMs = 8000)
    {
        return KivTest::waitUntil(condition, timeoutMs);
    }

    bool waitReady(int count = 1)
    {
        return waitFor([this, count] { return ready >= count; });
    }

    int ready = 0;
    QStringList seen;
    QStringList others;
};

bool loadPage(KivWebView &view, const QString &html = testPage(), const QUrl &url = kPageUrl)
{
    return KivTest::loadAndWait(&view, url, html);
}

} // namespace

class UrlSink : public QObject
{
    Q_OBJECT

public slots:
    void open(const QUrl &url) { opened.append(url); }

public:
    QList<QUrl> opened;
};

class TestKivWebView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pageCallsWidgetAndSeesTheReply();
    void textSurvivesTheWayIntoThePage();
    void alwaysLoadedViewAnswersAtOnce();
    void loadFinishNeedsBothSides_data();
    void loadFinishNeedsBothSides();
    void loadFinishRepeatsOnNextRenderContext();
    void refreshHandshake_data();
    void refreshHandshake();
    void secondBridgeReachesPageThroughWidget();
    void pageLoadFinishedFromPage();
    void loadLineLeavesOutTheQuery();
    void loadDataWaitsForThePage();
    void cookieMessagesAreAnswered();
    void cookiesOfTheStore();
    void pageMessagesOnARealPage();
    void untrustedOriginGetsNoAnswer_data();
    void untrustedOriginGetsNoAnswer();
    void hostsKnownAfterTheViewWasMade();
    void linkViewOpensOnlyWebAddresses_data();
    void linkViewOpensOnlyWebAddresses();
    void themeAndFactory();
    void captionWindowNames();
    void pageCannotDeleteTheBridge();
    void webEditFocusReachesTheTouchKeyboard();
    void gestureScrollFromAnotherThread();
    void captionStripClicksReachThePage();
    void contextMenuIsTheClientsMenu();
    void downloadGoesThroughTheSaveDialog_data();
    void downloadGoesThroughTheSaveDialog();
};

// Records the mouse events that reach a widget.
class MouseRecorder : public QObject
{
public:
    QList<QEvent::Type> types;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type t = event->type();
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseMove
            || t == QEvent::MouseButtonDblClick)
            types.append(t);
        return false;
    }
};

void TestKivWebView::init()
{
    KivEngine::CoreEngine::instance()->setServerAddresses(QUrl(), QUrl(), QUrl());
    KivLbServerInfo::setDomainUrlByLbServer(QUrl());
    KivSettings::instance()->setSetting(KivWebOriginPolicy::kAllowListSettingKey, QVariant());
}

void TestKivWebView::pageCallsWidgetAndSeesTheReply()
{
    KivWebView view;
    HostSide host(&view);
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    QVERIFY(loadPage(
        view, testPage(QStringLiteral("w.postMessage(JSON.stringify({type: 'basicCapacity_getCurrentTime'}));"))));
    QVERIFY(host.waitFor([&] { return !host.seen.isEmpty(); }));
    const QJsonObject reply = QJsonDocument::fromJson(host.seen.constFirst().toUtf8()).object();
    QCOMPARE(reply.value(QStringLiteral("type")).toString(), QStringLiteral("basicCapacity_getCurrentTime"));
    const qint64 stamp
        = qint64(reply.value(QStringLiteral("data")).toObject().value(QStringLiteral("timestamp")).toDouble());
    QVERIFY(stamp >= before && stamp <= QDateTime::currentMSecsSinceEpoch());
    // A served type does not reach the host.
    QVERIFY(host.others.isEmpty());
}

void TestKivWebView::textSurvivesTheWayIntoThePage()
{
    KivWebView view;
    HostSide host(&view);
    QVERIFY(loadPage(view));
    QVERIFY(host.waitReady());
    const QString text = QStringLiteral("it's a \\ back\\\\slash,\na new line, \"quotes\", </script> and ")
        + QString::fromUcs4(U"\U0001F600");
    view.onMessageForPostMessage(QStringLiteral("cb'1"), text, QStringLiteral("echo"));
    QVERIFY(host.waitFor([&] { return !host.seen.isEmpty(); }));
    const QJsonObject reply = QJsonDocument::fromJson(host.seen.constFirst().toUtf8()).object();
    QCOMPARE(reply.value(QStringLiteral("data")).toString(), text);
    QCOMPARE(reply.value(QStringLiteral("cbId")).toString(), QStringLiteral("cb'1"));
}

void TestKivWebView::alwaysLoadedViewAnswersAtOnce()
{
    KivWebView view;
    QVERIFY(view.isLoadFinish());
    HostSide host(&view);
    QVERIFY(loadPage(view));
    QVERIFY(host.waitReady());
    view.onMessageForPostMessage(QString(), QStringLiteral("now"), QStringLiteral("t"));
    QVERIFY(host.waitFor(
        [&] { return host.seen.contains(QStringLiteral("{\"cbId\":\"\",\"data\":\"now\",\"type\":\"t\"}")); }));
}

void TestKivWebView::loadFinishNeedsBothSides_data()
{
    QTest::addColumn<bool>("nativeFirst");
    QTest::newRow("page first") << false;
    QTest::newRow("native first") << true;
}

void TestKivWebView::loadFinishNeedsBothSides()
{
    QFETCH(bool, nativeFirst);
    const QString notice = QStringLiteral("{\"type\":\"loadFinish\"}");

    KivWebView view(nullptr, true, false);
    QVERIFY(!view.isLoadFinish());
    HostSide host(&view);
    QVERIFY(loadPage(view));
    QVERIFY(host.waitReady());
    // Not loaded yet: the host's reply and the one to the page's own request wait.
    view.onMessageForPostMessage(QString(), QStringLiteral("early"), QStringLiteral("t"));
    view.webPage()->runJavaScript(
        QStringLiteral("w.postMessage(JSON.stringify({type: 'basicCapacity_getCurrentMicrophone'}));"));
    const QString early = QStringLiteral("{\"cbId\":\"\",\"data\":\"early\",\"type\":\"t\"}");
    const QString microphone
        = QStringLiteral("{\"data\":{\"guid\":\"\",\"name\":\"\"},\"type\":\"basicCapacity_getCurrentMicrophone\"}");

    QSignalSpy webLoaded(&view, &KivWebView::signalWebLoadFinished);
    if (nativeFirst) {
        view.nativeLoadFinish();
        QVERIFY(!view.isLoadFinish());
    }
    view.webPage()->runJavaScript(QStringLiteral("w.postMessage(JSON.stringify({type: 'loadFinish'}));"));
    QVERIFY(KivTest::waitForSignal(&view, &KivWebView::signalWebLoadFinished));
    QCOMPARE(view.isLoadFinish(), nativeFirst);
    if (!nativeFirst) {
        KivTest::spinEventLoop(50);
        QVERIFY(host.seen.isEmpty());
        view.nativeLoadFinish();
    }
    QVERIFY(view.isLoadFinish());
    QVERIFY(host.waitFor([&] { return host.seen.contains(notice); }));
    // Kept replies arrive in the order they were made, then the notice.
    QCOMPARE(host.seen, (QStringList { early, microphone, notice }));
}

void TestKivWebView::loadFinishRepeatsOnNextRenderContext()
{
    KivWebView view(nullptr, true, false);
    HostSide host(&view);
    QVERIFY(loadPage(view, testPage(QStringLiteral("w.postMessage(JSON.stringify({type: 'loadFinish'}));"))));
    view.nativeLoadFinish();
    QVERIFY(host.waitFor([&] { return host.seen.contains(QStringLiteral("{\"type\":\"loadFinish\"}")); }));

    MessageCapture capture;
    QVERIFY(loadPage(view, testPage()));
    QVERIFY(host.waitFor([&] { return capture.contains(QtInfoMsg, QStringLiteral("loadFinish")); }));
    QVERIFY(view.isLoadFinish());
}

void TestKivWebView::refreshHandshake_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("answered") << true;
    QTest::newRow("unanswered") << false;
}

void TestKivWebView::refreshHandshake()
{
    QFETCH(bool, answer);
    KivWebView view;
    HostSide host(&view);
    QVERIFY(loadPage(view, testPage(answer ? QStringLiteral("answerRefresh = true;") : QString())));
    QVERIFY(host.waitReady());
    view.pageLoadFinished();
    QVERIFY(view.isLoadedFinished());

    QSignalSpy reloads(view.webPage(), &QCefWebPage::loadStarted);
    view.tellWebToRefreshPage();
    QVERIFY(!view.isLoadedFinished());
    QVERIFY(host.waitFor([&] { return host.seen.contains(QStringLiteral("callback:refreshPage")); }));
    // Well before the 1000 ms are up nothing has been reloaded either way.
    QCOMPARE(reloads.count(), 0);
    KivTest::spinEventLoop(KivWebView::kReloadTimeoutMs + 500);
    QCOMPARE(reloads.count(), answer ? 0 : 1);
}

void TestKivWebView::loadLineLeavesOutTheQuery()
{
    KivWebView view;
    QUrl url = kPageUrl;
    url.setQuery(QStringLiteral("token=s3cr3t"));
    QVERIFY(loadPage(view, testPage(), url));
    MessageCapture capture;
    view.pageLoadFinished();
    const QString expected = kPageUrl.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    QVERIFY(capture.containsPart(QtInfoMsg, QStringLiteral("--------------- %1   id:").arg(expected)));
    QVERIFY(!capture.containsPart(QtInfoMsg, QStringLiteral("s3cr3t")));
}

void TestKivWebView::secondBridgeReachesPageThroughWidget()
{
    KivWebView view;
    HostSide host(&view);
    BrowserPopupWebBridge other(&view, &view);
    view.registerObject(&other, QStringLiteral("myBrowserPopupWidget"));
    QVERIFY(loadPage(view));
    QVERIFY(host.waitReady());
    emit other.callJs(QStringLiteral("openCourse"), QStringLiteral("[1,2]"));
    QVERIFY(host.waitFor([&] { return host.seen.contains(QStringLiteral("callJs:openCourse:[1,2]")); }));
    view.deregisterObject(&other);
}

void TestKivWebView::pageLoadFinishedFromPage()
{
    KivWebView view;
    MessageCapture capture;
    QVERIFY(loadPage(view, testPage(QStringLiteral("w.pageLoadFinished();"))));
    QVERIFY(view.isLoadedFinished() || KivTest::waitForSignal(&view, &KivWebView::signalPageLoadFinished));
    QVERIFY(capture.containsPart(QtInfoMsg, QStringLiteral("--------------- %1   id:").arg(kPageUrl.toString())));
}

void TestKivWebView::loadDataWaitsForThePage()
{
    KivWebView view;
    HostSide host(&view);
    view.loadFileFromUrl(QStringLiteral("https://files.test/a"));
    view.loadFileFromUrl(QStringLiteral("https://files.test/b"));
    QVERIFY(loadPage(view, testPage(QStringLiteral("w.postMessage(JSON.stringify({type: 'loadFinish'}));"))));
    const QString b = QStringLiteral(
        "{\"cbId\":\"\",\"data\":{\"downloadUrl\":\"https://files.test/b\"},\"type\":\"basicCapacity_loadData\"}");
    QVERIFY(host.waitFor([&] { return host.seen.contains(b); }));
    QVERIFY(!host.seen.join(QString()).contains(QLatin1String("files.test/a")));
    view.resetZpkxPending();
    view.loadFileFromUrl(QStringLiteral("https://files.test/c"));
    KivTest::spinEventLoop(100);
    QVERIFY(!host.seen.join(QString()).contains(QLatin1String("files.test/c")));
}

void TestKivWebView::cookieMessagesAreAnswered()
{
    KivWebView view;
    HostSide host(&view);
    QVERIFY(loadPage(view,
        testPage(QStringLiteral(
            "w.postMessage(JSON.stringify({type: 'hasCookieByDomain', data: {domain: 'none.test'}}));"))));
    QVERIFY(host.waitFor([&] { return !host.seen.isEmpty(); }));
    const QJsonObject reply = QJsonDocument::fromJson(host.seen.constFirst().toUtf8()).object();
    QCOMPARE(reply.value(QStringLiteral("type")).toString(), QStringLiteral("hasCookieByDomain"));
    const QJsonObject data = reply.value(QStringLiteral("data")).toObject();
    QCOMPARE(data.value(QStringLiteral("errCode")).toInt(-2), 0);
    QCOMPARE(data.value(QStringLiteral("has")).toBool(true), false);
    QCOMPARE(data.value(QStringLiteral("count")).toInt(-1), 0);
}

void TestKivWebView::cookiesOfTheStore()
{
    QWebEngineCookieStore *store = QCefWebPage::defaultProfile()->cookieStore();
    QNetworkCookie cookie(QByteArrayLiteral("session"), QByteArrayLiteral("v"));
    cookie.setDomain(QStringLiteral(".cookies.test"));
    cookie.setPath(QStringLiteral("/"));
    store->setCookie(cookie, QUrl(QStringLiteral("https://www.cookies.test/")));

    KivWebView view;
    HostSide host(&view);
    QVERIFY(loadPage(view));
    QVERIFY(host.waitReady());
    auto ask = [&](const QString &type) {
        host.seen.clear();
        view.webPage()->runJavaScript(
            QStringLiteral("w.postMessage(JSON.stringify({type: '%1', data: {domain: 'cookies.test'}}));").arg(type));
        if (!host.waitFor([&] { return !host.seen.isEmpty(); }))
            return QJsonObject();
        return QJsonDocument::fromJson(host.seen.constFirst().toUtf8()).object();
    };
    // The store reports what it holds a little later; ask until it has.
    QJsonObject data;
    QVERIFY(host.waitFor([&] {
        data = ask(QStringLiteral("hasCookieByDomain")).value(QStringLiteral("data")).toObject();
        return data.value(QStringLiteral("has")).toBool();
    }));
    QCOMPARE(data.value(QStringLiteral("errCode")).toInt(-2), 0);
    QCOMPARE(data.value(QStringLiteral("count")).toInt(), 1);
    QCOMPARE(data.value(QStringLiteral("cookies")).toArray().at(0).toObject(),
        (QJsonObject { { QStringLiteral("name"), QStringLiteral("session") },
            { QStringLiteral("domain"), QStringLiteral(".cookies.test") },
            { QStringLiteral("path"), QStringLiteral("/") } }));

    const QJsonObject deleted = ask(QStringLiteral("deleteCookieByDomain"));
    QCOMPARE(deleted.value(QStringLiteral("type")).toString(), QStringLiteral("deleteCookieByDomain"));
    QCOMPARE(deleted.value(QStringLiteral("data")).toObject(),
        (QJsonObject { { QStringLiteral("errCode"), 0 }, { QStringLiteral("errMsg"), QString() } }));
    QVERIFY(host.waitFor([&] {
        return !ask(QStringLiteral("hasCookieByDomain"))
                    .value(QStringLiteral("data"))
                    .toObject()
                    .value(QStringLiteral("has"))
                    .toBool(true);
    }));

    // A store that cannot be reached is reported, not waited for.
    CefCookieHelper::setCookieStoreAvailable(false);
    const QJsonObject unreachable = ask(QStringLiteral("hasCookieByDomain")).value(QStringLiteral("data")).toObject();
    CefCookieHelper::setCookieStoreAvailable(true);
    QCOMPARE(unreachable.value(QStringLiteral("errCode")).toInt(), -1);
    QCOMPARE(unreachable.value(QStringLiteral("errMsg")).toString(), QStringLiteral("Failed to get cookie manager"));
}

void TestKivWebView::pageMessagesOnARealPage()
{
    KivMicrophoneSource::instance()->setDevices({ { QStringLiteral("{g-1}"), QStringLiteral("Ann's \\ mic") } });
    KivMicrophoneSource::instance()->setCurrentDevice(QStringLiteral("{g-1}"));
    KivNetworkConfig::setToken(QStringLiteral("token"));
    KivWebView view;
    HostSide host(&view);
    QList<QStringList> forwarded;
    connect(&view, &KivWebView::postMessage, this,
        [&](const QString &type, const QString &id, const QString &data, const QString &cbId) {
            if (type == QLatin1String("openClass") || type == QLatin1String("getBatchSchoolInfo"))
                forwarded.append({ type, id, data, cbId });
        });
    MessageCapture capture;
    const QString requests = QStringLiteral(
        "w.postMessage('{oops');"
        "w.postMessage(JSON.stringify({cbId: 'x'}));"
        "w.postMessage(JSON.stringify({type: 'openClass', cbId: 'c1', msgId: 7, data: {a: \"it's\"}}));"
        "w.postMessage(JSON.stringify({type: 'getSchoolInfo', msgId: 'm', data: [1, 2]}));"
        "w.postMessage(JSON.stringify({type: 'basicCapacity_getMicrophoneList'}));"
        "w.postMessage(JSON.stringify({type: 'basicCapacity_saveFile', cbId: 'c2'}));"
        "w.postMessage(JSON.stringify({type: 'getGenerateHeadersV2', msgId: 7, data: 'body'}));"
        "w.generateSignKey(JSON.stringify({b: '2', a: '1'}), function (a) { keep('sign:' + a); });");
    QVERIFY(loadPage(view, testPage(requests)));
    QVERIFY(host.waitFor([&] { return host.seen.size() >= 3 && forwarded.size() >= 2; }));
    QCOMPARE(forwarded.at(0),
        (QStringList { QStringLiteral("openClass"), QStringLiteral("7"), QStringLiteral("{\"a\":\"it's\"}"),
            QStringLiteral("c1") }));
    QCOMPARE(forwarded.at(1),
        (QStringList { QStringLiteral("getBatchSchoolInfo"), QStringLiteral("m"),
            QStringLiteral("{\"schoolList\":[1,2]}"), QString() }));
    QVERIFY(capture.contains(
        QtWarningMsg, QStringLiteral("GlobalWebBridge: postMessage ignored a message that is no JSON object")));
    QVERIFY(capture.contains(
        QtWarningMsg, QStringLiteral("GlobalWebBridge: postMessage ignored a message without a type")));

    QVERIFY(host.waitFor([&] { return host.seen.size() >= 4; }));
    QHash<QString, QJsonObject> replies;
    for (const QString &text : qAsConst(host.seen)) {
        if (text.startsWith(QLatin1String("sign:"))) {
            const QJsonObject answer = QJsonDocument::fromJson(text.mid(5).toUtf8()).object();
            QCOMPARE(answer.value(QStringLiteral("signKey")).toString(),
                KivWebSigning::signature(QJsonObject { { QStringLiteral("a"), QStringLiteral("1") },
                                             { QStringLiteral("b"), QStringLiteral("2") } },
                    answer.value(QStringLiteral("timeStamp")).toString().toLongLong(),
                    KivWebSigning::signingConstant()));
            continue;
        }
        const QJsonObject reply = QJsonDocument::fromJson(text.toUtf8()).object();
        replies.insert(reply.value(QStringLiteral("type")).toString(), reply);
    }
    QCOMPARE(replies.value(QStringLiteral("basicCapacity_getMicrophoneList")).value(QStringLiteral("data")).toArray(),
        (QJsonArray { QJsonObject { { QStringLiteral("name"), QStringLiteral("Ann's \\ mic") },
            { QStringLiteral("guid"), QStringLiteral("{g-1}") } } }));
    QCOMPARE(replies.value(QStringLiteral("basicCapacity_saveFile")),
        (QJsonObject { { QStringLiteral("type"), QStringLiteral("basicCapacity_saveFile") },
            { QStringLiteral("cbId"), QString() },
            { QStringLiteral("data"),
                QJsonObject { { QStringLiteral("code"), -1 },
                    { QStringLiteral("message"), QStringLiteral("fileSuffix is empty") } } } }));
    const QJsonObject headers = replies.value(QStringLiteral("getGenerateHeadersV2"));
    QCOMPARE(headers.value(QStringLiteral("msgId")).toString(), QStringLiteral("7"));
    const QJsonObject data = headers.value(QStringLiteral("data")).toObject();
    const qint64 time = data.value(QStringLiteral("X-Kiv-Timestamp")).toString().toLongLong();
    QCOMPARE(data.value(QStringLiteral("X-Kiv-Sign")).toString(),
        KivNetworkConfig::generateJsonSign(QStringLiteral("body"), time));
    KivNetworkConfig::setToken(QString());
}

void TestKivWebView::untrustedOriginGetsNoAnswer_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("trusted");
    QTest::newRow("service host") << QUrl(QStringLiteral("https://api.class.test/page.html")) << true;
    QTest::newRow("from the setting") << QUrl(QStringLiteral("https://extra.class.test/page.html")) << true;
    QTest::newRow("other site") << QUrl(QStringLiteral("https://elsewhere.test/page.html")) << false;
    QTest::newRow("service host over http") << QUrl(QStringLiteral("http://api.class.test/page.html")) << false;
}

void TestKivWebView::untrustedOriginGetsNoAnswer()
{
    QFETCH(QUrl, url);
    QFETCH(bool, trusted);
    KivEngine::CoreEngine::instance()->setServerAddresses(
        QUrl(QStringLiteral("https://api.class.test")), QUrl(), QUrl());
    KivSettings::instance()->setSetting(
        KivWebOriginPolicy::kAllowListSettingKey, QStringList { QStringLiteral("https://extra.class.test") });

    KivWebView view;
    HostSide host(&view);
    MessageCapture capture;
    // The page says in its title whether it reached the channel; the test
    // page's own script then talks to "widget" when it can.
    QVERIFY(loadPage(view,
        QStringLiteral("<script>document.title = typeof (window.qt && qt.webChannelTransport);</script>") + testPage(),
        url));
    if (view.webPage()->title().isEmpty())
        KivTest::waitForSignal(&view, &KivWebView::titleChanged, 2000);
    QCOMPARE(view.webPage()->title(), trusted ? QStringLiteral("object") : QStringLiteral("undefined"));
    QCOMPARE(view.isTrustedPage(), trusted);
    if (trusted) {
        QVERIFY(host.waitReady());
        return;
    }
    // Even a call that reached the bridge, and a reply meant for the page, go nowhere.
    view.globalBridge()->postMessage(QStringLiteral("{\"type\":\"openClass\"}"));
    view.onMessageForPostMessage(QString(), QStringLiteral("x"), QStringLiteral("t"));
    KivTest::spinEventLoop(200);
    QCOMPARE(host.ready, 0);
    QVERIFY(host.seen.isEmpty());
    QVERIFY(host.others.isEmpty());
    QVERIFY(
        capture.containsPart(QtWarningMsg, QStringLiteral("GlobalWebBridge: refused postMessage for untrusted page")));
}

void TestKivWebView::hostsKnownAfterTheViewWasMade()
{
    KivWebView view;
    HostSide host(&view);
    KivEngine::CoreEngine::instance()->setServerAddresses(
        QUrl(QStringLiteral("https://api.class.test")), QUrl(), QUrl());
    // Loaded through the page, not the view: the allow list still follows.
    view.webPage()->load(QUrl(QStringLiteral("https://api.class.test/late.html")), testPage());
    QVERIFY(host.waitReady());
}

void TestKivWebView::linkViewOpensOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << QStringLiteral("https://www.example.com/a?b=1") << true;
    QTest::newRow("http") << QStringLiteral("http://www.example.com/") << true;
    QTest::newRow("mailto") << QStringLiteral("mailto:help@example.com") << true;
    QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
    QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << false;
    QTest::newRow("relative") << QStringLiteral("/etc/passwd") << false;
    QTest::newRow("host-less https") << QStringLiteral("https:///etc/passwd") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestKivWebView::linkViewOpensOnlyWebAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, opened);
    UrlSink sink;
    const QStringList schemes { QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"),
        QStringLiteral("file"), QStringLiteral("javascript") };
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &sink, "open");

    KivWebView view;
    QVERIFY(loadPage(view, QStringLiteral("<p>x</p>")));
    MessageCapture capture;
    view.globalBridge()->linkView(address);
    QCOMPARE(sink.opened.size(), opened ? 1 : 0);
    if (!opened)
        QVERIFY(capture.containsPart(QtWarningMsg, QStringLiteral("GlobalWebBridge: linkView refused")));
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void TestKivWebView::themeAndFactory()
{
    QVERIFY(!KivBrowserFactory::create(KivBrowserType(2)));
    const int count = KivWebView::s_count;
    std::unique_ptr<KivWebViewInterface> made = KivBrowserFactory::create(KivBrowserTypeChromium);
    QVERIFY(made);
    QCOMPARE(KivWebView::s_count, count + 1);
    auto *view = dynamic_cast<KivWebView *>(made.get());
    QVERIFY(view);
    QCOMPARE(view->theme(), KivWebView::ThemeClassroom);
    QVERIFY(view->globalBridge()->inClassroom());
    made->i_setTheme(KivWebViewInterface::Theme(2));
    QCOMPARE(made->i_theme(), KivWebViewInterface::ThemeNormal);
    QVERIFY(!view->globalBridge()->inClassroom());
    QCOMPARE(made->i_view(), view);
}

void TestKivWebView::captionWindowNames()
{
    KivWebView view;
    const int before = view.captionWindowNames().size();
    view.captureNonClientArea(40, QStringLiteral("MainWindowWindow"));
    QCOMPARE(view.captionWindowNames().size(), before);
    view.captureNonClientArea(48, QString());
    QCOMPARE(view.captionWindowNames().size(), before);
    QCOMPARE(view.captionHeight(), 48);
    view.captureNonClientArea(30, QStringLiteral("OtherWindow"));
    QVERIFY(view.captionWindowNames().contains(QStringLiteral("OtherWindow")));
}

void TestKivWebView::pageCannotDeleteTheBridge()
{
    KivWebView view;
    QPointer<GlobalWebBridge> bridge = view.globalBridge();
    HostSide host(&view);
    QVERIFY(loadPage(view, testPage(QStringLiteral("w.deleteLater();"))));
    QVERIFY(host.waitReady());
    KivTest::spinEventLoop(50);
    QVERIFY(bridge);
}

void TestKivWebView::webEditFocusReachesTheTouchKeyboard()
{
    KivWebView view;
    emit view.webPage()->validInputChanged(true);
    QCOMPARE(KivTouch::instance()->currentWebEdit(), view.renderPage());
    emit view.webPage()->validInputChanged(false);
    QCOMPARE(KivTouch::instance()->currentWebEdit(), nullptr);
}

void TestKivWebView::gestureScrollFromAnotherThread()
{
    KivWebView view;
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(loadPage(view,
        QStringLiteral("<body style='height: 5000px'><script>"
                       "window.onscroll = function () { document.title = 'y' + window.scrollY; };"
                       "</script></body>")));
    KivTest::spinEventLoop(100);
    QThread *worker = QThread::create([&view] { view.onGestureVScroll(-240, true, QPointF(100, 100)); });
    worker->start();
    QVERIFY(worker->wait(KivTest::kWaitMs));
    delete worker;
    QVERIFY(KivTest::waitForSignal(&view, &KivWebView::titleChanged));
    QVERIFY(view.webPage()->title().startsWith(QLatin1Char('y')));
    QVERIFY(view.webPage()->title() != QStringLiteral("y0"));
}

void TestKivWebView::captionStripClicksReachThePage()
{
    QWidget window;
    window.setObjectName(QStringLiteral("MainWindowWindow"));
    window.resize(400, 300);
    auto *view = new KivWebView(&window);
    view->setGeometry(0, 0, 400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(loadPage(*view, QStringLiteral("<p>x</p>")));
    QApplication::setActiveWindow(&window);
    QVERIFY(view->renderPage()->isActiveWindow());
    view->captureNonClientArea(60, QString());

    MouseRecorder recorder;
    view->renderPage()->installEventFilter(&recorder);
    auto send = [&](QEvent::Type type, const QPoint &local) {
        QMouseEvent event(type, local, window.mapToGlobal(local), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    };
    // Outside the strip and not pressed: nothing.
    send(QEvent::NonClientAreaMouseButtonPress, QPoint(50, 200));
    send(QEvent::NonClientAreaMouseMove, QPoint(50, 200));
    // Pressed in the strip, released below it: the page still sees the release.
    send(QEvent::NonClientAreaMouseButtonPress, QPoint(50, 20));
    send(QEvent::NonClientAreaMouseMove, QPoint(60, 20));
    send(QEvent::NonClientAreaMouseButtonRelease, QPoint(50, 200));
    // An ordinary release only counts after a caption press.
    send(QEvent::MouseButtonRelease, QPoint(50, 20));
    KivTest::spinEventLoop(50);
    QCOMPARE(recorder.types,
        (QList<QEvent::Type> { QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease }));

    // A window whose name is not listed is left alone.
    recorder.types.clear();
    window.setObjectName(QStringLiteral("SomeOtherWindow"));
    send(QEvent::NonClientAreaMouseButtonPress, QPoint(50, 20));
    KivTest::spinEventLoop(50);
    QVERIFY(recorder.types.isEmpty());
}

void TestKivWebView::contextMenuIsTheClientsMenu()
{
    KivWebView view;
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(loadPage(view, QStringLiteral("<p style='font-size: 40px'>some text</p>")));
    KivTest::spinEventLoop(100);

    QString look;
    int actionCount = -1;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&] {
        auto *menu = qobject_cast<KivMenuEx *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        closer.stop();
        look = menu->isDark() ? QStringLiteral("classroom") : QStringLiteral("normal");
        actionCount = menu->actions().size();
        menu->close();
    });
    closer.start(20);
    const QPoint at(40, 40);
    QMouseEvent press(QEvent::MouseButtonPress, at, view.renderPage()->mapToGlobal(at), Qt::RightButton,
        Qt::RightButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, view.renderPage()->mapToGlobal(at), Qt::RightButton,
        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.renderPage(), &press);
    QCoreApplication::sendEvent(view.renderPage(), &release);
    QElapsedTimer timer;
    timer.start();
    while (look.isEmpty() && timer.elapsed() < 5000)
        KivTest::spinEventLoop(20);
    QCOMPARE(look, QStringLiteral("classroom"));
    QVERIFY(actionCount > 0);
}

void TestKivWebView::downloadGoesThroughTheSaveDialog_data()
{
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("handedOver");
    QTest::newRow("suffix kept") << QStringLiteral("report.pdf") << QStringLiteral("mine.pdf")
                                 << QStringLiteral("mine.pdf");
    QTest::newRow("suffix added") << QStringLiteral("report.pdf") << QStringLiteral("mine")
                                  << QStringLiteral("mine.pdf");
    QTest::newRow("numeric suffix") << QStringLiteral("report.2") << QStringLiteral("mine") << QStringLiteral("mine");
    QTest::newRow("cancelled") << QStringLiteral("report.pdf") << QString() << QString();
}

void TestKivWebView::downloadGoesThroughTheSaveDialog()
{
    QFETCH(QString, suggested);
    QFETCH(QString, chosen);
    QFETCH(QString, handedOver);

    QTemporaryDir dir;
    KivSettings::instance()->setSaveAsFilesPath(dir.filePath(QStringLiteral("downloads")));
    KivWebView view;
    QSignalSpy handed(FileTransferState::instance(), &FileTransferState::signalAddDownloadFile);
    QString offered;
    QString filter;
    // Answers the save dialog as a user would.
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answer.stop();
        offered = dialog->selectedFiles().value(0);
        filter = dialog->nameFilters().join(QStringLiteral(";;"));
        if (chosen.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(dir.filePath(chosen));
        static_cast<QDialog *>(dialog)->accept();
    });
    answer.start(20);
    MessageCapture capture;
    emit view.webPage()->triggerDownload(QStringLiteral("https://u:p@files.test/d/report?token=s3cr3t#f"), suggested);
    // The log names the file without the parts that may carry a token.
    QVERIFY(capture.contains(QtInfoMsg, QStringLiteral("Save File: https://files.test/d/report")));
    QCOMPARE(offered, dir.filePath(QStringLiteral("downloads/")) + suggested);
    QCOMPARE(filter, kivDownloadFilter(suggested));
    if (handedOver.isEmpty()) {
        QCOMPARE(handed.count(), 0);
        return;
    }
    QCOMPARE(handed.count(), 1);
    QCOMPARE(handed.constFirst().at(0).toString(), QStringLiteral("https://u:p@files.test/d/report?token=s3cr3t#f"));
    QCOMPARE(handed.constFirst().at(1).toString(), dir.filePath(handedOver));
    QCOMPARE(KivSettings::instance()->getSaveAsFilesPath(), dir.path());
}

KIV_WEB_TEST_MAIN(TestKivWebView)
#include "tst_kivwebview.moc"
