#include "screenshare/input/RemoteInputPacket.h"
#include "screenshare/input/RemoteInputReplay.h"
#include "screenshare/input/ScreenShareEventReceiver.h"
#include "screenshare/input/ScreenShareEventSender.h"
#include "screenshare/input/ScreenShareInput.h"

#include "../ScreenShareTestSupport.h"
#include "ScreenShareInputTestSupport.h"

#include "CommandScreenShare.h"
#include "LoopbackClassroom.h"
#include "MessageCapture.h"
#include "OperatingSystem.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest>

namespace {

constexpr quint64 kViewer = ScreenShareInputPair::kViewer;
constexpr quint64 kSharer = ScreenShareInputPair::kSharer;
constexpr uint kScreen = ScreenShareInputPair::kScreen;

struct WidgetHolder {
    QWidget widget;
};

struct Pair : WidgetHolder, ScreenShareInputPair {
    Pair() : ScreenShareInputPair(&widget) { widget.resize(1000, 600); }
    RecordingInjector injector;
};

} // namespace

class TestScreenShareInput : public QObject
{
    Q_OBJECT
private slots:
    void mouseFlags_data();
    void mouseFlags();
    void virtualKeys_data();
    void virtualKeys();
    void thresholdScaling_data();
    void thresholdScaling();
    void monitorPoint_data();
    void monitorPoint();
    void normalized_data();
    void normalized();
    void pressIsNudgedOnWindows11_data();
    void pressIsNudgedOnWindows11();
    void monitorTableFollowsScreens();

    void clickTravelsEndToEnd();
    void transformScalesSentPoint();
    void secondPressInARowInjectsRelease();
    void releaseOfUnpressedKeyPressesFirst();
    void oneMoveInThreeIsSent();
    void wheelNotchesWithinIntervalTravelTogether();
    void keyAfterWheelSendsWheelFirst();
    void noTargetSendsNothingButConsumes();
    void wrongScreenIdIgnored();
    void onlyNamedPeerIsReplayed();
    void pausedReceiverReplaysNothing();
    void heldKeysStayBounded();
    void logsEachSend();
};

void TestScreenShareInput::mouseFlags_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("type");
    QTest::addColumn<uint>("flags");
    QTest::newRow("left press") << 1 << 2 << 0x8003u;
    QTest::newRow("left release") << 1 << 3 << 0x8005u;
    QTest::newRow("right press") << 2 << 2 << 0x8009u;
    QTest::newRow("right release") << 2 << 3 << 0x8011u;
    QTest::newRow("middle press") << 4 << 2 << 0x8021u;
    QTest::newRow("middle release") << 4 << 3 << 0x8041u;
    QTest::newRow("left move") << 1 << 5 << 0x8001u;
    QTest::newRow("other button") << 8 << 2 << 0x8001u;
}

void TestScreenShareInput::mouseFlags()
{
    QFETCH(int, button);
    QFETCH(int, type);
    QFETCH(uint, flags);
    QCOMPARE(screenShareMouseFlags(button, type), flags);
}

void TestScreenShareInput::virtualKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("vk");
    QTest::addColumn<bool>("extended");
    QTest::newRow("A") << int(Qt::Key_A) << 0x41 << false;
    QTest::newRow("7") << int(Qt::Key_7) << 0x37 << false;
    QTest::newRow("F12") << int(Qt::Key_F12) << 0x7B << false;
    QTest::newRow("Left") << int(Qt::Key_Left) << 0x25 << true;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << 0x0D << false;
    QTest::newRow("tilde") << int(Qt::Key_AsciiTilde) << 0xC0 << true;
    QTest::newRow("F13") << int(Qt::Key_F13) << 0xFF << false;
    QTest::newRow("Meta") << int(Qt::Key_Meta) << 0xFF << false;
}

void TestScreenShareInput::virtualKeys()
{
    QFETCH(int, key);
    QFETCH(int, vk);
    QFETCH(bool, extended);
    const ScreenShareVirtualKey v = screenShareVirtualKey(key);
    QCOMPARE(int(v.vk), vk);
    QCOMPARE(v.extended, extended);
}

