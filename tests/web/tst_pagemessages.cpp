#include "FakeWebView.h"
#include "KivTestUtils.h"
#include "MessageCapture.h"
#include "web/GlobalWebBridge.h"
#include "web/KivWebSigning.h"

#include "AsyncFuture.h"
#include "CefCookieHelper.h"
#include "CoreEngine.h"
#include "KivMicrophone.h"
#include "KivNetworkConfig.h"
#include "KivNetworkUtil.h"
#include "KivSettings.h"
#include "KivUtilsWeb.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A reply as the page receives it: wrapped by the reply path, then by the base's script path.
QString replyScript(const QString &json)
{
    return KivUtils::catchedJs(KivUtils::catchedJs(
        QStringLiteral("window.widget.onMessage('%1')").arg(GlobalWebBridge::escapeForScript(json))));
}

QString md5(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QJsonObject objectOf(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// The JSON inside the one reply script the view ran.
QJsonObject onlyReply(const FakeWebView &view)
{
    if (view.scripts.size() != 1)
        return QJsonObject();
    const QString script = view.scripts.constFirst();
    const int start = script.indexOf(QLatin1String("onMessage('")) + 11;
    const int end = script.indexOf(QLatin1String("')"), start);
    QString json = script.mid(start, end - start);
    json.replace(QStringLiteral("\\'"), QStringLiteral("'"));
    json.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return objectOf(json);
}

} // namespace

class TestBridge : public GlobalWebBridge
{
public:
    using GlobalWebBridge::GlobalWebBridge;
    using GlobalWebBridge::postMessageImpl;
};

class TestPageMessages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void servedTypes_data();
    void servedTypes();
    void microphoneChangeIsPushed();
    void microphoneChannelFollowsTheClassroom();
    void onlyTheLatestUpgradeIsAnswered();
    void signedText_data();
    void signedText();
    void generateSignKey();
    void generateSignKeyWithoutParameters_data();
    void generateSignKeyWithoutParameters();
    void signKeyAndHeaders();
    void headersFollowTheToken_data();
    void headersFollowTheToken();
    void headersForAGoneBridgeGoNowhere();
    void headersWithoutToken();

private:
    QList<AsyncFuture::Deferred<QString>> m_tokens;
    QStringList m_tokenServers;
};

void TestPageMessages::init()
{
    KivMicrophoneSource::instance()->setDevices(
        { { QStringLiteral("g2"), QStringLiteral("Mic B") }, { QStringLiteral("g1"), QStringLiteral("Mic A's") } });
    KivMicrophoneSource::instance()->setCurrentDevice(QStringLiteral("g2"));
    KivEngine::CoreEngine::instance()->setServerAddresses(
        QUrl(QStringLiteral("https://api.class.test")), QUrl(), QUrl());
    KivEngine::CoreEngine::instance()->setCurrentUserId(4200000000123ull);
    KivNetworkConfig::setTokenSource([this](const QString &server, bool) {
        m_tokenServers.append(server);
        AsyncFuture::Deferred<QString> token;
        m_tokens.append(token);
        return token.future();
    });
}

void TestPageMessages::cleanup()
{
    KivNetworkConfig::setTokenSource({});
    CefCookieHelper::setCookieStoreAvailable(true);
    m_tokens.clear();
    m_tokenServers.clear();
}

