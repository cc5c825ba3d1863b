#include "screenshare/mirror/KivMirrorControl.h"
#include "screenshare/mirror/MirrorFullScreenPlayer.h"

#include "AISignals.h"
#include "AccessClient.h"
#include "CoreEngine.h"
#include "KivBaseUtils.h"
#include "KivLbServerInfo.h"
#include "KivSettings.h"
#include "KivTestUtils.h"
#include "LocalHttpServer.h"
#include "MessageCapture.h"
#include "Model.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

Q_DECLARE_METATYPE(KivMirrorControl::Interface)

namespace {

const QString kCodePath = "/client-base-api/getClientScreenCode";

KivAirPlayerSenderConnectionInfo senderInfo(const QString &uuid)
{
    KivAirPlayerSenderConnectionInfo info;
    info.name = "Laptop " + uuid;
    info.address = "127.0.0.1:1";
    info.uuid = uuid;
    info.type = 0;
    return info;
}

QStringList uuidsOf(const QSignalSpy &spy)
{
    QStringList uuids;
    for (const QList<QVariant> &args : spy)
        uuids.append(args.at(0).value<KivAirPlayerSenderConnectionInfo>().uuid);
    return uuids;
}

QImage picture(QColor color)
{
    QImage image(64, 40, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

} // namespace

class TestKivMirrorControl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mirrorKey_data();
    void mirrorKey();
    void firstAddress_data();
    void firstAddress();
    void discovery_data();
    void discovery();
    void initRecord();
    void qrAddressFromAccessClient();
    void codeRequestCarriesDiscovery();
    void nonJsonReportRequestsWithDefaults();
    void queryItemsReplacedInOrder();
    void twoFailuresShowDotsAndStop();
    void waitForCdnEndsAtDeInit();
    void arrivalAndDeparture_data();
    void arrivalAndDeparture();
    void arrivalWithoutModelIsOnlyStored();
    void sameUuidTwice();
    void unknownRemoval();
    void reopeningReplays();
    void closingWindowRestartsWhenAllowed();
    void initTwice();
    void deviceNames_data();
    void deviceNames();
    void soundSettings();
    void projectionRequests();
    void localSenderEndToEnd();
    void pullModelRequestsFrames();
    void voiceAssistantAsksState();
    void loginChangeRestarts();

private:
    KivAirPlayer *start(quint64 uid, bool windowFlag);

    Model m_model;
    LocalHttpServer m_server;
    KV::AccessClient m_access;
    int m_codeErrno = 1;
};

void TestKivMirrorControl::initTestCase()
{
    // The controller ties itself to the classroom when first reached.
    Model::setInstance(&m_model);
    Model::setLocalUserId(42);
    QVERIFY(m_server.listen());
    m_server.on("POST", kCodePath, [this](const LocalHttpServer::Request &) {
        return LocalHttpServer::serviceReply(m_codeErrno, QJsonObject { { "screenCode", "246810" } });
    });
    KivEngine::CoreEngine::instance()->setServerAddresses(m_server.baseUrl(), QUrl(), QUrl());
    KivLbServerInfo::setDomainUrlByLbServer(QUrl("https://lb.class.test"));
    // Only text for the key: nothing ever connects to it.
    m_access.setLocalAddress(KV::IPAddress("10.0.0.5"));
    KV::AccessClient::setInstance(&m_access);
}

void TestKivMirrorControl::init()
{
    Model::setInstance(&m_model);
    m_model.setLocalClassroom(false);
    KivEngine::CoreEngine::instance()->setCdnAddress("https://cdn.class.test");
    m_codeErrno = 1;
    m_server.clearRequests();
    KivSettings *settings = KivSettings::instance();
    settings->setSetting("MirroPlaySound", true);
    settings->setSetting("MirroShareSound", true);
    settings->setSetting("AllowMirrorSetting", 1);
    settings->setSetting("MirrorDeviceName", QString());
    settings->setSetting("DisableHotspot", false);
    settings->setSetting("MirrorUsePullModel", 1);
}

void TestKivMirrorControl::cleanup()
{
    KivMirrorControl *control = KivMirrorControl::instance();
    control->deInit();
    control->setMirrorMinimizedFlag(false);
    // Forget the user, so the next start makes a fresh receiver.
    control->init(0, false, false);
    control->deInit();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

KivAirPlayer *TestKivMirrorControl::start(quint64 uid, bool windowFlag)
{
    KivMirrorControl *control = KivMirrorControl::instance();
    QSignalSpy infos(control, &KivMirrorControl::setInfos);
    control->init(uid, windowFlag, false);
    if (!infos.wait(KivTest::kWaitMs))
        return nullptr;
    return KivAirPlayer::latest();
}

void TestKivMirrorControl::mirrorKey_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("tcp");
    QTest::addColumn<int>("udp");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("10.0.0.5") << "10.0.0.5" << 7000 << 7001 << QByteArray::fromHex("0a0000051b581b59");
    QTest::newRow("192.168.1.23") << "192.168.1.23" << 65534 << 7001 << QByteArray::fromHex("c0a80117fffe1b59");
    QTest::newRow("double dot") << "10..5" << 1 << 2
                                << QByteArray::fromHex("0a0000050001"
                                                       "0002")
                                       .remove(2, 1);
    QTest::newRow("no address") << "0.0.0.0" << 256 << 0 << QByteArray::fromHex("0000000001000000");
    QTest::newRow("part past a byte") << "300.1.2.x" << 0 << 0 << QByteArray::fromHex("2c01020000000000");
}

void TestKivMirrorControl::mirrorKey()
{
    QFETCH(QString, address);
    QFETCH(int, tcp);
    QFETCH(int, udp);
    QFETCH(QByteArray, bytes);
    const QString key = KivMirrorControl::mirrorKey(address, ushort(tcp), ushort(udp));
    QCOMPARE(QByteArray::fromBase64(key.toLatin1(), QByteArray::Base64UrlEncoding), bytes);
    QCOMPARE(key, QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding)));
    if (address == "10.0.0.5")
        QCOMPARE(key, QString("CgAABRtYG1k="));
    QVERIFY(!key.contains('+') && !key.contains('/'));
}

