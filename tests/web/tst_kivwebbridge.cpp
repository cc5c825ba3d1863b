/*
 * Exercises a page-to-host web bridge and the origin policy behind it against a fake view that
 * records scripts and counts calls. Outgoing replies are compared with the exact script text the
 * view receives; incoming JSON goes in through postMessageImpl or postMessage, and is observed on
 * the view's signal helper, in the view's counters or in captured log messages. The policy tests
 * call KivWebOriginPolicy directly, while one bridge test covers the refusal of a page it rejects.
 * Server addresses, the load-balanced domain and the allow-list setting are process-wide, so each
 * test starts from cleared values and sets what it needs.
 */
#include "FakeWebView.h"
#include "MessageCapture.h"
#include "web/BrowserPopupWebBridge.h"
#include "web/GlobalWebBridge.h"
#include "web/KivWebOriginPolicy.h"
#include "web/KivWebView.h"

#include "CoreEngine.h"
#include "KivLbServerInfo.h"
#include "KivSettings.h"
#include "KivUtilsWeb.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The replies' script as the page receives it: wrapped by the bridge's
// reply path, then once more by the base's script path.
QString replyScript(const QString &escapedJson)
{
    // The caller passes JSON that is already escaped for a single-quoted literal. A percent sign
    // in it does no harm, because the single arg() call does not scan the inserted text again.
    return KivUtils::catchedJs(KivUtils::catchedJs(QStringLiteral("window.widget.onMessage('%1')").arg(escapedJson)));
}

} // namespace

// Opens the protected reply operations to the test.
class TestBridge : public GlobalWebBridge
{
public:
    using GlobalWebBridge::commonCallback;
    using GlobalWebBridge::GlobalWebBridge;
    using GlobalWebBridge::onMessageForPostMessage;
    using GlobalWebBridge::postMessageImpl;
    using GlobalWebBridge::runJavaScriptFunc;
};

// Qt Test runs each private slot as a test, except init() and the slots ending in _data. A _data
// slot fills the table for the slot of the same name, which then runs once for each row.
class TestKivWebBridge : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void runJavaScriptFuncCallsTheFunction();
    void bridgeWithoutViewIgnoresCalls();
    void baseSlotsReachTheView();
    void escapeForScript_data();
    void escapeForScript();
    void standardRepliesAsTheWriterWritesThem_data();
    void standardRepliesAsTheWriterWritesThem();
    void replyWaitsUntilThePageCountsAsLoaded();
    void logLinesCarryNoReplyData();
    void waitingRepliesAreBounded();
    void callbackIsNeverGatedAndEscapesItsKey();
    void testMessageIsServedSilently();
    void loadFinishMessageMarksThePage();
    void forwardedMessages_data();
    void forwardedMessages();
    void malformedMessagesAreIgnored_data();
    void malformedMessagesAreIgnored();
    void openFileAndSwitchTabScripts();
    void untrustedPageIsRefused();
    void contextPodIsShared();
    void copiedInterfaceSharesItsSignalHelper();
    void originOf_data();
    void originOf();
    void trustedPages_data();
    void trustedPages();
    void badAllowListEntriesAreIgnored();
    void trustFollowsItsSourcesAtTheNextCall();
    void downloadFilter_data();
    void downloadFilter();
};

// Runs before every test function and every data row. Tests here change these process-wide sources
// without restoring them, so without this reset an origin accepted in one test would still be
// accepted in the next.
void TestKivWebBridge::init()
{
    KivEngine::CoreEngine::instance()->setServerAddresses(QUrl(), QUrl(), QUrl());
    KivLbServerInfo::setDomainUrlByLbServer(QUrl());
    // An invalid QVariant stands for no setting, which leaves no allow-list entries.
    KivSettings::instance()->setSetting(KivWebOriginPolicy::kAllowListSettingKey, QVariant());
}

void TestKivWebBridge::runJavaScriptFuncCallsTheFunction()
{
    FakeWebView view;
    TestBridge bridge(&view);
    bridge.runJavaScriptFunc(QStringLiteral("f"), QStringLiteral("[1,2]"));
    // The argument text goes between the parentheses unquoted, so the page gets an array and not a
    // string. A plain script is wrapped in catchedJs once; only replies are wrapped twice.
    QCOMPARE(view.scripts, QStringList { KivUtils::catchedJs(QStringLiteral("f([1,2])")) });
}