void TestPageMessages::servedTypes_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("reply");
    QTest::newRow("test") << QStringLiteral("{\"type\":\"test\",\"cbId\":\"1\"}") << QString();
    QTest::newRow("microphone list")
        << QStringLiteral("{\"type\":\"basicCapacity_getMicrophoneList\",\"msgId\":\"m\"}")
        << QStringLiteral("{\"data\":[{\"guid\":\"g1\",\"name\":\"Mic A's\"},{\"guid\":\"g2\",\"name\":\"Mic B\"}],"
                          "\"type\":\"basicCapacity_getMicrophoneList\"}");
    QTest::newRow("current microphone")
        << QStringLiteral("{\"type\":\"basicCapacity_getCurrentMicrophone\"}")
        << QStringLiteral(
               "{\"data\":{\"guid\":\"g2\",\"name\":\"Mic B\"},\"type\":\"basicCapacity_getCurrentMicrophone\"}");
    QTest::newRow("save file") << QStringLiteral(
        "{\"type\":\"basicCapacity_saveFile\",\"cbId\":\"c\",\"data\":{\"fileSuffix\":\"\"}}")
                               << QStringLiteral(
                                      "{\"cbId\":\"\",\"data\":{\"code\":-1,\"message\":\"fileSuffix is empty\"},"
                                      "\"type\":\"basicCapacity_saveFile\"}");
    QTest::newRow("has cookie, no store")
        << QStringLiteral("{\"type\":\"hasCookieByDomain\",\"data\":{\"domain\":\"a.test\"}}")
        << QStringLiteral("{\"cbId\":\"\",\"data\":{\"cookies\":[],\"count\":0,\"errCode\":-1,"
                          "\"errMsg\":\"Failed to get cookie manager\",\"has\":false},\"type\":\"hasCookieByDomain\"}");
    QTest::newRow("delete cookie, no store")
        << QStringLiteral("{\"type\":\"deleteCookieByDomain\",\"data\":{\"domain\":\"a.test\"}}")
        << QStringLiteral("{\"cbId\":\"\",\"data\":{\"errCode\":-1,\"errMsg\":\"Failed to get cookie manager\"},"
                          "\"type\":\"deleteCookieByDomain\"}");
}

void TestPageMessages::servedTypes()
{
    QFETCH(QString, request);
    QFETCH(QString, reply);
    CefCookieHelper::setCookieStoreAvailable(false);
    FakeWebView view;
    TestBridge bridge(&view);
    QSignalSpy forwarded(view.getSignalHelper(), &KivWebPageInterfaceSignalHelper::postMessage);
    QVERIFY(bridge.postMessageImpl(request));
    QCOMPARE(forwarded.count(), 0);
    QCOMPARE(view.scripts, reply.isEmpty() ? QStringList() : QStringList { replyScript(reply) });
}

void TestPageMessages::microphoneChangeIsPushed()
{
    FakeWebView view;
    TestBridge bridge(&view);
    // Without a microphone object nothing listens.
    KivMicrophoneSource::instance()->setCurrentDevice(QStringLiteral("g1"));
    KivTest::spinEventLoop(20);
    QVERIFY(view.scripts.isEmpty());

    QVERIFY(bridge.postMessageImpl(QStringLiteral("{\"type\":\"basicCapacity_getCurrentMicrophone\"}")));
    view.scripts.clear();
    MessageCapture capture;
    KivMicrophoneSource::instance()->setCurrentDevice(QStringLiteral("g2"));
    // The push is queued.
    QVERIFY(view.scripts.isEmpty());
    KivTest::spinEventLoop(20);
    QCOMPARE(view.scripts,
        QStringList { replyScript(QStringLiteral(
            "{\"data\":{\"guid\":\"g2\",\"name\":\"Mic B\"},\"type\":\"basicCapacity_getCurrentMicrophone\"}")) });
    QVERIFY(capture.contains(QtInfoMsg, QStringLiteral("GlobalWebBridge: currentMicChanged g2")));
}

void TestPageMessages::microphoneChannelFollowsTheClassroom()
{
    FakeWebView view;
    TestBridge bridge(&view);
    bridge.setInClassroom(true);
    const QString request = QStringLiteral("{\"type\":\"basicCapacity_getMicrophoneList\"}");
    bridge.postMessageImpl(request);
    QPointer<KivMicrophone> first = bridge.findChild<KivMicrophone *>();
    QVERIFY(first);
    QCOMPARE(first->channel(), GlobalWebBridge::kClassroomMicrophoneChannel);
    bridge.setInClassroom(true);
    QVERIFY(first);
    bridge.setInClassroom(false);
    QVERIFY(!first);
    bridge.postMessageImpl(request);
    QCOMPARE(bridge.findChildren<KivMicrophone *>().size(), 1);
    QCOMPARE(bridge.findChild<KivMicrophone *>()->channel(), GlobalWebBridge::kMicrophoneChannel);
}