void TestKivMirrorControl::firstAddress_data()
{
    using I = KivMirrorControl::Interface;
    QTest::addColumn<QVector<I>>("interfaces");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << QVector<I> {} << "0.0.0.0";
    QTest::newRow("loopback only") << QVector<I> { { true, true, { "127.0.0.1" } } } << "0.0.0.0";
    QTest::newRow("first plain address") << QVector<I> { { true, false, { "10.1.2.3" } },
        { true, false, { "10.9.9.9" } } } << "10.1.2.3";
    QTest::newRow("home network kept for last") << QVector<I> { { true, false, { "192.168.0.2", "10.0.0.1" } },
        { true, false, { "172.16.0.4" } } } << "172.16.0.4";
    QTest::newRow("later home network wins")
        << QVector<I> { { true, false, { "192.168.0.2" } }, { true, false, { "192.168.5.5" } } } << "192.168.5.5";
    QTest::newRow("127.0.0.1 ends the interface")
        << QVector<I> { { true, false, { "127.0.0.1", "10.0.0.1" } } } << "0.0.0.0";
    QTest::newRow("down skipped") << QVector<I> { { false, false, { "10.0.0.1" } } } << "0.0.0.0";
}

void TestKivMirrorControl::firstAddress()
{
    QFETCH(QVector<KivMirrorControl::Interface>, interfaces);
    QFETCH(QString, expected);
    QCOMPARE(KivMirrorControl::firstNonLocalHostIPv4(interfaces), expected);
}

void TestKivMirrorControl::discovery_data()
{
    QTest::addColumn<QString>("info");
    QTest::addColumn<int>("sport");
    QTest::addColumn<int>("pv");
    QTest::addColumn<QString>("extp");
    QTest::newRow("full") << "{\"sport\":9000,\"pv\":2,\"extp\":\"wlan\"}" << 9000 << 2 << "wlan";
    QTest::newRow("number extp") << "{\"sport\":1,\"pv\":1,\"extp\":7}" << 1 << 1 << "7";
    QTest::newRow("not JSON") << "adapters: eth0" << 0 << 0 << "0";
    QTest::newRow("array") << "[1,2]" << 0 << 0 << "0";
    QTest::newRow("wrong types") << "{\"sport\":\"x\",\"pv\":true,\"extp\":null}" << 0 << 0 << "0";
}