void TestKivWebBridge::bridgeWithoutViewIgnoresCalls()
{
    // Starts before the bridge is built, so a warning from construction without a view would count
    // as well.
    MessageCapture capture;
    TestBridge bridge;
    bridge.runJavaScript(QStringLiteral("x()"));
    bridge.pageLoadFinished();
    bridge.refreshPageRecieved();
    bridge.onMessageForPostMessage(QStringLiteral("cb"), QStringLiteral("d"), QStringLiteral("t"));
    // False means the bridge did not serve the message itself.
    QVERIFY(!bridge.postMessageImpl(QStringLiteral("{\"type\":\"x\"}")));
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestKivWebBridge::baseSlotsReachTheView()
{
    FakeWebView view;
    BrowserPopupWebBridge bridge(&view);
    bridge.pageLoadFinished();
    bridge.refreshPageRecieved();
    QCOMPARE(view.pageLoadFinishedCalls, 1);
    QCOMPARE(view.refreshReceivedCalls, 1);
    MessageCapture capture;
    bridge.sendStatisticData(QStringLiteral("course"), QStringLiteral("opened"));
    QVERIFY(capture.contains(QtInfoMsg, QStringLiteral("sendStatisticData module: course log: opened")));
}

void TestKivWebBridge::escapeForScript_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("plain") << QStringLiteral("abc") << QStringLiteral("abc");
    QTest::newRow("apostrophe") << QStringLiteral("it's") << QStringLiteral("it\\'s");
    QTest::newRow("backslash") << QStringLiteral("a\\b") << QStringLiteral("a\\\\b");
    // The backslash goes first, so the one added before the apostrophe stays single.
    QTest::newRow("escaped apostrophe") << QStringLiteral("\\'") << QStringLiteral("\\\\\\'");
}

// Traced for the two-character text \' the doubling gives \\' and the apostrophe step then gives
// \\\' as expected. In the reverse order the result would be four backslashes and a bare
// apostrophe, which would end the script's string literal early.
void TestKivWebBridge::escapeForScript()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(GlobalWebBridge::escapeForScript(text), escaped);
}

void TestKivWebBridge::standardRepliesAsTheWriterWritesThem_data()
{
    QTest::addColumn<QString>("cbId");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    // Builds text from raw UTF-16 units, so a row can hold U+0000 or half of a surrogate pair,
    // which decoding from UTF-8 could not produce.
    const auto units = [](std::initializer_list<ushort> codes) {
        QString text;
        for (ushort c : codes)
            text.append(QChar(c));
        return text;
    };
    QTest::newRow("plain") << QStringLiteral("c1") << QStringLiteral("t") << QStringLiteral("abc");
    QTest::newRow("empty") << QString() << QString() << QString();
    QTest::newRow("quotes and backslashes")
        << QStringLiteral("a\"\\") << QStringLiteral("t\\") << QStringLiteral("\"x\\\"y\\\\");
    QTest::newRow("apostrophes") << QStringLiteral("it's") << QStringLiteral("'t'") << QStringLiteral("\\''");
    QTest::newRow("control characters") << units({ '\n', 0 }) << QStringLiteral("t") << units({ 1, '\t', 0x1f });
    // JSON allows these two characters unescaped, but JavaScript engines older than ES2019 treat
    // them as line ends inside a string literal. The row pins the reply to whatever Qt's writer
    // does with them.
    QTest::newRow("line and paragraph separators")
        << QStringLiteral("c") << units({ 0x2028 }) << units({ 'a', 0x2028, 0x2029, 'b' });
    QTest::newRow("non-BMP") << QStringLiteral("c") << QStringLiteral("t")
                             << QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9D\x84\x9E");
    // No unit here has its partner: a low half alone, then a high half followed by a letter, then
    // another low half. The expected text takes the same trip through Qt's UTF-8 output, so Qt's
    // treatment of broken pairs is the reference.
    QTest::newRow("lone surrogates") << units({ 0xdc00 }) << QStringLiteral("t") << units({ 0xd83d, 'a', 0xde00 });
    QString large;
    // size() counts UTF-16 units, not bytes. Each round adds 30 units, so the text ends at 102420,
    // the first multiple of 30 not below 102400. Characters that need escaping recur throughout,
    // and the space before the digits ends the \x80 escape, which would otherwise swallow them.
    while (large.size() < 100 * 1024)
        large += QString::fromUtf8("abcdefghij'\\\"<>&\xE2\x80\xA8\xF0\x9F\x98\x80 0123456789");
    QTest::newRow("100 KB") << QStringLiteral("c7") << QStringLiteral("benchEcho") << large;
}