void TestPageMessages::onlyTheLatestUpgradeIsAnswered()
{
    FakeWebView view;
    view.loaded = false;
    TestBridge bridge(&view);
    TestBridge other(&view);
    KivEngine::CoreEngine *engine = KivEngine::CoreEngine::instance();
    QSignalSpy shown(engine, &KivEngine::CoreEngine::signalShowUpgrade);
    QVERIFY(bridge.postMessageImpl(
        QStringLiteral("{\"type\":\"updateClientVersion\",\"msgId\":\"m1\",\"data\":{\"method\":1}}")));
    QVERIFY(bridge.postMessageImpl(
        QStringLiteral("{\"type\":\"updateClientVersion\",\"msgId\":\"m2\",\"data\":{\"method\":2}}")));
    QCOMPARE(shown.count(), 2);
    QCOMPARE(shown.at(0).at(1).toBool(), false);
    QCOMPARE(shown.at(1).at(1).toBool(), true);
    QCOMPARE(shown.at(1).at(3).toString(), QStringLiteral("m2"));
    const QString firstUuid = shown.at(0).at(2).toString();
    const QString secondUuid = shown.at(1).at(2).toString();
    QVERIFY(!QUuid::fromString(secondUuid).isNull());
    QVERIFY(firstUuid != secondUuid);

    emit engine->signalClickedUpgradeWindow(1, firstUuid, QStringLiteral("m1"));
    emit engine->signalClickedUpgradeWindow(1, QString(), QStringLiteral("m1"));
    QVERIFY(view.scripts.isEmpty());
    // Not gated by the load state; the other bridge has no request of its own and stays silent.
    emit engine->signalClickedUpgradeWindow(3, secondUuid, QStringLiteral("m2"));
    QCOMPARE(view.scripts,
        QStringList { KivUtils::catchedJs(
            QStringLiteral("window.widget.onMessage('updateClientVersion', "
                           "{\"data\":{\"clickResult\":\"3\"},\"msgId\":\"m2\",\"type\":\"updateClientVersion\"})")) });
    view.scripts.clear();
    bridge.onRecvClickedUpgradeWindow(0, secondUuid);
    QCOMPARE(view.scripts,
        QStringList { KivUtils::catchedJs(
            QStringLiteral("window.widget.onMessage('updateClientVersion', {\"clickResult\":\"0\"})")) });
}

void TestPageMessages::signedText_data()
{
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("text");
    QTest::newRow("sorted") << QStringLiteral("{\"b\":\"2\",\"a\":\"1\"}")
                            << QStringLiteral("a=1&b=2&timeStamp=100&key=C");
    QTest::newRow("upper case first") << QStringLiteral("{\"a\":\"x\",\"Z\":\"y\"}")
                                      << QStringLiteral("Z=y&a=x&timeStamp=100&key=C");
    QTest::newRow("time stamp replaced") << QStringLiteral("{\"timeStamp\":\"5\"}")
                                         << QStringLiteral("timeStamp=100&key=C");
    QTest::newRow("key dropped") << QStringLiteral("{\"key\":\"mine\",\"a\":\"1\"}")
                                 << QStringLiteral("a=1&timeStamp=100&key=C");
    QTest::newRow("no text, no pair") << QStringLiteral("{\"e\":\"\",\"n\":null,\"l\":[1,2],\"o\":{\"x\":1}}")
                                      << QStringLiteral("timeStamp=100&key=C");
    QTest::newRow("numbers and booleans") << QStringLiteral("{\"i\":1,\"d\":2.5,\"t\":true,\"f\":false}")
                                          << QStringLiteral("d=2.5&f=false&i=1&t=true&timeStamp=100&key=C");
    QTest::newRow("no escaping") << QStringLiteral("{\"q\":\"a&b=c d\"}")
                                 << QStringLiteral("q=a&b=c d&timeStamp=100&key=C");
}