void TestKivMirrorControl::discovery()
{
    QFETCH(QString, info);
    QFETCH(int, sport);
    QFETCH(int, pv);
    QFETCH(QString, extp);
    const KivMirrorControl::Discovery d = KivMirrorControl::readDiscovery(info);
    QCOMPARE(d.sport, sport);
    QCOMPARE(d.pv, pv);
    QCOMPARE(d.extp, extp);
}

void TestKivMirrorControl::initRecord()
{
    KivSettings::instance()->setSetting("MirrorDeviceName", "Board 3");
    KivAirPlayer *player = start(42, true);
    QVERIFY(player);
    const KivAirPlayerInitParams p = player->initParams();
    QCOMPARE(p.reserved1, 0u);
    QCOMPARE(p.reserved2, 14u);
    QCOMPARE(p.userId, quint64(42));
    QCOMPARE(p.outputWidth, quint16(1920));
    QCOMPARE(p.outputHeight, quint16(1080));
    QCOMPARE(p.reserved9, quint8(1));
    QCOMPARE(p.reserved11, 3);
    QCOMPARE(p.hotspot, false);
    QCOMPARE(p.reserved16, quint16(9999));
    QCOMPARE(p.reserved17, quint8(1));
    QCOMPARE(p.reserved19, 1u);
    QCOMPARE(p.reserved20, false);
    QCOMPARE(p.mediaForwarding, true);
    QVERIFY(!p.deviceName.isEmpty());
    QVERIFY(player->pullMode());
    QCOMPARE(AudioPlayer::liveCount(), 1);
    QCOMPARE(AudioPlayer::latest()->userId(), quint64(42));
}

void TestKivMirrorControl::qrAddressFromAccessClient()
{
    KivMirrorControl *control = KivMirrorControl::instance();
    QSignalSpy infos(control, &KivMirrorControl::setInfos);
    MessageCapture capture;
    QVERIFY(start(42, true));
    const QUrl url(infos.at(0).at(0).toString());
    // The key lets a sender in: the log shows the address without it.
    QVERIFY(capture.containsPart(QtInfoMsg, QStringLiteral("mirror QR url: ")));
    for (const MessageCapture::Entry &entry : capture.entries())
        QVERIFY2(!entry.text.contains(QLatin1String("key=")), qPrintable(entry.text));
    QCOMPARE(url.host(), QString("lb.class.test"));
    QVERIFY(url.path().endsWith("/client/tembrixscreen/index.html"));
    QCOMPARE(infos.at(0).at(1).toString(), QString("246810"));
    const QByteArray key
        = QByteArray::fromBase64(QUrlQuery(url).queryItemValue("key").toLatin1(), QByteArray::Base64UrlEncoding);
    QCOMPARE(key.size(), 8);
    QCOMPARE(key.left(4), QByteArray::fromHex("0a000005"));
    // The ports in the key are the receiver's own: a sender reaches it with them.
    const quint16 tcp = quint16((quint8(key[4]) << 8) | quint8(key[5]));
    QSignalSpy added(control, &KivMirrorControl::connectionAddedNotify);
    KivAirPlayerLocalSender laptop("laptop-1", "Laptop");
    laptop.connectToReceiver(tcp);
    QVERIFY(added.wait(KivTest::kWaitMs));
    QCOMPARE(uuidsOf(added), QStringList { "laptop-1" });
}

void TestKivMirrorControl::codeRequestCarriesDiscovery()
{
    QVERIFY(start(42, true));
    const QList<LocalHttpServer::Request> requests = m_server.requests(kCodePath);
    QCOMPARE(requests.size(), 1);
    const QUrlQuery form = requests[0].form();
    QCOMPARE(form.queryItemValue("clientUuid"), KivBaseUtils::getMachineUniqueFlag());
    const KivMirrorControl::Discovery d
        = KivMirrorControl::readDiscovery(form.queryItemValue("clientData", QUrl::FullyDecoded));
    QVERIFY(d.sport > 0);
    QCOMPARE(form.queryItemValue("sport"), QString::number(d.sport));
    QCOMPARE(form.queryItemValue("pv"), QString::number(d.pv));
    QCOMPARE(form.queryItemValue("extp"), d.extp);
}