// Each row runs four times: with and without escaping, and with the text as a bare string and
// inside an object. A new view for each run keeps the recorded list down to the one script under
// test.
void TestKivWebBridge::standardRepliesAsTheWriterWritesThem()
{
    QFETCH(QString, cbId);
    QFETCH(QString, type);
    QFETCH(QString, text);
    // The number makes sure that a value that is not a string also comes out as Qt writes it.
    const QJsonObject object { { QStringLiteral("p"), text }, { QStringLiteral("n"), 1.5 } };
    for (bool escape : { false, true }) {
        for (const QJsonValue &data : { QJsonValue(text), QJsonValue(object) }) {
            FakeWebView view;
            TestBridge bridge(&view);
            // Strings and objects go through different overloads of the reply call, so the kind of
            // data decides which one is tested.
            if (data.isString())
                bridge.onMessageForPostMessage(cbId, text, type, escape);
            else
                bridge.onMessageForPostMessage(cbId, object, type, escape);
            // Qt's compact writer, read back, then escaped when asked.
            const QJsonObject reply { { QStringLiteral("type"), type }, { QStringLiteral("cbId"), cbId },
                { QStringLiteral("data"), data } };
            // QJsonObject keeps its keys sorted, so the text reads cbId, data, type whatever order
            // the list above has. The bridge must produce that same order.
            QString json = QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact));
            // Works on the finished JSON, so backslashes written by the JSON step are doubled too:
            // a quote in the text is \" in JSON and \\" in the script. Backslashes must go first,
            // or those added for apostrophes would be doubled.
            if (escape)
                json.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
            QCOMPARE(view.scripts, QStringList { replyScript(json) });
        }
    }
}

void TestKivWebBridge::replyWaitsUntilThePageCountsAsLoaded()
{
    FakeWebView view;
    view.loaded = false;
    TestBridge bridge(&view);
    bridge.onMessageForPostMessage(QString(), QStringLiteral("x"), QStringLiteral("t"));
    // This overload takes a whole message and sends it as it stands, so no cbId or data is added.
    bridge.onMessageForPostMessage(QJsonObject { { QStringLiteral("type"), QStringLiteral("u") } });
    QVERIFY(view.scripts.isEmpty());

    // Setting the flag sends nothing by itself. It is the next reply that finds the page loaded
    // and takes the kept ones along.
    view.loaded = true;
    MessageCapture capture;
    bridge.onMessageForPostMessage(
        QStringLiteral("7"), QStringLiteral("it's"), QStringLiteral("t"), true, QStringLiteral("[tag]"));
    const QString json = QStringLiteral("{\"cbId\":\"7\",\"data\":\"it\\'s\",\"type\":\"t\"}");
    // The kept replies come first, in the order they were made.
    QCOMPARE(view.scripts,
        (QStringList { replyScript(QStringLiteral("{\"cbId\":\"\",\"data\":\"x\",\"type\":\"t\"}")),
            replyScript(QStringLiteral("{\"type\":\"u\"}")), replyScript(json) }));
    // The logged length covers the bridge's own wrapping but not the second one added by the base,
    // so catchedJs is applied once here and not through replyScript.
    const int length = KivUtils::catchedJs(QStringLiteral("window.widget.onMessage('%1')").arg(json)).size();
    QVERIFY(capture.contains(QtInfoMsg, QStringLiteral("[tag] type:t length:%1").arg(length)));
}