void TestPageMessages::signedText()
{
    QFETCH(QString, parameters);
    QFETCH(QString, text);
    const QJsonObject object = objectOf(parameters);
    QCOMPARE(KivWebSigning::signedText(object, 100, QStringLiteral("C")), text);
    QCOMPARE(KivWebSigning::signature(object, 100, QStringLiteral("C")), md5(text));
    QCOMPARE(KivWebSigning::signature(object, 100, QStringLiteral("C")),
        KivWebSigning::signature(object, 100, QStringLiteral("C")));
}

void TestPageMessages::generateSignKey()
{
    FakeWebView view;
    TestBridge bridge(&view);
    QCOMPARE(KivWebSigning::signingConstant().size(), 7);
    const QString parameters = QStringLiteral("{\"b\":\"2\",\"a\":\"1\",\"key\":\"x\"}");
    const QJsonObject answer = objectOf(bridge.generateSignKey(parameters));
    const qint64 time = answer.value(QStringLiteral("timeStamp")).toString().toLongLong();
    QVERIFY(qAbs(time - QDateTime::currentSecsSinceEpoch()) <= 2);
    QCOMPARE(answer.value(QStringLiteral("signKey")).toString(),
        md5(QStringLiteral("a=1&b=2&timeStamp=%1&key=%2").arg(time).arg(KivWebSigning::signingConstant())));

    // The constant comes from the settings.
    KivSettings::instance()->setSetting(KivWebSigning::kConstantSettingKey, QStringLiteral("other"));
    const QJsonObject changed = objectOf(bridge.generateSignKey(parameters));
    const qint64 time2 = changed.value(QStringLiteral("timeStamp")).toString().toLongLong();
    QCOMPARE(changed.value(QStringLiteral("signKey")).toString(),
        md5(QStringLiteral("a=1&b=2&timeStamp=%1&key=other").arg(time2)));
    KivSettings::instance()->setSetting(KivWebSigning::kConstantSettingKey, QVariant());
}

void TestPageMessages::generateSignKeyWithoutParameters_data()
{
    QTest::addColumn<QString>("parameters");
    QTest::newRow("array") << QStringLiteral("[1,2]");
    QTest::newRow("not json") << QStringLiteral("a=1");
    QTest::newRow("empty object") << QStringLiteral("{}");
    QTest::newRow("empty") << QString();
}

void TestPageMessages::generateSignKeyWithoutParameters()
{
    QFETCH(QString, parameters);
    FakeWebView view;
    TestBridge bridge(&view);
    QCOMPARE(bridge.generateSignKey(parameters), QString());
}

void TestPageMessages::signKeyAndHeaders()
{
    KivNetworkConfig::setToken(QStringLiteral("secret-token"));
    FakeWebView view;
    TestBridge bridge(&view);
    MessageCapture capture;
    const QJsonObject key = objectOf(bridge.getSignKey(77));
    const qint64 time = key.value(QStringLiteral("timeStamp")).toString().toLongLong();
    QCOMPARE(key.value(QStringLiteral("signKey")).toString(), KivNetworkConfig::getSignKey(77, time));

    const QString body = QStringLiteral("{\"a\":1}");
    const QString headers = bridge.generateHeaders(body);
    const QString stamp = objectOf(headers).value(QStringLiteral("X-Kiv-Timestamp")).toString();
    QCOMPARE(headers, KivNetworkUtil::generateHeaders(body, stamp, QStringLiteral("4200000000123")));
    QVERIFY(!capture.containsPart(QtInfoMsg, QStringLiteral("secret-token")));
    KivNetworkConfig::setToken(QString());

    // A page the view does not trust gets nothing.
    view.pageUrl = QUrl(QStringLiteral("https://elsewhere.test/"));
    QCOMPARE(bridge.getSignKey(77), QString());
    QCOMPARE(bridge.generateSignKey(QStringLiteral("{\"a\":\"1\"}")), QString());
    QCOMPARE(bridge.generateHeaders(body), QString());
}

