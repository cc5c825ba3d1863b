#include "screenshare/input/RemoteInputPacket.h"
#include "screenshare/mirror/PcMirrorEventReceiver.h"
#include "screenshare/mirror/PcMirrorEventSender.h"

#include "../input/ScreenShareInputTestSupport.h"

#include "MessageCapture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest>

namespace {

// The mirror window: keeps the keys that reach it.
class Window : public QWidget
{
public:
    QVector<int> keys;

protected:
    void keyPressEvent(QKeyEvent *e) override { keys.append(e->key()); }
};

// A sender's packets fed straight into a receiver, as the mirroring link does.
struct Link {
    explicit Link(uint senderId = 0, uint receiverId = 0) : sender(nullptr, senderId, 0), receiver(&widget, receiverId)
    {
        widget.resize(1000, 600);
        QObject::connect(
            &sender, &pcmirror::PcMirrorEventSender::sendCtrlData, &receiver, [this](const QByteArray &data) {
                packets.append(data);
                receiver.customDataTransferProcess(data);
            });
    }
    bool send(QEvent *e) { return sender.SendEvent(&widget, e); }
    QPoint at(QPoint p) const { return widget.mapToGlobal(p); }

    RecordingInjector injector;
    QWidget widget;
    pcmirror::PcMirrorEventSender sender;
    pcmirror::PcMirrorEventReceiver receiver;
    QList<QByteArray> packets;
};

} // namespace

class TestPcMirrorInput : public QObject
{
    Q_OBJECT
private slots:
    void escapeIsNeitherSentNorConsumed();
    void trailingIds_data();
    void trailingIds();
    void wheelNotchesTravelAtOnce();
    void screenSharePrefixReadsAsUnknownType();
    void transformHalvesLaterPackets();
    void clickAndKeysReplay();
    void targetOnlyStored();
    void pausedReceiverReplaysNothing();
    void badPackets_data();
    void badPackets();
};

void TestPcMirrorInput::escapeIsNeitherSentNorConsumed()
{
    Window window;
    pcmirror::PcMirrorEventSender sender(nullptr, 0, 0);
    QSignalSpy sent(&sender, &pcmirror::PcMirrorEventSender::sendCtrlData);
    window.installEventFilter(&sender);
    QTest::keyClick(&window, Qt::Key_Escape);
    QTest::keyClick(&window, Qt::Key_A);
    QCOMPARE(window.keys, QVector<int> { Qt::Key_Escape });
    // A's press and release, nothing for Escape.
    QCOMPARE(sent.count(), 2);
    RemoteInputPacket packet;
    QCOMPARE(packet.read(sent.at(0).at(0).toByteArray(), 0, false), RemoteInputPacket::ReadResult::Ok);
    QCOMPARE(packet.key, int(Qt::Key_A));
}

void TestPcMirrorInput::trailingIds_data()
{
    QTest::addColumn<uint>("senderId");
    QTest::addColumn<uint>("receiverId");
    QTest::addColumn<bool>("replayed");
    QTest::newRow("0 to 0") << 0u << 0u << true;
    QTest::newRow("0 to 5") << 0u << 5u << false;
    QTest::newRow("5 to 5") << 5u << 5u << true;
}

void TestPcMirrorInput::trailingIds()
{
    QFETCH(uint, senderId);
    QFETCH(uint, receiverId);
    QFETCH(bool, replayed);
    Link link(senderId, receiverId);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier);
    QVERIFY(link.send(&key));
    QCOMPARE(link.packets.size(), 1);
    QCOMPARE(link.packets[0].right(4), QByteArray::fromHex(QByteArray::number(senderId, 16).rightJustified(8, '0')));
    QCOMPARE(link.injector.log.size(), replayed ? 1 : 0);
}

void TestPcMirrorInput::wheelNotchesTravelAtOnce()
{
    Link link;
    auto first = wheel(QPoint(5, 6), QPoint(0, 120));
    auto second = wheel(QPoint(7, 6), QPoint(0, 120));
    QVERIFY(link.send(&first));
    QVERIFY(link.send(&second));
    QCOMPARE(link.packets.size(), 2);
    const QVector<Injected> expected
        = { { "mouse", link.at(QPoint(5, 6)), 0x8001 }, { "wheel", link.at(QPoint(5, 6)), 15 },
              { "mouse", link.at(QPoint(7, 6)), 0x8001 }, { "wheel", link.at(QPoint(7, 6)), 15 } };
    QCOMPARE(link.injector.log, expected);
}