void TestScreenShareInput::thresholdScaling_data()
{
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QSize>("threshold");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("larger widget") << QSize(2560, 1440) << QSize(1280, 720) << QPoint(200, 100);
    QTest::newRow("smaller widget") << QSize(1000, 600) << QSize(1280, 720) << QPoint(100, 50);
    QTest::newRow("no threshold") << QSize(2560, 1440) << QSize(0, 0) << QPoint(100, 50);
    QTest::newRow("half threshold") << QSize(2560, 1440) << QSize(0, 720) << QPoint(100, 50);
}

void TestScreenShareInput::thresholdScaling()
{
    QFETCH(QSize, widget);
    QFETCH(QSize, threshold);
    QFETCH(QPoint, expected);
    QCOMPARE(screenShareScaleToWidget(QPoint(100, 50), widget, threshold), expected);
}

void TestScreenShareInput::monitorPoint_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QRect>("monitor");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("scale 1.5 right of primary")
        << QPoint(10, 10) << QPoint(2020, 100) << QRect(1920, 0, 1280, 720) << 1.5f << QPoint(2085, 165);
    QTest::newRow("scale 1") << QPoint(10, 10) << QPoint(20, 30) << QRect(0, 0, 1920, 1080) << 1.0f << QPoint(30, 40);
    QTest::newRow("products truncate") << QPoint(3, 3) << QPoint(1, 1) << QRect(0, 0, 800, 600) << 1.25f
                                       << QPoint(4, 4);
    QTest::newRow("left of primary") << QPoint(1, 1) << QPoint(-99, 0) << QRect(-100, 0, 100, 100) << 2.0f
                                     << QPoint(-96, 2);
}

void TestScreenShareInput::monitorPoint()
{
    QFETCH(QPoint, point);
    QFETCH(QPoint, origin);
    QFETCH(QRect, monitor);
    QFETCH(float, scale);
    QFETCH(QPoint, expected);
    QCOMPARE(remoteInputMonitorPoint(point, origin, monitor, scale), expected);
}

void TestScreenShareInput::normalized_data()
{
    QTest::addColumn<QPoint>("native");
    QTest::addColumn<QSize>("primary");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("top left") << QPoint(0, 0) << QSize(1920, 1080) << QPoint(34, 60);
    QTest::newRow("bottom right") << QPoint(1919, 1079) << QSize(1920, 1080) << QPoint(65535, 65535);
    QTest::newRow("middle") << QPoint(959, 539) << QSize(1920, 1080) << QPoint(32767, 32767);
    QTest::newRow("no primary") << QPoint(5, 5) << QSize() << QPoint(0, 0);
}

void TestScreenShareInput::normalized()
{
    QFETCH(QPoint, native);
    QFETCH(QSize, primary);
    QFETCH(QPoint, expected);
    QCOMPARE(remoteInputNormalized(native, primary), expected);
}

void TestScreenShareInput::pressIsNudgedOnWindows11_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("injected");
    QTest::newRow("Windows 11") << "11.0" << 4;
    QTest::newRow("Windows 10") << "10.0" << 2;
    QTest::newRow("Debian 12") << "12" << 2;
}

void TestScreenShareInput::pressIsNudgedOnWindows11()
{
    QFETCH(QString, version);
    QFETCH(int, injected);
    OperatingSystem::setVersionOverride(version);
    Pair p;
    auto press = mouse(QEvent::MouseButtonPress, QPoint(10, 20), Qt::LeftButton);
    auto release = mouse(QEvent::MouseButtonRelease, QPoint(10, 20), Qt::LeftButton);
    p.send(&press);
    p.send(&release);
    p.deliver();
    OperatingSystem::setVersionOverride(QString());
    const QPoint at = p.widget.mapToGlobal(QPoint(10, 20));
    QVector<Injected> expected = { { "mouse", at, 0x8003 } };
    if (injected == 4)
        expected += { { "mouse", at - QPoint(0, 5), 0x8003 }, { "mouse", at, 0x8003 } };
    expected.append({ "mouse", at, 0x8005 });
    QCOMPARE(p.injector.log, expected);
}