void TestPageMessages::headersFollowTheToken_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("signedBody");
    QTest::newRow("text") << QStringLiteral("\"{\\\"a\\\":\\\"it's\\\"}\"") << QStringLiteral("{\"a\":\"it's\"}");
    QTest::newRow("object signs empty") << QStringLiteral("{\"a\":1}") << QString();
}

void TestPageMessages::headersFollowTheToken()
{
    QFETCH(QString, data);
    QFETCH(QString, signedBody);
    FakeWebView view;
    TestBridge bridge(&view);
    QVERIFY(bridge.postMessageImpl(
        QStringLiteral("{\"type\":\"getGenerateHeadersV2\",\"cbId\":\"c\",\"msgId\":7,\"data\":%1}").arg(data)));
    QCOMPARE(m_tokenServers, QStringList { QStringLiteral("https://api.class.test") });
    KivTest::spinEventLoop(10);
    QVERIFY(view.scripts.isEmpty());

    m_tokens.first().complete(QStringLiteral("tok"));
    QVERIFY(view.scripts.isEmpty());
    KivTest::spinEventLoop(20);
    const QJsonObject reply = onlyReply(view);
    QCOMPARE(reply.keys(), (QStringList { QStringLiteral("data"), QStringLiteral("msgId"), QStringLiteral("type") }));
    QCOMPARE(reply.value(QStringLiteral("type")).toString(), QStringLiteral("getGenerateHeadersV2"));
    QCOMPARE(reply.value(QStringLiteral("msgId")).toString(), QStringLiteral("7"));
    const QJsonObject headers = reply.value(QStringLiteral("data")).toObject();
    const qint64 time = headers.value(QStringLiteral("X-Kiv-Timestamp")).toString().toLongLong();
    QCOMPARE(headers,
        KivNetworkConfig::getCustomHeader(
            KivNetworkConfig::generateJsonSign(signedBody, time), time, true, false, true));
    QCOMPARE(headers.value(QStringLiteral("X-Kiv-User")).toString(), QStringLiteral("4200000000123"));
}

void TestPageMessages::headersForAGoneBridgeGoNowhere()
{
    FakeWebView view;
    auto *bridge = new TestBridge(&view);
    QVERIFY(
        bridge->postMessageImpl(QStringLiteral("{\"type\":\"getGenerateHeadersV2\",\"msgId\":\"m\",\"data\":\"x\"}")));
    delete bridge;
    MessageCapture capture;
    m_tokens.first().complete(QStringLiteral("tok"));
    KivTest::spinEventLoop(20);
    QVERIFY(view.scripts.isEmpty());
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestPageMessages::headersWithoutToken()
{
    KivNetworkConfig::setTokenSource({});
    KivNetworkConfig::setToken(QString());
    FakeWebView view;
    TestBridge bridge(&view);
    MessageCapture capture;
    QVERIFY(bridge.postMessageImpl(QStringLiteral("{\"type\":\"getGenerateHeadersV2\",\"msgId\":\"m\"}")));
    KivTest::spinEventLoop(20);
    QVERIFY(view.scripts.isEmpty());
    QVERIFY(capture.contains(QtWarningMsg, QStringLiteral("GlobalWebBridge: no token for getGenerateHeadersV2")));
}

QTEST_MAIN(TestPageMessages)
#include "tst_pagemessages.moc"
