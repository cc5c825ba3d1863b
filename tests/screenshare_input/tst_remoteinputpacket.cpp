#include "screenshare/RemoteInputPacket.h"

#include <QtTest>

using Result = RemoteInputPacket::ReadResult;
Q_DECLARE_METATYPE(RemoteInputPacket)

namespace {

RemoteInputPacket mouse(qint32 type, int x, int y, qint32 button)
{
    RemoteInputPacket p;
    p.type = type;
    p.pos = QPoint(x, y);
    p.button = button;
    return p;
}

RemoteInputPacket key(qint32 type, qint32 k)
{
    RemoteInputPacket p;
    p.type = type;
    p.key = k;
    return p;
}

RemoteInputPacket wheel(int x, int y, QPoint pixel, QPoint angle)
{
    RemoteInputPacket p;
    p.type = RemoteInputPacket::Wheel;
    p.pos = QPoint(x, y);
    p.pixelDelta = pixel;
    p.angleDelta = angle;
    return p;
}

} // namespace

class TestRemoteInputPacket : public QObject
{
    Q_OBJECT
private slots:
    void writesTheLayout_data();
    void writesTheLayout();
    void roundTrips_data();
    void roundTrips();
    void wheelDegreesRound_data();
    void wheelDegreesRound();
    void idIsOptionalAndChecked();
    void refusesBadPackets_data();
    void refusesBadPackets();
    void unknownTypeIsIgnored();
    void failedReadLeavesPacketUntouched();
};

void TestRemoteInputPacket::writesTheLayout_data()
{
    QTest::addColumn<RemoteInputPacket>("packet");
    QTest::addColumn<QByteArray>("hex");
    QTest::newRow("press") << mouse(2, 100, -2, 1) << QByteArray("00000002 00000064 fffffffe 00000001 0000002a");
    QTest::newRow("move") << mouse(5, 1, 2, 0) << QByteArray("00000005 00000001 00000002 00000000 0000002a");
    QTest::newRow("key") << key(6, Qt::Key_A) << QByteArray("00000006 00000041 0000002a");
    QTest::newRow("wheel") << wheel(3, 4, QPoint(0, 5), QPoint(0, 15))
                           << QByteArray("0000001f 00000003 00000004 00000000 00000005 00000000 0000000f 0000002a");
}

void TestRemoteInputPacket::writesTheLayout()
{
    QFETCH(RemoteInputPacket, packet);
    QFETCH(QByteArray, hex);
    QCOMPARE(packet.write(42, false).toHex(), hex.replace(' ', ""));
    QCOMPARE(packet.write(42, true).toHex(), "00010000" + hex);
}

void TestRemoteInputPacket::roundTrips_data()
{
    QTest::addColumn<RemoteInputPacket>("packet");
    QTest::newRow("press") << mouse(2, 10, 20, 1);
    QTest::newRow("release") << mouse(3, 0, 0, 2);
    QTest::newRow("move") << mouse(5, -5, 65536, 0);
    QTest::newRow("key press") << key(6, Qt::Key_F12);
    QTest::newRow("key release") << key(7, Qt::Key_Return);
    QTest::newRow("wheel") << wheel(7, 8, QPoint(-3, 4), QPoint(-15, 45));
}

void TestRemoteInputPacket::roundTrips()
{
    QFETCH(RemoteInputPacket, packet);
    for (bool prefix : { false, true }) {
        RemoteInputPacket back;
        QCOMPARE(back.read(packet.write(9, prefix), 9, prefix), Result::Ok);
        QCOMPARE(back.type, packet.type);
        QCOMPARE(back.pos, packet.pos);
        QCOMPARE(back.button, packet.button);
        QCOMPARE(back.key, packet.key);
        QCOMPARE(back.pixelDelta, packet.pixelDelta);
        QCOMPARE(back.angleDelta, packet.angleDelta);
    }
}

void TestRemoteInputPacket::wheelDegreesRound_data()
{
    QTest::addColumn<QPoint>("eighths");
    QTest::addColumn<QPoint>("degrees");
    QTest::newRow("one notch") << QPoint(0, 120) << QPoint(0, 15);
    QTest::newRow("back") << QPoint(-120, -240) << QPoint(-15, -30);
    QTest::newRow("rounds") << QPoint(4, 3) << QPoint(1, 0);
}

void TestRemoteInputPacket::wheelDegreesRound()
{
    QFETCH(QPoint, eighths);
    QFETCH(QPoint, degrees);
    QCOMPARE(RemoteInputPacket::wheelDegrees(eighths), degrees);
}

void TestRemoteInputPacket::idIsOptionalAndChecked()
{
    const QByteArray withId = mouse(2, 1, 1, 1).write(5, true);
    RemoteInputPacket p;
    QCOMPARE(p.read(withId, 6, true), Result::WrongId);
    QCOMPARE(p.read(withId.left(withId.size() - 4), 6, true), Result::Ok);
}

void TestRemoteInputPacket::refusesBadPackets_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("prefix");
    const QByteArray press = mouse(2, 1, 1, 1).write(5, true);
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("wrong prefix") << QByteArray::fromHex("00020000") + press.mid(4) << true;
    QTest::newRow("prefix missing") << press.mid(4) << true;
    QTest::newRow("type cut") << press.left(6) << true;
    QTest::newRow("fields cut") << press.left(14) << true;
    QTest::newRow("id cut") << press.left(press.size() - 1) << true;
    QTest::newRow("bytes after id") << press + QByteArray(1, 'x') << true;
    QTest::newRow("oversized") << press + QByteArray(4096, '\0') << true;
    QTest::newRow("coordinate too far") << mouse(5, 1 << 20, 0, 0).write(5, false) << false;
    QTest::newRow("wheel too big") << wheel(0, 0, QPoint(), QPoint(0, 1 << 20)).write(5, false) << false;
    QTest::newRow("key cut") << key(6, Qt::Key_A).write(5, false).left(6) << false;
}

void TestRemoteInputPacket::refusesBadPackets()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, prefix);
    RemoteInputPacket p;
    QCOMPARE(p.read(bytes, 5, prefix), Result::Malformed);
}

void TestRemoteInputPacket::unknownTypeIsIgnored()
{
    RemoteInputPacket p;
    QCOMPARE(p.read(QByteArray::fromHex("0001000000000004"), 0, true), Result::UnknownType);
    // A prefixed packet read without a prefix is type 65536.
    QCOMPARE(p.read(QByteArray::fromHex("0001000000000002"), 0, false), Result::UnknownType);
}

void TestRemoteInputPacket::failedReadLeavesPacketUntouched()
{
    RemoteInputPacket p = mouse(3, 7, 7, 2);
    QCOMPARE(p.read(mouse(2, 1, 1, 1).write(1, false), 2, false), Result::WrongId);
    QCOMPARE(p.type, 3);
    QCOMPARE(p.pos, QPoint(7, 7));
}

QTEST_GUILESS_MAIN(TestRemoteInputPacket)
#include "tst_remoteinputpacket.moc"