// The log may name the reply's type or the callback's key and give a length, but never the data.
// Finding the data in the script first shows it really was sent, which gives its absence from the
// log a meaning.
void TestKivWebBridge::logLinesCarryNoReplyData()
{
    FakeWebView view;
    TestBridge bridge(&view);
    MessageCapture capture;
    const QString secret = QStringLiteral("token=s3cr3t");
    bridge.onMessageForPostMessage(QStringLiteral("7"), QJsonObject { { QStringLiteral("sign"), secret } },
        QStringLiteral("t"), true, QStringLiteral("[reply]"));
    bridge.commonCallback(QStringLiteral("key"), secret, true, QStringLiteral("[callback]"));
    QCOMPARE(view.scripts.size(), 2);
    QVERIFY(view.scripts.at(0).contains(secret));
    // The view gets the bridge's script wrapped once more.
    const int wrapping = KivUtils::catchedJs(QString()).size();
    // Taking one wrapping off the recorded script leaves the length of the script as the bridge
    // built it, which is the number it logs.
    QVERIFY(capture.contains(
        QtInfoMsg, QStringLiteral("[reply] type:t length:%1").arg(view.scripts.at(0).size() - wrapping)));
    QVERIFY(capture.contains(
        QtInfoMsg, QStringLiteral("[callback] callback:key length:%1").arg(view.scripts.at(1).size() - wrapping)));
    QVERIFY(!capture.containsPart(QtInfoMsg, secret));
}

void TestKivWebBridge::waitingRepliesAreBounded()
{
    FakeWebView view;
    view.loaded = false;
    TestBridge bridge(&view);
    MessageCapture capture;
    // The bound is inclusive, so one reply more than the limit is made. With a limit of 3 the
    // replies are 0, 1, 2 and 3: the oldest, 0, is dropped with a single warning and 1, 2, 3 stay.
    for (int i = 0; i <= GlobalWebBridge::kMaxPendingReplies; ++i)
        bridge.onMessageForPostMessage(QString(), QString::number(i), QStringLiteral("t"));
    QCOMPARE(capture.messages(QtWarningMsg).size(), 1);
    view.loaded = true;
    bridge.onMessageForPostMessage(QString(), QStringLiteral("last"), QStringLiteral("t"));
    // The kept replies plus the one just made. In the example with a limit of 3 that is 1, 2, 3
    // and last, so four scripts, beginning with 1.
    QCOMPARE(view.scripts.size(), GlobalWebBridge::kMaxPendingReplies + 1);
    QCOMPARE(view.scripts.constFirst(), replyScript(QStringLiteral("{\"cbId\":\"\",\"data\":\"1\",\"type\":\"t\"}")));
}

// Unlike a reply, a callback goes out at once even while the view says the page is not loaded. Key
// and value each sit in their own single-quoted literal, so both need escaping.
void TestKivWebBridge::callbackIsNeverGatedAndEscapesItsKey()
{
    FakeWebView view;
    view.loaded = false;
    TestBridge bridge(&view);
    bridge.commonCallback(QStringLiteral("k'"), QStringLiteral("a'b"));
    QCOMPARE(view.scripts,
        QStringList { KivUtils::catchedJs(QStringLiteral("window.kivClientAPI.callback('k\\'', 'a\\'b')")) });
}

// True means the bridge dealt with the message itself. No answer goes back although the request
// has a cbId, and the host gets no signal.
void TestKivWebBridge::testMessageIsServedSilently()
{
    FakeWebView view;
    TestBridge bridge(&view);
    QSignalSpy forwarded(view.getSignalHelper(), &KivWebPageInterfaceSignalHelper::postMessage);
    QVERIFY(bridge.postMessageImpl(QStringLiteral("{\"type\":\"test\",\"cbId\":\"1\"}")));
    QVERIFY(view.scripts.isEmpty());
    QCOMPARE(forwarded.count(), 0);
}

void TestKivWebBridge::loadFinishMessageMarksThePage()
{
    FakeWebView view;
    TestBridge bridge(&view);
    QVERIFY(bridge.postMessageImpl(QStringLiteral("{\"type\":\"loadFinish\"}")));
    QCOMPARE(view.webLoadFinishedCalls, 1);
}