void TestKivMirrorControl::nonJsonReportRequestsWithDefaults()
{
    KivAirPlayer *player = start(42, true);
    QVERIFY(player);
    m_server.clearRequests();
    QSignalSpy infos(KivMirrorControl::instance(), &KivMirrorControl::setInfos);
    emit player->netAdaperInfoNotify("eth0 up");
    QVERIFY(infos.wait(KivTest::kWaitMs));
    const QUrlQuery form = m_server.requests(kCodePath).value(0).form();
    QCOMPARE(form.queryItemValue("clientData"), QString("eth0 up"));
    QCOMPARE(form.queryItemValue("sport"), QString("0"));
    QCOMPARE(form.queryItemValue("pv"), QString("0"));
    QCOMPARE(form.queryItemValue("extp"), QString("0"));
}

void TestKivMirrorControl::queryItemsReplacedInOrder()
{
    KivAirPlayer *player = start(42, true);
    QVERIFY(player);
    QSignalSpy infos(KivMirrorControl::instance(), &KivMirrorControl::setInfos);
    emit player->netAdaperInfoNotify("{\"sport\":9100,\"pv\":3,\"extp\":\"a b&c\"}");
    QVERIFY(infos.wait(KivTest::kWaitMs));
    const QUrl url(infos.at(0).at(0).toString());
    QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    QCOMPARE(items.size(), 4);
    QCOMPARE(items[0].first, QString("key"));
    QCOMPARE(items[1], qMakePair(QString("sport"), QString("9100")));
    QCOMPARE(items[2], qMakePair(QString("pv"), QString("3")));
    QCOMPARE(items[3], qMakePair(QString("extp"), QString("a b&c")));
    QVERIFY(infos.at(0).at(0).toString().contains("a%20b%26c"));
}

void TestKivMirrorControl::twoFailuresShowDotsAndStop()
{
    m_codeErrno = 5;
    MessageCapture capture;
    KivMirrorControl *control = KivMirrorControl::instance();
    QSignalSpy infos(control, &KivMirrorControl::setInfos);
    QSignalSpy codes(control, &KivMirrorControl::sigSetCodeNum);
    control->init(42, true, false);
    QTRY_COMPARE_WITH_TIMEOUT(infos.count(), 2, KivTest::kWaitMs);
    KivTest::spinEventLoop(600);
    QCOMPARE(infos.count(), 2);
    QCOMPARE(m_server.requests(kCodePath).size(), 2);
    QCOMPARE(infos.at(1).at(1).toString(), QString("..."));
    QCOMPARE(codes.count(), 2);
    QCOMPARE(codes.at(1).at(0).toString(), QString("..."));
    QVERIFY(capture.containsPart(QtWarningMsg, "requestGetPreparation err retry times: 0"));
    QVERIFY(capture.containsPart(QtWarningMsg, "requestGetPreparation err retry times: 1"));
}

void TestKivMirrorControl::waitForCdnEndsAtDeInit()
{
    KivEngine::CoreEngine::instance()->setCdnAddress(QString());
    MessageCapture capture;
    KivMirrorControl *control = KivMirrorControl::instance();
    control->init(42, true, false);
    QTRY_VERIFY_WITH_TIMEOUT(capture.messages(QtWarningMsg).count("get cdn url is empty") >= 2, KivTest::kWaitMs);
    control->deInit();
    const int before = capture.messages(QtWarningMsg).count("get cdn url is empty");
    KivTest::spinEventLoop(600);
    QCOMPARE(capture.messages(QtWarningMsg).count("get cdn url is empty"), before);
    QVERIFY(m_server.requests(kCodePath).isEmpty());
}