void TestPcMirrorInput::screenSharePrefixReadsAsUnknownType()
{
    Link link;
    RemoteInputPacket key;
    key.type = RemoteInputPacket::KeyPress;
    key.key = Qt::Key_A;
    const QByteArray prefixed = key.write(0, true);
    QVERIFY(prefixed.startsWith(QByteArray::fromHex("00010000")));
    RemoteInputPacket read;
    QCOMPARE(read.read(prefixed, 0, false), RemoteInputPacket::ReadResult::UnknownType);
    link.receiver.customDataTransferProcess(prefixed);
    QVERIFY(link.injector.log.isEmpty());
}

void TestPcMirrorInput::transformHalvesLaterPackets()
{
    Link link;
    link.sender.setTransform(0.5, 0.5);
    auto press = mouse(QEvent::MouseButtonPress, QPoint(100, 60), Qt::LeftButton);
    auto w = wheel(QPoint(40, 20), QPoint(0, -120));
    link.send(&press);
    link.send(&w);
    const QVector<Injected> expected = { { "mouse", link.at(QPoint(50, 30)), 0x8003 },
        { "mouse", link.at(QPoint(20, 10)), 0x8001 }, { "wheel", link.at(QPoint(20, 10)), quint32(-15) } };
    QCOMPARE(link.injector.log, expected);
}

void TestPcMirrorInput::clickAndKeysReplay()
{
    Link link;
    QSignalSpy keys(&link.receiver, &pcmirror::PcMirrorEventReceiver::linuxKey);
    auto press = mouse(QEvent::MouseButtonPress, QPoint(3, 4), Qt::RightButton);
    auto release = mouse(QEvent::MouseButtonRelease, QPoint(3, 4), Qt::RightButton);
    QKeyEvent keyUp(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
    link.send(&press);
    link.send(&press);
    link.send(&release);
    link.send(&keyUp);
    const QVector<Injected> expected = { { "mouse", link.at(QPoint(3, 4)), 0x8009 },
        { "mouse", link.at(QPoint(3, 4)), 0x8011 }, { "mouse", link.at(QPoint(3, 4)), 0x8009 },
        { "mouse", link.at(QPoint(3, 4)), 0x8011 }, { "keydown", {}, 0x25 }, { "keyup", {}, 0x25 } };
    QCOMPARE(link.injector.log, expected);
    QCOMPARE(keys.count(), 1);
    QCOMPARE(keys.at(0).at(0).toInt(), int(Qt::Key_Left));
}

void TestPcMirrorInput::targetOnlyStored()
{
    Link link;
    MessageCapture capture;
    link.sender.SetTargetUID(0);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QVERIFY(link.send(&key));
    link.sender.SetTargetUID(42);
    QVERIFY(link.send(&key));
    QCOMPARE(link.packets.size(), 2);
    QCOMPARE(link.packets[0], link.packets[1]);
    QVERIFY(capture.entries().isEmpty());
}

void TestPcMirrorInput::pausedReceiverReplaysNothing()
{
    Link link;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    link.receiver.pause(false);
    link.send(&key);
    QVERIFY(link.injector.log.isEmpty());
    link.receiver.pause(true);
    link.send(&key);
    QCOMPARE(link.injector.log.size(), 1);
}

void TestPcMirrorInput::badPackets_data()
{
    QTest::addColumn<QByteArray>("bytes");
    RemoteInputPacket click;
    click.type = RemoteInputPacket::MousePress;
    click.button = 1;
    const QByteArray good = click.write(0, false);
    QTest::newRow("truncated") << good.left(good.size() - 6);
    QTest::newRow("trailing junk") << good + QByteArray(3, 'x');
    QTest::newRow("oversized") << good + QByteArray(4096, '\0');
    QTest::newRow("empty") << QByteArray();
    RemoteInputPacket far = click;
    far.pos = QPoint(1 << 20, 5);
    QTest::newRow("coordinate out of bounds") << far.write(0, false);
    RemoteInputPacket doubleClick = click;
    doubleClick.type = 4;
    QTest::newRow("double click") << doubleClick.write(0, false);
}

void TestPcMirrorInput::badPackets()
{
    QFETCH(QByteArray, bytes);
    Link link;
    link.receiver.customDataTransferProcess(bytes);
    QVERIFY(link.injector.log.isEmpty());
}

QTEST_MAIN(TestPcMirrorInput)
#include "tst_pcmirrorinput.moc"