// The columns after the request follow the order of the signal's arguments: type, msgId, data and
// cbId, all as text. Numeric ids therefore arrive as strings, 5 as "5".
void TestKivWebBridge::forwardedMessages_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("cbId");

    QTest::newRow("other type") << QStringLiteral(
        "{\"type\":\"openClass\",\"cbId\":\"c\",\"msgId\":\"m\",\"data\":{\"a\":1}}")
                                << QStringLiteral("openClass") << QStringLiteral("m") << QStringLiteral("{\"a\":1}")
                                << QStringLiteral("c");
    // The one request here that changes on its way: the type is replaced and the bare array is put
    // under schoolList, so the host receives an object.
    QTest::newRow("school info rewritten")
        << QStringLiteral("{\"type\":\"getSchoolInfo\",\"cbId\":5,\"msgId\":\"m\",\"data\":[1,2]}")
        << QStringLiteral("getBatchSchoolInfo") << QStringLiteral("m") << QStringLiteral("{\"schoolList\":[1,2]}")
        << QStringLiteral("5");
    // A missing data field is forwarded as an empty object and a missing cbId as an empty string.
    QTest::newRow("numeric msgId") << QStringLiteral("{\"type\":\"x\",\"msgId\":7}") << QStringLiteral("x")
                                   << QStringLiteral("7") << QStringLiteral("{}") << QString();
    QTest::newRow("data not an object") << QStringLiteral("{\"type\":\"x\",\"data\":\"text\"}") << QStringLiteral("x")
                                        << QString() << QStringLiteral("{}") << QString();
}

void TestKivWebBridge::forwardedMessages()
{
    QFETCH(QString, request);
    QFETCH(QString, type);
    QFETCH(QString, id);
    QFETCH(QString, data);
    QFETCH(QString, cbId);

    FakeWebView view;
    TestBridge bridge(&view);
    QSignalSpy forwarded(view.getSignalHelper(), &KivWebPageInterfaceSignalHelper::postMessage);
    // False tells the caller that the bridge did not answer; the message is left to whoever
    // listens to the signal.
    QVERIFY(!bridge.postMessageImpl(request));
    QCOMPARE(forwarded.count(), 1);
    QCOMPARE(forwarded.constFirst().at(0).toString(), type);
    QCOMPARE(forwarded.constFirst().at(1).toString(), id);
    QCOMPARE(forwarded.constFirst().at(2).toString(), data);
    QCOMPARE(forwarded.constFirst().at(3).toString(), cbId);
    QVERIFY(view.scripts.isEmpty());
}

// Two different warnings are expected: one when the text does not parse to a JSON object, one when
// the object has no usable type. The truncated row names a type the bridge knows, yet must not be
// acted on.
void TestKivWebBridge::malformedMessagesAreIgnored_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("warning");
    const QString notObject = QStringLiteral("GlobalWebBridge: postMessage ignored a message that is no JSON object");
    const QString noType = QStringLiteral("GlobalWebBridge: postMessage ignored a message without a type");
    QTest::newRow("not json") << QStringLiteral("{oops") << notObject;
    QTest::newRow("array") << QStringLiteral("[1]") << notObject;
    QTest::newRow("truncated") << QStringLiteral("{\"type\":\"test\"") << notObject;
    QTest::newRow("empty") << QString() << notObject;
    QTest::newRow("no type") << QStringLiteral("{\"cbId\":\"c\",\"data\":{}}") << noType;
    QTest::newRow("empty type") << QStringLiteral("{\"type\":\"\"}") << noType;
    QTest::newRow("null type") << QStringLiteral("{\"type\":null}") << noType;
}

void TestKivWebBridge::malformedMessagesAreIgnored()
{
    QFETCH(QString, request);
    QFETCH(QString, warning);
    FakeWebView view;
    TestBridge bridge(&view);
    QSignalSpy forwarded(view.getSignalHelper(), &KivWebPageInterfaceSignalHelper::postMessage);
    MessageCapture capture;
    // The result is false for forwarded messages too, so it is the signal count and the warning
    // that show this one was dropped.
    QVERIFY(!bridge.postMessageImpl(request));
    QCOMPARE(forwarded.count(), 0);
    QVERIFY(view.scripts.isEmpty());
    QVERIFY(capture.contains(QtWarningMsg, warning));
}