void TestKivMirrorControl::arrivalAndDeparture_data()
{
    QTest::addColumn<bool>("windowOpen");
    QTest::addColumn<bool>("minimised");
    QTest::addColumn<bool>("localClassroom");
    QTest::addColumn<QStringList>("onArrival");
    QTest::addColumn<QStringList>("onDeparture");
    QTest::newRow("window open") << true << false << false << QStringList { "added" }
                                 << QStringList { "play false", "no connect", "removed" };
    QTest::newRow("window open, local") << true << false << true << QStringList { "added" }
                                        << QStringList { "play false", "no connect", "removed" };
    QTest::newRow("window closed") << false << false << false
                                   << QStringList { "show window", "can receive true", "maximised" }
                                   << QStringList { "play false", "no connect", "close window", "removed" };
    QTest::newRow("window closed, local")
        << false << false << true
        << QStringList { "show window", "can receive true", "can receive false", "full screen true" }
        << QStringList { "play false", "no connect", "full screen false", "close window", "removed" };
    QTest::newRow("window minimised") << true << true << false
                                      << QStringList { "added", "show window", "can receive true", "maximised" }
                                      << QStringList { "play false", "no connect", "minimised", "removed" };
}

void TestKivMirrorControl::arrivalAndDeparture()
{
    QFETCH(bool, windowOpen);
    QFETCH(bool, minimised);
    QFETCH(bool, localClassroom);
    QFETCH(QStringList, onArrival);
    QFETCH(QStringList, onDeparture);
    m_model.setLocalClassroom(localClassroom);
    KivAirPlayer *player = start(42, windowOpen);
    QVERIFY(player);
    KivMirrorControl *control = KivMirrorControl::instance();
    control->setMirrorMinimizedFlag(minimised);

    QStringList events;
    // The connections go with the test, however it ends.
    QObject context;
    connect(control, &KivMirrorControl::connectionAddedNotify, &context, [&] { events << "added"; });
    connect(control, &KivMirrorControl::connectionRemovedNotify, &context, [&] { events << "removed"; });
    connect(control, &KivMirrorControl::sigShowWindow, &context, [&] { events << "show window"; });
    connect(control, &KivMirrorControl::sigWindowCanRecvImage, &context,
        [&](bool can) { events << QString("can receive %1").arg(can ? "true" : "false"); });
    connect(control, &KivMirrorControl::sigShowMaximized, &context, [&] { events << "maximised"; });
    connect(control, &KivMirrorControl::sigShowMinimized, &context, [&] { events << "minimised"; });
    connect(control, &KivMirrorControl::sigCloseWindow, &context, [&] { events << "close window"; });
    connect(control, &KivMirrorControl::sigNoConnect, &context, [&] { events << "no connect"; });
    connect(control, &KivMirrorControl::fullScreenChanged, &context,
        [&](bool on) { events << QString("full screen %1").arg(on ? "true" : "false"); });
    connect(control, &KivMirrorControl::sendPlayState, &context,
        [&](bool on) { events << QString("play %1").arg(on ? "true" : "false"); });

    QElapsedTimer clock;
    clock.start();
    emit player->connectionAddedNotify(senderInfo("s1"));
    QVERIFY(!events.contains("maximised"));
    // The window is maximised after a delay: waited for, not slept through.
    KivTest::waitUntil([&] { return events.size() >= onArrival.size(); });
    QCOMPARE(events, onArrival);
    QVERIFY(control->isMirroring());
    QCOMPARE(control->isShowFullScreen(), localClassroom && !windowOpen);

    events.clear();
    emit player->connectionRemovedNotify("s1");
    QCOMPARE(events, onDeparture);
    QVERIFY(!control->isMirroring());
    QVERIFY(!control->isShowFullScreen());
}

void TestKivMirrorControl::arrivalWithoutModelIsOnlyStored()
{
    KivAirPlayer *player = start(42, true);
    QVERIFY(player);
    KivMirrorControl *control = KivMirrorControl::instance();
    QSignalSpy added(control, &KivMirrorControl::connectionAddedNotify);
    QSignalSpy shown(control, &KivMirrorControl::sigShowWindow);
    Model::setInstance(nullptr);
    emit player->connectionAddedNotify(senderInfo("s1"));
    control->showWindow();
    QVERIFY(added.isEmpty());
    QVERIFY(shown.isEmpty());
    QVERIFY(control->isMirroring());
    QCOMPARE(control->getSenderInfo("s1").name, QString("Laptop s1"));
}