void TestScreenShareInput::monitorTableFollowsScreens()
{
    MessageCapture capture;
    Pair p;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect g = screen->geometry();
    QVERIFY(capture.contains(QtInfoMsg,
        QString::asprintf(
            "Monitor flag 0x1 left %d top %d width %d height %d", g.left(), g.top(), g.width(), g.height())));
    QVERIFY(capture.containsPart(QtInfoMsg, "Monitor horzres"));
    auto press = mouse(QEvent::MouseButtonPress, QPoint(0, 0), Qt::LeftButton);
    p.send(&press);
    p.deliver();
    // Absolute coordinates over the primary screen in device pixels.
    const QSize device = g.size() * screen->devicePixelRatio();
    QCOMPARE(p.injector.lastNormalized,
        remoteInputNormalized(p.widget.mapToGlobal(QPoint(0, 0)) * screen->devicePixelRatio(), device));
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestScreenShareInput::clickTravelsEndToEnd()
{
    Pair p;
    const QPoint origin = p.widget.mapToGlobal(QPoint(0, 0));
    auto press = mouse(QEvent::MouseButtonPress, QPoint(10, 20), Qt::LeftButton);
    auto release = mouse(QEvent::MouseButtonRelease, QPoint(10, 20), Qt::LeftButton);
    QVERIFY(p.sender->SendEvent(&p.widget, &press));
    QVERIFY(p.sender->SendEvent(&p.widget, &release));
    p.deliver();
    const QVector<Injected> expected
        = { { "mouse", origin + QPoint(10, 20), 0x8003 }, { "mouse", origin + QPoint(10, 20), 0x8005 } };
    QCOMPARE(p.injector.log, expected);
}

void TestScreenShareInput::transformScalesSentPoint()
{
    Pair p;
    p.sender->setTransform(2.0, 0.5);
    auto press = mouse(QEvent::MouseButtonPress, QPoint(10, 20), Qt::RightButton);
    p.send(&press);
    p.deliver();
    QCOMPARE(p.injector.log.size(), 1);
    QCOMPARE(p.injector.log[0].pos, p.widget.mapToGlobal(QPoint(20, 10)));
    QCOMPARE(p.injector.log[0].value, 0x8009u);
}

void TestScreenShareInput::secondPressInARowInjectsRelease()
{
    Pair p;
    auto press = mouse(QEvent::MouseButtonPress, QPoint(1, 1), Qt::LeftButton);
    p.send(&press);
    p.send(&press);
    p.deliver();
    QVector<quint32> flags;
    for (const Injected &i : p.injector.log)
        flags.append(i.value);
    QCOMPARE(flags, (QVector<quint32> { 0x8003, 0x8005, 0x8003 }));
}

void TestScreenShareInput::releaseOfUnpressedKeyPressesFirst()
{
    Pair p;
    QSignalSpy keys(p.receiver, &ScreenShareEventReceiver::linuxKey);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier);
    QKeyEvent releaseC(QEvent::KeyRelease, Qt::Key_C, Qt::NoModifier);
    p.send(&release);
    p.send(&press);
    p.send(&releaseC);
    p.deliver();
    const QVector<Injected> expected
        = { { "keydown", {}, 0x42 }, { "keyup", {}, 0x42 }, { "keydown", {}, 0x43 }, { "keyup", {}, 0x43 } };
    QCOMPARE(p.injector.log, expected);
    QCOMPARE(keys.count(), 3);
}

void TestScreenShareInput::oneMoveInThreeIsSent()
{
    Pair p;
    int consumed = 0;
    for (int i = 0; i < 9; ++i) {
        auto move = mouse(QEvent::MouseMove, QPoint(i, i), Qt::NoButton);
        consumed += p.sender->SendEvent(&p.widget, &move) ? 1 : 0;
    }
    p.deliver();
    QCOMPARE(consumed, 3);
    QCOMPARE(p.injector.log.size(), 3);
    QCOMPARE(p.injector.log[1].pos.x() - p.injector.log[0].pos.x(), 3);
}