// These calls do not wait for the page to load. The message is passed as an object literal instead
// of a quoted string, so the apostrophe inside double quotes needs no escaping. The first argument
// is the tab index, the second the file index.
void TestKivWebBridge::openFileAndSwitchTabScripts()
{
    FakeWebView view;
    view.loaded = false;
    TestBridge bridge(&view);
    bridge.callJsToOpenFile(2, 3);
    bridge.callJsToSwitchTab(QStringLiteral("it's"));
    QCOMPARE(view.scripts,
        (QStringList {
            KivUtils::catchedJs(QStringLiteral(
                "window.widget.onMessage({\"data\":{\"fileIndex\":3,\"tabIndex\":2},\"type\":\"openFile\"})")),
            KivUtils::catchedJs(QStringLiteral(
                "window.widget.onMessage({\"data\":{\"tabName\":\"it's\"},\"type\":\"switchTab\"})")) }));
}

void TestKivWebBridge::untrustedPageIsRefused()
{
    FakeWebView view;
    view.pageUrl = QUrl(QStringLiteral("https://elsewhere.example/page.html?token=secret"));
    TestBridge bridge(&view);
    QSignalSpy forwarded(view.getSignalHelper(), &KivWebPageInterfaceSignalHelper::postMessage);
    MessageCapture capture;
    // Uses the public slot, as a page would, instead of postMessageImpl.
    bridge.postMessage(QStringLiteral("{\"type\":\"openClass\"}"));
    bridge.pageLoadFinished();
    bridge.onMessageForPostMessage(QString(), QStringLiteral("x"), QStringLiteral("t"));
    QCOMPARE(forwarded.count(), 0);
    QCOMPARE(view.pageLoadFinishedCalls, 0);
    QVERIFY(view.scripts.isEmpty());
    QVERIFY(capture.contains(QtWarningMsg,
        QStringLiteral("GlobalWebBridge: refused postMessage for untrusted page "
                       "https://elsewhere.example/page.html")));
    // The query of the page address must stay out of the log; the warning above stops at the path.
    QVERIFY(!capture.containsPart(QtWarningMsg, QStringLiteral("secret")));

    // Once the service's own host is known, the same page is answered.
    KivEngine::CoreEngine::instance()->setServerAddresses(
        QUrl(QStringLiteral("https://elsewhere.example/api")), QUrl(), QUrl());
    // Only the origin counts, so the /api path of the server address makes no difference. The
    // count of one also shows that the refused message was not kept and delivered later.
    bridge.postMessage(QStringLiteral("{\"type\":\"openClass\"}"));
    QCOMPARE(forwarded.count(), 1);
}

void TestKivWebBridge::contextPodIsShared()
{
    class PodBridge : public KivWebBridge
    {
    public:
        using KivWebBridge::getContextPod;
    };
    PodBridge bridge;
    QVERIFY(bridge.getContextPod().isNull());
    auto pod = QSharedPointer<BridgeContextPod>::create(QStringLiteral("school"), QStringLiteral("course"));
    bridge.setContextPod(pod);
    // Changes the pod through the test's own pointer after handing it over. The bridge must see
    // the new value, so it has to hold the same object and not a copy.
    pod->courseId = QStringLiteral("changed");
    QCOMPARE(bridge.getContextPod()->schoolId, QStringLiteral("school"));
    QCOMPARE(bridge.getContextPod()->courseId, QStringLiteral("changed"));
}

// The helper lives as long as any interface that shares it. It survives the copy and must be gone
// as soon as the original is destroyed: no event loop runs before the last check, so a deferred
// delete would leave the QPointer set.
void TestKivWebBridge::copiedInterfaceSharesItsSignalHelper()
{
    QPointer<KivWebPageInterfaceSignalHelper> helper;
    {
        FakeWebView original;
        helper = original.getSignalHelper();
        QSignalSpy spy(helper, &KivWebPageInterfaceSignalHelper::renderPageAdded);
        {
            FakeWebView copy(original);
            QCOMPARE(copy.getSignalHelper(), original.getSignalHelper());
            emit copy.getSignalHelper()->renderPageAdded();
        }
        QCOMPARE(spy.count(), 1);
        QVERIFY(helper);
    }
    QVERIFY(!helper);
}