void TestKivMirrorControl::sameUuidTwice()
{
    KivAirPlayer *player = start(42, true);
    QVERIFY(player);
    QSignalSpy added(KivMirrorControl::instance(), &KivMirrorControl::connectionAddedNotify);
    emit player->connectionAddedNotify(senderInfo("s1"));
    KivAirPlayerSenderConnectionInfo again = senderInfo("s1");
    again.name = "Other";
    emit player->connectionAddedNotify(again);
    QCOMPARE(added.count(), 1);
    QCOMPARE(KivMirrorControl::instance()->getSenderInfo("s1").name, QString("Laptop s1"));
}

void TestKivMirrorControl::unknownRemoval()
{
    KivAirPlayer *player = start(42, true);
    QVERIFY(player);
    KivMirrorControl *control = KivMirrorControl::instance();
    QSignalSpy removed(control, &KivMirrorControl::connectionRemovedNotify);
    QSignalSpy none(control, &KivMirrorControl::sigNoConnect);
    emit player->connectionRemovedNotify("ghost");
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).toString(), QString("ghost"));
    QCOMPARE(none.count(), 1);
    // An unknown sender's record is empty and stores nothing.
    const KivAirPlayerSenderConnectionInfo info = control->getSenderInfo("ghost");
    QVERIFY(info.uuid.isEmpty());
    QCOMPARE(info.type, -1);
    QVERIFY(!control->isMirroring());
}

void TestKivMirrorControl::reopeningReplays()
{
    KivAirPlayer *player = start(42, true);
    QVERIFY(player);
    KivMirrorControl *control = KivMirrorControl::instance();
    emit player->isFindNetAdaperHotspot(true);
    emit player->connectionAddedNotify(senderInfo("s2"));
    emit player->connectionAddedNotify(senderInfo("s1"));
    QSignalSpy infos(control, &KivMirrorControl::setInfos);
    QSignalSpy hot(control, &KivMirrorControl::findHotDot);
    QSignalSpy added(control, &KivMirrorControl::connectionAddedNotify);
    QSignalSpy play(control, &KivMirrorControl::sendPlayState);
    control->setMirrorWindowFlag(true);
    QCOMPARE(infos.count(), 1);
    QCOMPARE(infos.at(0).at(1).toString(), QString("246810"));
    QCOMPARE(hot.count(), 1);
    QCOMPARE(uuidsOf(added), (QStringList { "s1", "s2" }));
    QCOMPARE(play.count(), 1);
    QCOMPARE(play.at(0).at(0).toBool(), true);
}

void TestKivMirrorControl::closingWindowRestartsWhenAllowed()
{
    KivAirPlayer *first = start(42, true);
    QVERIFY(first);
    KivMirrorControl *control = KivMirrorControl::instance();
    QSignalSpy cleared(control, &KivMirrorControl::clear);
    control->setMirrorWindowFlag(false);
    QCOMPARE(cleared.count(), 1);
    QVERIFY(!KivAirPlayer::latest());
    KivSettings::instance()->setSetting("AllowMirrorSetting", 0);
    control->init(42, true, false);
    control->setMirrorWindowFlag(false);
    QCOMPARE(cleared.count(), 2);
    QVERIFY(KivAirPlayer::latest());
}

void TestKivMirrorControl::initTwice()
{
    KivAirPlayer *first = start(42, true);
    QVERIFY(first);
    AudioPlayer *firstAudio = AudioPlayer::latest();
    KivMirrorControl *control = KivMirrorControl::instance();
    control->init(42, false, true);
    QCOMPARE(KivAirPlayer::latest(), first);
    QCOMPARE(AudioPlayer::latest(), firstAudio);
    QVERIFY(!control->isMirrorWindowFlag());

    KivSettings::instance()->setSetting("MirrorUsePullModel", 0);
    control->init(43, true, true);
    KivAirPlayer *second = KivAirPlayer::latest();
    QVERIFY(second);
    // A receiver keeps the parameters it was made with: 43 means a new one
    // (the first may be gone, and its address reused).
    QCOMPARE(second->initParams().userId, quint64(43));
    QCOMPARE(second->initParams().reserved20, true);
    QVERIFY(!second->pullMode());
    QCOMPARE(AudioPlayer::liveCount(), 1);
    QVERIFY(control->isMirrorWindowFlag());
}

