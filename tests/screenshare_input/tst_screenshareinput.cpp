#include "screenshare/RemoteInputPacket.h"
#include "screenshare/ScreenShareEventReceiver.h"
#include "screenshare/ScreenShareEventSender.h"
#include "screenshare/ScreenShareInput.h"

#include "../screenshare/ScreenShareTestSupport.h"

#include "CommandScreenShare.h"
#include "LoopbackClassroom.h"
#include "MessageCapture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest>

namespace {

constexpr quint64 kViewer = 7;
constexpr quint64 kSharer = 9;
constexpr uint kScreen = 3;

struct Injected {
    QString what;
    QPoint pos;
    quint32 value = 0;
    bool operator==(const Injected &o) const { return what == o.what && pos == o.pos && value == o.value; }
};

class RecordingInjector : public ScreenShareInputInjector
{
public:
    RecordingInjector() { install(this); }
    ~RecordingInjector() override { install(nullptr); }
    void injectMouse(const QPoint &global, quint32 flags) override { log.append({ "mouse", global, flags }); }
    void injectKey(int, const ScreenShareVirtualKey &key, bool release) override
    {
        log.append({ release ? "keyup" : "keydown", QPoint(), key.vk });
    }
    void injectWheel(const QPoint &global, bool horizontal, int amount) override
    {
        log.append({ horizontal ? "hwheel" : "wheel", global, quint32(amount) });
    }
    QVector<Injected> log;
};

QMouseEvent mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button)
{
    return QMouseEvent(
        type, pos, pos, button, button == Qt::NoButton ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
}

QWheelEvent wheel(QPoint pos, QPoint angle)
{
    return QWheelEvent(pos, pos, QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
}

// A viewer's sender and a sharer's receiver joined to one loopback classroom.
struct Pair {
    Pair()
    {
        room.makeCurrent();
        room.setJoiningUser(kViewer);
        sender = std::make_unique<ScreenShareEventSender>(nullptr, kScreen, kSharer);
        room.setJoiningUser(kSharer);
        widget.resize(1000, 600);
        receiver = new ScreenShareEventReceiver(&widget, kScreen);
        receiver->setSourceUid(kViewer);
        LoopbackClassroom::clearCurrent();
    }
    void send(QEvent *e) { sender->SendEvent(&widget, e); }
    void deliver() { room.flush(); }

    ScreenShareTest::ManualClock clock;
    LoopbackClassroom room { 1 };
    RecordingInjector injector;
    QWidget widget;
    std::unique_ptr<ScreenShareEventSender> sender;
    ScreenShareEventReceiver *receiver = nullptr;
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
