#include "screenshare/input/RemoteInputPacket.h"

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
    void relativeRoundTrips_data();
    void relativeRoundTrips();
    void relativeTextsTravel();
    void relativeRefusesBadPackets_data();
    void relativeRefusesBadPackets();
    void relativeChecksId();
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

namespace {

RemoteInputPacket relativeKey(const QString &text)
{
    RemoteInputPacket p;
    p.type = RemoteInputPacket::KeyPress;
    p.key = Qt::Key_A;
    p.modifiers = int(Qt::ShiftModifier);
    p.nativeModifiers = 1;
    p.nativeScanCode = 38;
    p.nativeVirtualKey = 0x41;
    p.text = text;
    return p;
}

RemoteInputPacket composition(const QString &commit, int attributes)
{
    RemoteInputPacket p;
    p.type = RemoteInputPacket::InputMethod;
    p.preedit = "ni";
    p.commit = commit;
    for (int i = 0; i < attributes; ++i)
        p.attributes.append({ 1, i, 1, 5 });
    return p;
}

} // namespace

void TestRemoteInputPacket::relativeRoundTrips_data()
{
    QTest::addColumn<RemoteInputPacket>("packet");
    RemoteInputPacket press;
    press.type = RemoteInputPacket::MousePress;
    press.fraction = QPointF(0.5, 0.25);
    press.button = 1;
    press.buttons = 1;
    press.modifiers = int(Qt::ControlModifier);
    QTest::newRow("press") << press;
    RemoteInputPacket outside = press;
    outside.type = RemoteInputPacket::MouseMove;
    outside.fraction = QPointF(-1.0, 2.0);
    QTest::newRow("move at the bounds") << outside;
    QTest::newRow("key") << relativeKey("A");
    QTest::newRow("wheel") << wheel(10, 20, QPoint(0, 3), QPoint(0, -15));
    QTest::newRow("composition") << composition(QString::fromUtf8("\xe4\xbd\xa0\xe5\xa5\xbd"), 2);
}

void TestRemoteInputPacket::relativeRoundTrips()
{
    QFETCH(RemoteInputPacket, packet);
    const QByteArray bytes = packet.writeRelative(4);
    QVERIFY(bytes.startsWith(QByteArray::fromHex("00010000")));
    RemoteInputPacket read;
    QCOMPARE(read.readRelative(bytes, 4), Result::Ok);
    QCOMPARE(read.type, packet.type);
    QCOMPARE(read.fraction, packet.fraction);
    QCOMPARE(read.button, packet.button);
    QCOMPARE(read.buttons, packet.buttons);
    QCOMPARE(read.modifiers, packet.modifiers);
    QCOMPARE(read.key, packet.key);
    QCOMPARE(read.nativeScanCode, packet.nativeScanCode);
    QCOMPARE(read.nativeVirtualKey, packet.nativeVirtualKey);
    QCOMPARE(read.text, packet.text);
    QCOMPARE(read.pos, packet.pos);
    QCOMPARE(read.angleDelta, packet.angleDelta);
    QCOMPARE(read.commit, packet.commit);
    QCOMPARE(read.preedit, packet.preedit);
    QCOMPARE(read.attributes, packet.attributes);
}

void TestRemoteInputPacket::relativeTextsTravel()
{
    // A null text is the count 0xFFFFFFFF alone, an empty one the count 0.
    const QByteArray null = relativeKey(QString()).writeRelative(0);
    const QByteArray empty = relativeKey(QString("")).writeRelative(0);
    QCOMPARE(null.size(), empty.size());
    QCOMPARE(null.mid(4 + 4 * 6, 4), QByteArray::fromHex("ffffffff"));
    QCOMPARE(empty.mid(4 + 4 * 6, 4), QByteArray::fromHex("00000000"));
    RemoteInputPacket read;
    QCOMPARE(read.readRelative(null, 0), Result::Ok);
    QVERIFY(read.text.isNull());
    QCOMPARE(read.readRelative(empty, 0), Result::Ok);
    QVERIFY(!read.text.isNull() && read.text.isEmpty());
}

void TestRemoteInputPacket::relativeRefusesBadPackets_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    RemoteInputPacket press;
    press.type = RemoteInputPacket::MousePress;
    press.fraction = QPointF(0.5, 0.5);
    const QByteArray good = press.writeRelative(0);
    QTest::newRow("truncated") << good.left(good.size() - 9) << int(Result::Malformed);
    QTest::newRow("no prefix") << good.mid(4) << int(Result::Malformed);
    QTest::newRow("oversized") << good + QByteArray(4096, 0) << int(Result::Malformed);
    RemoteInputPacket nan = press;
    nan.fraction = QPointF(qQNaN(), 0.5);
    QTest::newRow("NaN fraction") << nan.writeRelative(0) << int(Result::Malformed);
    RemoteInputPacket inf = press;
    inf.fraction = QPointF(0.5, qInf());
    QTest::newRow("infinite fraction") << inf.writeRelative(0) << int(Result::Malformed);
    RemoteInputPacket far = press;
    far.fraction = QPointF(2.5, 0.5);
    QTest::newRow("fraction out of range") << far.writeRelative(0) << int(Result::Malformed);
    QTest::newRow("long text") << relativeKey(QString(257, 'x')).writeRelative(0) << int(Result::Malformed);
    QTest::newRow("longest text") << relativeKey(QString(256, 'x')).writeRelative(0) << int(Result::Ok);
    QByteArray odd = relativeKey("ab").writeRelative(0);
    odd[4 + 4 * 6 + 3] = 3;
    QTest::newRow("odd text count") << odd << int(Result::Malformed);
    QByteArray huge = relativeKey("ab").writeRelative(0);
    huge.replace(4 + 4 * 6, 4, QByteArray::fromHex("7ffffffe"));
    QTest::newRow("text past the end") << huge << int(Result::Malformed);
    QByteArray negative = composition("x", 0).writeRelative(0);
    // The count follows the prefix, the type and the two texts (4 + 4 and 4 + 2 bytes).
    negative.replace(4 + 4 + 8 + 6, 4, QByteArray::fromHex("ffffffff"));
    QTest::newRow("negative count") << negative << int(Result::Malformed);
    QTest::newRow("too many attributes") << composition("x", 33).writeRelative(0) << int(Result::Malformed);
    QTest::newRow("most attributes") << composition("x", 32).writeRelative(0) << int(Result::Ok);
    RemoteInputPacket doubleClick = press;
    doubleClick.type = 4;
    QTest::newRow("double click") << doubleClick.writeRelative(0) << int(Result::UnknownType);
}

void TestRemoteInputPacket::relativeRefusesBadPackets()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    RemoteInputPacket read;
    QCOMPARE(int(read.readRelative(bytes, 0)), result);
}

void TestRemoteInputPacket::relativeChecksId()
{
    const QByteArray bytes = composition("x", 1).writeRelative(7);
    RemoteInputPacket read;
    QCOMPARE(read.readRelative(bytes, 8), Result::WrongId);
    QCOMPARE(read.readRelative(bytes.left(bytes.size() - 4), 8), Result::Ok);
}

QTEST_GUILESS_MAIN(TestRemoteInputPacket)
#include "tst_remoteinputpacket.moc"