void TestKivMirrorControl::deviceNames_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("log");
    const QString chinese = QString::fromUtf8("\xe6\x95\x99\xe5\xae\xa4\xe4\xb8\x80");
    QTest::newRow("Base64") << QString::fromLatin1(chinese.toUtf8().toBase64()) << chinese
                            << "Device name decoded successfully from BASE64";
    QTest::newRow("plain, decodes with NUL") << "AAAA"
                                             << "AAAA"
                                             << "Device name is not BASE64 encoded, using as plain text";
    QTest::newRow("plain, not Base64") << "!!"
                                       << "!!"
                                       << "Device name is not BASE64 encoded, using as plain text";
    QTest::newRow("empty") << "" << QSysInfo::machineHostName() << "getMyMirrorDeviceName:";
}

void TestKivMirrorControl::deviceNames()
{
    QFETCH(QString, setting);
    QFETCH(QString, name);
    QFETCH(QString, log);
    KivSettings::instance()->setSetting("MirrorDeviceName", setting);
    MessageCapture capture;
    QCOMPARE(KivMirrorControl::instance()->getMyMirrorDeviceName(), name);
    QVERIFY(capture.containsPart(QtInfoMsg, log));
}

void TestKivMirrorControl::soundSettings()
{
    KivSettings::instance()->setSetting("MirroPlaySound", false);
    KivSettings::instance()->setSetting("MirroShareSound", false);
    KivAirPlayer *player = start(42, true);
    QVERIFY(player);
    QVERIFY(!player->localAudioPlaying());
    QVERIFY(!player->audioPopulating());
    QVERIFY(!player->output().enAudio);
    QVERIFY(!AudioPlayer::latest()->isPlaying());
    KivMirrorControl *control = KivMirrorControl::instance();
    control->setPlayAudio(true);
    QVERIFY(player->localAudioPlaying());
    QVERIFY(AudioPlayer::latest()->isPlaying());
    KivSettings::instance()->setSetting("MirroShareSound", true);
    MessageCapture capture;
    control->changeOutput(70000, 720);
    QCOMPARE(player->output().width, quint16(70000 & 0xFFFF));
    QCOMPARE(player->output().height, quint16(720));
    QVERIFY(player->output().enAudio);
    QVERIFY(capture.containsPart(QtInfoMsg, "params.width is : "));
}

void TestKivMirrorControl::projectionRequests()
{
    KivAirPlayer *player = start(42, true);
    QVERIFY(player);
    KivMirrorControl *control = KivMirrorControl::instance();
    control->requestScreenProjection("s1");
    QCOMPARE(player->projectedSender(), QString("s1"));
    QCOMPARE(control->getCurrentSender(), QString("s1"));
    emit player->connectionAddedNotify(senderInfo("s1"));
    emit player->connectionRemovedNotify("s1");
    QVERIFY(control->getCurrentSender().isEmpty());
}