// An origin is scheme, lower-case host and port, with path and query removed. Port 80 vanishes for
// http as its default, while 8443 stays. Schemes without a web host give an empty string.
void TestKivWebBridge::originOf_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("origin");
    QTest::newRow("https") << QUrl(QStringLiteral("https://Api.Example.com/x?y"))
                           << QStringLiteral("https://api.example.com");
    QTest::newRow("default port") << QUrl(QStringLiteral("http://a.example:80/")) << QStringLiteral("http://a.example");
    QTest::newRow("other port") << QUrl(QStringLiteral("https://a.example:8443/"))
                                << QStringLiteral("https://a.example:8443");
    QTest::newRow("file") << QUrl(QStringLiteral("file:///etc/passwd")) << QString();
    QTest::newRow("data") << QUrl(QStringLiteral("data:text/html,x")) << QString();
}

void TestKivWebBridge::originOf()
{
    QFETCH(QUrl, url);
    QFETCH(QString, origin);
    QCOMPARE(KivWebOriginPolicy::originOf(url), origin);
}

// A web page matches on its whole origin, so another scheme, a subdomain or a longer host name
// fails. The static host passes for /b.html although its address is set with /res/, since paths
// are ignored there.
void TestKivWebBridge::trustedPages_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("trusted");
    QTest::newRow("api host") << QUrl(QStringLiteral("https://api.class.test/a")) << true;
    QTest::newRow("static host") << QUrl(QStringLiteral("https://static.class.test/b.html")) << true;
    QTest::newRow("load-balanced domain") << QUrl(QStringLiteral("https://lb.class.test/c")) << true;
    QTest::newRow("from the setting") << QUrl(QStringLiteral("https://extra.class.test:8443/d")) << true;
    QTest::newRow("api host over http") << QUrl(QStringLiteral("http://api.class.test/a")) << false;
    QTest::newRow("subdomain") << QUrl(QStringLiteral("https://x.api.class.test/a")) << false;
    QTest::newRow("look-alike") << QUrl(QStringLiteral("https://api.class.test.evil.test/a")) << false;
    QTest::newRow("resource") << QUrl(QStringLiteral("qrc:/pages/index.html")) << true;
    QTest::newRow("host-loaded folder") << QUrl(QStringLiteral("file:///srv/pages/sub/p.html")) << true;
    // Shares the leading text /srv/pages with the allowed folder, so a plain prefix comparison
    // without the closing slash would wrongly accept it.
    QTest::newRow("next to the folder") << QUrl(QStringLiteral("file:///srv/pagesx/p.html")) << false;
    // Resolves to /srv/secret/p.html, so the dots must be removed before the folder is compared.
    QTest::newRow("climbing out") << QUrl(QStringLiteral("file:///srv/pages/../secret/p.html")) << false;
    QTest::newRow("other file") << QUrl(QStringLiteral("file:///etc/passwd")) << false;
    QTest::newRow("blank") << QUrl(QStringLiteral("about:blank")) << false;
    QTest::newRow("data") << QUrl(QStringLiteral("data:text/html,x")) << false;
    QTest::newRow("empty") << QUrl() << false;
}

void TestKivWebBridge::trustedPages()
{
    QFETCH(QUrl, url);
    QFETCH(bool, trusted);
    KivEngine::CoreEngine::instance()->setServerAddresses(
        QUrl(QStringLiteral("https://api.class.test")), QUrl(QStringLiteral("https://static.class.test/res/")), QUrl());
    KivLbServerInfo::setDomainUrlByLbServer(QUrl(QStringLiteral("https://lb.class.test")));
    KivSettings::instance()->setSetting(
        KivWebOriginPolicy::kAllowListSettingKey, QStringList { QStringLiteral("https://extra.class.test:8443") });
    KivWebOriginPolicy policy;
    // Allowing one page opens its folder /srv/pages with the subfolders, not just that file.
    policy.allowLocalPage(QUrl(QStringLiteral("file:///srv/pages/index.html")));
    QCOMPARE(policy.isTrusted(url), trusted);
}