void TestScreenShareInput::wheelNotchesWithinIntervalTravelTogether()
{
    Pair p;
    for (int i = 0; i < 3; ++i) {
        auto w = wheel(QPoint(5 + i, 6), QPoint(0, 120));
        QVERIFY(p.sender->SendEvent(&p.widget, &w));
        p.clock.advance(10);
    }
    p.deliver();
    QVERIFY(p.injector.log.isEmpty());
    p.clock.advance(19);
    p.deliver();
    QVERIFY(p.injector.log.isEmpty());
    p.clock.advance(1); // 50 ms after the first notch
    p.deliver();
    const QPoint at = p.widget.mapToGlobal(QPoint(7, 6));
    const QVector<Injected> expected = { { "mouse", at, 0x8001 }, { "wheel", at, 45 } };
    QCOMPARE(p.injector.log, expected);
}

void TestScreenShareInput::keyAfterWheelSendsWheelFirst()
{
    Pair p;
    auto w = wheel(QPoint(1, 1), QPoint(-240, 0));
    p.send(&w);
    p.clock.advance(10);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    p.send(&key);
    p.deliver();
    QCOMPARE(p.injector.log.size(), 3);
    QCOMPARE(p.injector.log[1].what, QString("hwheel"));
    QCOMPARE(p.injector.log[1].value, quint32(-30));
    QCOMPARE(p.injector.log[2].what, QString("keydown"));
    p.clock.advance(100);
    p.deliver();
    QCOMPARE(p.injector.log.size(), 3);
}

void TestScreenShareInput::noTargetSendsNothingButConsumes()
{
    Pair p;
    p.sender->SetTargetUID(0);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QVERIFY(p.sender->SendEvent(&p.widget, &key));
    QEvent other(QEvent::Enter);
    QVERIFY(!p.sender->SendEvent(&p.widget, &other));
    p.deliver();
    QVERIFY(p.injector.log.isEmpty());
    QCOMPARE(p.room.stats().customDelivered, 0u);
}

void TestScreenShareInput::wrongScreenIdIgnored()
{
    Pair p;
    p.room.makeCurrent();
    p.room.setJoiningUser(kViewer);
    CommandScreenShare raw;
    LoopbackClassroom::clearCurrent();
    RemoteInputPacket packet;
    packet.type = RemoteInputPacket::KeyPress;
    packet.key = Qt::Key_A;
    raw.sendCustom(kSharer, packet.write(kScreen + 1, true));
    QByteArray noId = packet.write(0, true);
    noId.chop(4);
    raw.sendCustom(kSharer, noId);
    p.deliver();
    const QVector<Injected> expected = { { "keydown", {}, 0x41 } };
    QCOMPARE(p.injector.log, expected);
}

void TestScreenShareInput::onlyNamedPeerIsReplayed()
{
    Pair p;
    p.room.makeCurrent();
    p.room.setJoiningUser(kViewer + 100);
    ScreenShareEventSender stranger(nullptr, kScreen, kSharer);
    LoopbackClassroom::clearCurrent();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    stranger.SendEvent(&p.widget, &key);
    p.deliver();
    QVERIFY(p.injector.log.isEmpty());

    p.receiver->setSourceUid(0);
    p.send(&key);
    p.deliver();
    QVERIFY(p.injector.log.isEmpty());
}

void TestScreenShareInput::pausedReceiverReplaysNothing()
{
    Pair p;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    p.receiver->pause(false);
    p.send(&key);
    p.deliver();
    QVERIFY(p.injector.log.isEmpty());
    p.receiver->pause(true);
    p.send(&key);
    p.deliver();
    QCOMPARE(p.injector.log.size(), 1);
}

void TestScreenShareInput::heldKeysStayBounded()
{
    Pair p;
    for (int k = 0; k < ScreenShareEventReceiver::kMaxHeldKeys + 10; ++k) {
        QKeyEvent key(QEvent::KeyPress, 0x02000000 + k, Qt::NoModifier);
        p.send(&key);
    }
    p.deliver();
    QCOMPARE(p.injector.log.size(), ScreenShareEventReceiver::kMaxHeldKeys + 10);
}

void TestScreenShareInput::logsEachSend()
{
    Pair p;
    MessageCapture capture;
    QKeyEvent key(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    p.send(&key);
    QCOMPARE(capture.messages(QtInfoMsg), QStringList { "Send screen share event to 9 event type 7" });
}

QTEST_MAIN(TestScreenShareInput)
#include "tst_screenshareinput.moc"