void TestKivMirrorControl::localSenderEndToEnd()
{
    KivSettings::instance()->setSetting("MirrorUsePullModel", 0);
    m_model.setLocalClassroom(true);
    KivMirrorControl *control = KivMirrorControl::instance();
    QSignalSpy infos(control, &KivMirrorControl::setInfos);
    control->init(42, false, false);
    QVERIFY(infos.wait(KivTest::kWaitMs));
    // The QR address carries the TCP port the sender needs.
    const QByteArray keyBytes = QByteArray::fromBase64(
        QUrlQuery(QUrl(infos.at(0).at(0).toString())).queryItemValue("key").toLatin1(), QByteArray::Base64UrlEncoding);
    const quint16 tcp = quint16((quint8(keyBytes[4]) << 8) | quint8(keyBytes[5]));

    QSignalSpy frames(control, &KivMirrorControl::imageReady);
    QSignalSpy extended(control, &KivMirrorControl::recvExtendedCmd);
    QSignalSpy full(control, &KivMirrorControl::fullScreenChanged);
    KivAirPlayerLocalSender laptop("laptop-7", "Laptop 7");
    QSignalSpy remote(&laptop, &KivAirPlayerLocalSender::remoteControl);
    laptop.connectToReceiver(tcp);
    QVERIFY(full.wait(KivTest::kWaitMs));
    QVERIFY(control->isShowFullScreen());
    laptop.sendExtendedCmd(QByteArray::fromHex("07800438"));
    laptop.pushFrame(picture(Qt::red));
    QVERIFY(frames.wait(KivTest::kWaitMs));
    QCOMPARE(frames.at(0).at(0).value<QImage>().pixelColor(3, 3), QColor(Qt::red));
    QTRY_COMPARE(extended.count(), 1);
    QCOMPARE(extended.at(0).at(1).toString(), QString("laptop-7"));

    emit control->sendRemoteCtrlCmd(QByteArray("\x00\x00\x00\x06", 4));
    QVERIFY(remote.wait(KivTest::kWaitMs));
    QCOMPARE(remote.at(0).at(0).toByteArray(), QByteArray("\x00\x00\x00\x06", 4));

    QSignalSpy none(control, &KivMirrorControl::sigNoConnect);
    laptop.disconnectFromReceiver();
    QVERIFY(none.wait(KivTest::kWaitMs));
    QVERIFY(!control->isShowFullScreen());
}

void TestKivMirrorControl::pullModelRequestsFrames()
{
    KivMirrorControl *control = KivMirrorControl::instance();
    QSignalSpy infos(control, &KivMirrorControl::setInfos);
    QVERIFY(start(42, true));
    const QByteArray keyBytes = QByteArray::fromBase64(
        QUrlQuery(QUrl(infos.at(0).at(0).toString())).queryItemValue("key").toLatin1(), QByteArray::Base64UrlEncoding);
    KivAirPlayerLocalSender laptop("laptop-8", "Laptop 8");
    int served = 0;
    laptop.setFrameSource([&served] {
        ++served;
        return picture(Qt::blue);
    });
    QSignalSpy frames(control, &KivMirrorControl::imageReady);
    laptop.connectToReceiver(quint16((quint8(keyBytes[4]) << 8) | quint8(keyBytes[5])));
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 2, KivTest::kWaitMs);
    QVERIFY(served >= 2);
}

void TestKivMirrorControl::voiceAssistantAsksState()
{
    KivAirPlayer *player = start(42, true);
    QVERIFY(player);
    bool mirroring = true;
    bool fullScreen = true;
    emit AISignals::instance().isMirrorSupportOrderTurning(mirroring, fullScreen);
    QVERIFY(!mirroring);
    QVERIFY(!fullScreen);
    emit player->connectionAddedNotify(senderInfo("s1"));
    emit AISignals::instance().isMirrorSupportOrderTurning(mirroring, fullScreen);
    QVERIFY(mirroring);
    QVERIFY(!fullScreen);
}

void TestKivMirrorControl::loginChangeRestarts()
{
    KivAirPlayer *first = start(42, false);
    QVERIFY(first);
    MessageCapture capture;
    emit m_model.logInStatusChange(true);
    KivTest::spinEventLoop(50);
    QCOMPARE(KivAirPlayer::latest(), first);
    KivSettings::instance()->setSetting("AllowMirrorSetting", 0);
    m_model.setClassroomId(77);
    Model::setLocalUserId(43);
    QSignalSpy infos(KivMirrorControl::instance(), &KivMirrorControl::setInfos);
    emit m_model.logInStatusChange(false);
    QVERIFY(!KivAirPlayer::latest());
    // The fresh receiver gets its code like the first.
    QVERIFY(infos.wait(KivTest::kWaitMs));
    QCOMPARE(KivAirPlayer::latest()->initParams().userId, quint64(43));
    QVERIFY(capture.contains(QtInfoMsg, "init 77 43 false"));
    Model::setLocalUserId(42);
}

QTEST_MAIN(TestKivMirrorControl)
#include "tst_kivmirrorcontrol.moc"