// One policy object is kept throughout, so an answer cached from an earlier call would show up as
// a failure. Each source is set while the others are blank, which proves that it is enough on its
// own and that clearing it withdraws the acceptance.
void TestKivWebBridge::trustFollowsItsSourcesAtTheNextCall()
{
    const QUrl page(QStringLiteral("https://later.class.test/p.html"));
    KivWebOriginPolicy policy;
    KivEngine::CoreEngine *engine = KivEngine::CoreEngine::instance();
    KivSettings *settings = KivSettings::instance();
    QVERIFY(!policy.isTrusted(page));
    settings->setSetting(
        KivWebOriginPolicy::kAllowListSettingKey, QStringList { QStringLiteral("https://later.class.test") });
    QVERIFY(policy.isTrusted(page));
    QVERIFY(policy.channelAllowList().contains(QStringLiteral("https://later.class.test")));
    settings->setSetting(KivWebOriginPolicy::kAllowListSettingKey, QVariant());
    QVERIFY(!policy.isTrusted(page));
    QVERIFY(!policy.channelAllowList().contains(QStringLiteral("https://later.class.test")));
    engine->setServerAddresses(QUrl(QStringLiteral("https://later.class.test/api")), QUrl(), QUrl());
    QVERIFY(policy.isTrusted(page));
    engine->setServerAddresses(QUrl(), QUrl(QStringLiteral("https://later.class.test")), QUrl());
    QVERIFY(policy.isTrusted(page));
    engine->setServerAddresses(QUrl(), QUrl(), QUrl());
    QVERIFY(!policy.isTrusted(page));
    KivLbServerInfo::setDomainUrlByLbServer(QUrl(QStringLiteral("https://later.class.test")));
    QVERIFY(policy.isTrusted(page));
    KivLbServerInfo::setDomainUrlByLbServer(QUrl());
    QVERIFY(!policy.isTrusted(page));
    // An engine the host installs brings its own servers.
    KivEngine::CoreEngine hostEngine;
    hostEngine.setServerAddresses(QUrl(), QUrl(), QUrl(QStringLiteral("https://later.class.test")));
    KivEngine::CoreEngine::setInstance(&hostEngine);
    // The answer is stored and checked only after the instance is put back. QVERIFY returns from
    // the function on failure, which would leave the global pointer on a destroyed local engine.
    const bool withHostEngine = policy.isTrusted(page);
    KivEngine::CoreEngine::setInstance(nullptr);
    QVERIFY(withHostEngine);
    // Resetting to nullptr brings back an engine whose addresses are blank, so the page is refused
    // again.
    QVERIFY(!policy.isTrusted(page));
}

// An entry must be a bare web origin. The file address has none, path.test carries a path, and the
// last is no address at all, so each costs one warning while the good entry still counts. Server
// addresses are treated differently: they may have a path.
void TestKivWebBridge::badAllowListEntriesAreIgnored()
{
    KivSettings::instance()->setSetting(KivWebOriginPolicy::kAllowListSettingKey,
        QStringList { QStringLiteral("https://good.test"), QStringLiteral("file:///etc"),
            QStringLiteral("https://path.test/x"), QStringLiteral("not a url") });
    // Starts after the setting is stored, so the three warnings counted are those raised when the
    // list is read.
    MessageCapture capture;
    QCOMPARE(KivWebOriginPolicy::serviceOrigins(), QStringList { QStringLiteral("https://good.test") });
    QCOMPARE(capture.messages(QtWarningMsg).size(), 3);
}

// The suffix becomes the first pattern only if it looks like a file type. A purely numeric one, as
// in report.2, is handled like a missing one and gives the pattern for all files.
void TestKivWebBridge::downloadFilter_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("filter");
    QTest::newRow("suffix") << QStringLiteral("report.pdf") << QStringLiteral("ID_XFiles (*.pdf);;ID_AllFiles (*)");
    QTest::newRow("numeric suffix") << QStringLiteral("report.2") << QStringLiteral("ID_XFiles (*);;ID_AllFiles (*)");
    QTest::newRow("no suffix") << QStringLiteral("report") << QStringLiteral("ID_XFiles (*);;ID_AllFiles (*)");
}

void TestKivWebBridge::downloadFilter()
{
    QFETCH(QString, fileName);
    QFETCH(QString, filter);
    MessageCapture capture;
    QCOMPARE(kivDownloadFilter(fileName), filter);
    KIV_VERIFY_NO_PROBLEMS(capture);
}

// Generates main() with the application object the tests run under. The moc file has to be
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestKivWebBridge)
#include "tst_kivwebbridge.moc"
