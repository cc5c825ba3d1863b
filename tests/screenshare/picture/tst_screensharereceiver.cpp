// The viewer on its own, fed messages made by hand (and, where it asks, a
// classroom that holds what a hand-driven sender uploaded).
#include "ViewerTestSupport.h"

#include "screenshare/picture/ScreenInfoBlock.h"
#include "screenshare/picture/ScreenShareReceiver_p.h"
#include "screenshare/picture/ScreenShareTiles.h"

#include "../ScreenShareTestSupport.h"
#include "CommandScreenShare.h"
#include "LoopbackClassroom.h"
#include "MessageCapture.h"

#include <QtTest>

using namespace ScreenShareTest;
using namespace ViewerTest;

namespace {

// The picture most tests use: 128 x 64 in two 64 x 64 blocks.
const QByteArray kInfo = info(64, 64, 128, 64);

std::shared_ptr<Piece> piece(
    quint32 screenVersion, quint16 index, quint32 blockVersion, quint8 count, quint8 k, const QByteArray &data)
{
    return ViewerTest::piece(screenVersion, kInfo, 2, index, blockVersion, count, k, data);
}

// A header that announces 16000 x 16000 pixels in front of 30 KB.
QByteArray ppmBomb()
{
    return QByteArray("P6\n16000 16000\n255\n") + QByteArray(30 * 1024, '\x7f');
}

const QByteArray kRed = png(filled(QSize(64, 64), Qt::red));
const QByteArray kBlue = png(filled(QSize(64, 64), Qt::blue));

} // namespace

class TestScreenShareReceiver : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void blockScope_data();
    void blockScope();
    void decodeRefusesBadTiles_data();
    void decodeRefusesBadTiles();

    void identityAndFirstRequest();
    void emptyBufferWithoutTileSizeKeepsAsking();
    void lowerVersionIsDroppedWithItsLogLine();
    void heartbeatAsksForANewerBlockOfTheSameVersion_data();
    void heartbeatAsksForANewerBlockOfTheSameVersion();
    void descLineListsAtMost32Blocks();
    void sizeChange_data();
    void sizeChange();
    void descriptionBeyondTheGridIsBounded();
    void undecodableBlockStillDraws_data();
    void undecodableBlockStillDraws();
    void malformedOrForeignPiecesAreDropped_data();
    void malformedOrForeignPiecesAreDropped();
    void pieceWithoutAPictureWidthIsDropped();
    void duplicateAndStalePiecesAreDropped();
    void newerBlockVersionStartsAfresh();
    void intactAfterEveryCompletionWhileAllComplete();
    void controls();
    void peerScripts_data();
    void peerScripts();
    void clearThenNewShareDrawsAsAFreshViewer();
    void tileLargerThanThePictureBoundsTheDecode_data();
    void tileLargerThanThePictureBoundsTheDecode();
    void summaryLog();
    void arrivalsOnAnotherThreadAreHandledOnTheReceiversThread();

private:
    void deliver(std::shared_ptr<Desc> message) { m_room->deliverTo(kViewer, std::move(message)); }
    void deliver(std::shared_ptr<Piece> message) { m_room->deliverTo(kViewer, std::move(message)); }
    void deliver(std::shared_ptr<Control> message) { m_room->deliverTo(kViewer, std::move(message)); }
    void flush() { m_room->flush(); }
    // Description v5 of the 128 x 64 picture with both blocks at version 1, then both blocks.
    void showRedPicture();
    // A sender's transport of the sharer, to put pieces into the classroom.
    void upload(CommandScreenShare &sender, quint32 screenVersion, quint16 index, quint32 blockVersion,
        const QByteArray &bytes);

    std::unique_ptr<LoopbackClassroom> m_room;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<Viewer> m_viewer;
};

void TestScreenShareReceiver::init()
{
    m_room = std::make_unique<LoopbackClassroom>(kCid, 7);
    m_room->makeCurrent();
    m_clock = std::make_unique<ManualClock>();
    m_clock->setBeforeFire([this] { m_room->flush(); });
    m_room->setJoiningUser(kViewer);
    m_viewer = std::make_unique<Viewer>();
    m_room->setJoiningUser(kSharer);
    flush();
}

void TestScreenShareReceiver::cleanup()
{
    m_viewer.reset();
    m_clock.reset();
    m_room.reset();
}

void TestScreenShareReceiver::showRedPicture()
{
    deliver(desc(5, kInfo, 2, { { 0, 1, 1, {} }, { 1, 1, 1, {} } }));
    deliver(piece(5, 0, 1, 1, 0, kRed));
    deliver(piece(5, 1, 1, 1, 0, kRed));
    flush();
    QCOMPARE(m_viewer->drawCount, 2);
}

void TestScreenShareReceiver::upload(
    CommandScreenShare &sender, quint32 screenVersion, quint16 index, quint32 blockVersion, const QByteArray &bytes)
{
    const QList<QByteArray> pieces = cutSharePieces(bytes);
    for (int k = 0; k < pieces.size(); ++k)
        sender.sendVideo(screenVersion, quint32(kInfo.size()), kInfo.constData(), 2, index, blockVersion,
            quint8(pieces.size()), quint8(k), pieces[k], kGroup, kScreenId, 0);
    flush();
}

void TestScreenShareReceiver::blockScope_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("tile");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("first") << 0 << QSize(300, 200) << QSize(64, 64) << QRect(0, 0, 64, 64);
    QTest::newRow("last column cut") << 4 << QSize(300, 200) << QSize(64, 64) << QRect(256, 0, 44, 64);
    QTest::newRow("second row") << 5 << QSize(300, 200) << QSize(64, 64) << QRect(0, 64, 64, 64);
    QTest::newRow("last block cut") << 19 << QSize(300, 200) << QSize(64, 64) << QRect(256, 192, 44, 8);
    QTest::newRow("below the picture") << 20 << QSize(300, 200) << QSize(64, 64) << QRect();
    QTest::newRow("far below") << 65535 << QSize(300, 200) << QSize(64, 64) << QRect();
    QTest::newRow("width 0") << 0 << QSize(0, 200) << QSize(64, 64) << QRect();
    QTest::newRow("tile width 0") << 0 << QSize(300, 200) << QSize(0, 64) << QRect();
    QTest::newRow("tile height 0") << 0 << QSize(300, 200) << QSize(64, 0) << QRect();
    QTest::newRow("tile wider than the picture") << 1 << QSize(30, 200) << QSize(64, 64) << QRect(0, 64, 30, 64);
}

void TestScreenShareReceiver::blockScope()
{
    QFETCH(int, index);
    QFETCH(QSize, picture);
    QFETCH(QSize, tile);
    QFETCH(QRect, expected);
    const QRect rect = shareBlockScope(quint16(index), quint16(picture.width()), quint16(picture.height()),
        quint16(tile.width()), quint16(tile.height()));
    if (expected.isNull())
        QVERIFY(rect.isEmpty());
    else
        QCOMPARE(rect, expected);
}

void TestScreenShareReceiver::decodeRefusesBadTiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("decodes");
    QTest::addColumn<bool>("oversized");
    const QByteArray good = png(speckled(QSize(64, 48), 3));
    QTest::newRow("whole") << good << true << false;
    QTest::newRow("jpeg") << [] {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        filled(QSize(64, 64), Qt::green).save(&buffer, "JPG");
        return bytes;
    }() << true << false;
    QTest::newRow("truncated") << good.left(good.size() / 2) << false << false;
    QTest::newRow("empty") << QByteArray() << false << false;
    QTest::newRow("malformed") << QByteArray(900, 'x') << false << false;
    QTest::newRow("wider than the tile") << png(filled(QSize(65, 64), Qt::red)) << false << true;
    QTest::newRow("huge header") << png(filled(QSize(4000, 4000), Qt::red)) << false << true;
    // Refused from the header alone: the body is far too short to decode.
    QTest::newRow("huge header, short body") << ppmBomb() << false << true;
}

void TestScreenShareReceiver::decodeRefusesBadTiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, decodes);
    QFETCH(bool, oversized);
    const ShareTileDecoding result = decodeShareTile(bytes, QSize(64, 64));
    QCOMPARE(!result.image.isNull(), decodes);
    QCOMPARE(result.oversized, oversized);
}

void TestScreenShareReceiver::identityAndFirstRequest()
{
    QCOMPARE(m_viewer->receiver->getSourceId(), kSharer);
    QCOMPARE(m_viewer->receiver->getGroudpId(), kGroup);
    QCOMPARE(m_viewer->receiver->getScreenId(), kScreenId);
    // The request at construction made it a viewer of the screen: relayed pieces reach it.
    CommandScreenShare sender;
    upload(sender, 5, 0, 1, kRed);
    QVERIFY(m_room->stats().piecesRelayed > 0);
}

void TestScreenShareReceiver::emptyBufferWithoutTileSizeKeepsAsking()
{
    MessageCapture messages;
    deliver(desc(5, QByteArray(), 2, { { 0, 1, 1, {} } }));
    deliver(piece(5, 0, 1, 1, 0, kRed));
    flush();
    QCOMPARE(m_viewer->winChanges, 0);
    QCOMPARE(m_viewer->drawCount, 0);
    QVERIFY(!messages.containsPart(QtInfoMsg, QStringLiteral("Received new version desc")));

    // The description timer still asks; now the classroom has something to tell.
    CommandScreenShare sender;
    upload(sender, 5, 0, 1, kRed);
    upload(sender, 5, 1, 1, kRed);
    m_clock->advance(1000);
    flush();
    QVERIFY(messages.contains(
        QtInfoMsg, prefixOf(m_viewer->receiver.get()) + QStringLiteral("Received new version desc 5 128 64 0 0 2")));
    QCOMPARE(m_viewer->winChanges, 1);
    QCOMPARE(m_viewer->drawCount, 2);
    QCOMPARE(m_viewer->picture(), filled(QSize(128, 64), Qt::red));
}

void TestScreenShareReceiver::lowerVersionIsDroppedWithItsLogLine()
{
    showRedPicture();
    MessageCapture messages;
    deliver(desc(3, info(64, 64, 256, 64), 4, { { 0, 9, 1, {} } }));
    deliver(piece(5, 0, 1, 1, 0, kBlue)); // still held: a duplicate
    flush();
    QVERIFY(messages.contains(
        QtInfoMsg, prefixOf(m_viewer->receiver.get()) + QStringLiteral("Screen share received repeated desc 5 3")));
    QVERIFY(!messages.containsPart(QtInfoMsg, QStringLiteral("New descVer:")));
    QCOMPARE(m_viewer->winChanges, 1);
    QCOMPARE(m_viewer->drawCount, 2);
    QCOMPARE(m_viewer->player.size(), QSize(128, 64));
}

void TestScreenShareReceiver::heartbeatAsksForANewerBlockOfTheSameVersion_data()
{
    QTest::addColumn<int>("answersLost");
    QTest::newRow("first answer arrives") << 0;
    QTest::newRow("three answers lost") << 3;
}

void TestScreenShareReceiver::heartbeatAsksForANewerBlockOfTheSameVersion()
{
    QFETCH(int, answersLost);
    CommandScreenShare sender;
    upload(sender, 5, 0, 1, kRed);
    upload(sender, 5, 1, 1, kRed);
    m_clock->advance(1000);
    flush();
    QCOMPARE(m_viewer->drawCount, 2);
    QCOMPARE(m_viewer->intact, 1);

    // Block 1's new version never reaches the viewer.
    m_room->setLoss(LoopbackClassroom::Path::Relay, 1.0);
    upload(sender, 5, 1, 2, kBlue);
    m_room->setLoss(LoopbackClassroom::Path::Relay, 0.0);
    m_clock->advance(3000);
    flush();
    QCOMPARE(m_viewer->drawCount, 2);

    MessageCapture messages;
    const quint64 answersBefore = m_room->stats().descriptionsSent;
    m_room->setLoss(LoopbackClassroom::Path::Description, answersLost > 0 ? 1.0 : 0.0);
    sender.sendControl(5, 2, kGroup, kScreenId, 0);
    flush();
    if (answersLost > 0) {
        // The viewer asks again each second while no description comes.
        for (int lost = 1; lost < answersLost; ++lost) {
            m_clock->advance(1000);
            flush();
        }
        QCOMPARE(m_room->stats().descriptionsSent - answersBefore, quint64(answersLost));
        QCOMPARE(m_viewer->drawCount, 2);
        m_room->setLoss(LoopbackClassroom::Path::Description, 0.0);
        m_clock->advance(1000);
        flush();
    }
    m_clock->advance(100);
    flush();
    QVERIFY(messages.contains(QtInfoMsg,
        prefixOf(m_viewer->receiver.get())
            + QStringLiteral("New descVer:5 clear:0[Ind:0,ver:1,total:1; "
                             "Ind:1,ver:2,total:1; ]")));
    QCOMPARE(m_viewer->draws[0], 1);
    QCOMPARE(m_viewer->draws[1], 2);
    QCOMPARE(m_viewer->intact, 2);
    QImage expected = filled(QSize(128, 64), Qt::red);
    QPainter(&expected).fillRect(64, 0, 64, 64, Qt::blue);
    QCOMPARE(m_viewer->picture(), expected);
}

void TestScreenShareReceiver::descLineListsAtMost32Blocks()
{
    showRedPicture();
    MessageCapture messages;
    std::vector<VideoDataBlock> blocks;
    QString listed;
    for (quint16 i = 0; i < 40; ++i) {
        blocks.push_back({ i, 1, 1, {} });
        if (i < 32)
            listed += QStringLiteral("Ind:%1,ver:1,total:1; ").arg(i);
    }
    // 512 x 320 in 64 x 64 blocks: forty of them.
    deliver(desc(6, info(64, 64, 512, 320), 40, blocks));
    flush();
    const QString line = prefixOf(m_viewer->receiver.get()) + QStringLiteral("New descVer:6 clear:1[") + listed
        + QStringLiteral("+8 more, 40 in all]");
    QVERIFY2(messages.contains(QtInfoMsg, line), qPrintable(messages.messages(QtInfoMsg).join(QLatin1Char('\n'))));
}

void TestScreenShareReceiver::sizeChange_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("changes");
    QTest::newRow("width only") << QSize(192, 64) << true;
    QTest::newRow("height only") << QSize(128, 128) << true;
    QTest::newRow("width 0, same height") << QSize(0, 64) << false;
    QTest::newRow("same width, height 0") << QSize(128, 0) << false;
    QTest::newRow("same size") << QSize(128, 64) << false;
}

void TestScreenShareReceiver::sizeChange()
{
    QFETCH(QSize, size);
    QFETCH(bool, changes);
    showRedPicture();
    MessageCapture messages;
    QSignalSpy winChange(m_viewer->receiver.get(), &ScreenShareReceiver::SSWinChange);
    deliver(
        desc(5, info(64, 64, quint16(size.width()), quint16(size.height())), 2, { { 0, 1, 1, {} }, { 1, 1, 1, {} } }));
    deliver(piece(5, 0, 1, 1, 0, kBlue));
    flush();
    QCOMPARE(winChange.count(), changes ? 1 : 0);
    QVERIFY(messages.containsPart(QtInfoMsg, QStringLiteral("New descVer:5 clear:%1[").arg(changes ? 1 : 0)));
    // A cleared record takes the block anew; a kept one calls it a duplicate.
    QCOMPARE(m_viewer->draws[0], changes ? 2 : 1);
    if (changes) {
        QCOMPARE(winChange.at(0).at(0).value<ushort>(), ushort(size.width()));
        QCOMPARE(winChange.at(0).at(1).value<ushort>(), ushort(size.height()));
        QCOMPARE(winChange.at(0).at(2).value<ushort>(), ushort(2));
    }
}

void TestScreenShareReceiver::descriptionBeyondTheGridIsBounded()
{
    MessageCapture messages;
    QSignalSpy winChange(m_viewer->receiver.get(), &ScreenShareReceiver::SSWinChange);
    deliver(desc(5, kInfo, 60000, { { 0, 1, 1, {} }, { 1, 1, 1, {} }, { 59999, 1, 1, {} } }));
    deliver(piece(5, 0, 1, 1, 0, kRed));
    deliver(piece(5, 1, 1, 1, 0, kRed));
    flush();
    QCOMPARE(winChange.count(), 1);
    QCOMPARE(winChange.at(0).at(2).value<ushort>(), ushort(2));
    QVERIFY(messages.containsPart(
        QtInfoMsg, QStringLiteral("Screen share desc announces 60000 blocks, the picture holds 2")));
    QCOMPARE(m_viewer->intact, 1);
}

void TestScreenShareReceiver::undecodableBlockStillDraws_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("garbage") << QByteArray(700, '\x5a') << QStringLiteral("pixmap load data error!");
    QTest::newRow("truncated") << kBlue.left(kBlue.size() - 20) << QStringLiteral("pixmap load data error!");
    QTest::newRow("larger than the tile")
        << png(filled(QSize(128, 128), Qt::blue))
        << QStringLiteral("Screen share block 1 larger than its place 64x64, dropped");
}

void TestScreenShareReceiver::undecodableBlockStillDraws()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, logLine);
    MessageCapture messages;
    deliver(desc(5, kInfo, 2, { { 0, 1, 1, {} }, { 1, 1, 1, {} } }));
    deliver(piece(5, 0, 1, 1, 0, kRed));
    deliver(piece(5, 1, 1, 1, 0, bytes));
    flush();
    QCOMPARE(m_viewer->draws[1], 1);
    QVERIFY(m_viewer->lastPixmapNull);
    QCOMPARE(m_viewer->lastRect, QRect(64, 0, 64, 64));
    QVERIFY(messages.contains(QtInfoMsg, prefixOf(m_viewer->receiver.get()) + logLine));
    QCOMPARE(m_viewer->intact, 1); // the block counts as complete
    KIV_VERIFY_NO_PROBLEMS(messages);
}

void TestScreenShareReceiver::malformedOrForeignPiecesAreDropped_data()
{
    QTest::addColumn<std::shared_ptr<Piece>>("bad");
    auto make = [](std::function<void(Piece &)> change) {
        auto p = piece(5, 1, 1, 1, 0, kBlue);
        change(*p);
        return p;
    };
    QTest::newRow("piece index past its count") << make([](Piece &p) { p.SetPacketOffset(1); });
    QTest::newRow("piece count 0") << make([](Piece &p) { p.SetTotalPacketNumber(0); });
    QTest::newRow("block index past the records") << make([](Piece &p) { p.SetBlockOffset(2); });
    QTest::newRow("block index 65535") << make([](Piece &p) { p.SetBlockOffset(65535); });
    QTest::newRow("piece longer than a piece may be")
        << make([](Piece &p) { p.SetPacketData(common::util::Binary(QByteArray(ShareTiles::kPieceSize + 1, 'x'))); });
    QTest::newRow("older screen version") << make([](Piece &p) { p.SetScreenVersion(4); });
    QTest::newRow("newer screen version") << make([](Piece &p) { p.SetScreenVersion(6); });
    QTest::newRow("other channel") << make([](Piece &p) { p.SetCID(kCid + 1); });
    QTest::newRow("other sharer") << make([](Piece &p) { p.SetSourceUID(kSharer + 1); });
    QTest::newRow("other group") << make([](Piece &p) { p.SetGroupID(kGroup + 1); });
    QTest::newRow("other screen") << make([](Piece &p) { p.SetScreenID(kScreenId + 1); });
    QTest::newRow("tile size 0 in its info") << make([](Piece &p) {
        p.SetScreenInfo(common::util::Binary(info(0, 0, 128, 64)));
        p.SetBlockOffset(7);
    });
}

void TestScreenShareReceiver::malformedOrForeignPiecesAreDropped()
{
    QFETCH(std::shared_ptr<Piece>, bad);
    MessageCapture messages;
    deliver(desc(5, kInfo, 2, { { 0, 1, 1, {} }, { 1, 1, 1, {} } }));
    deliver(piece(5, 0, 1, 1, 0, kRed));
    deliver(bad);
    flush();
    QCOMPARE(m_viewer->drawCount, 1);
    // Nothing was spoilt: the real piece still completes the picture.
    deliver(piece(5, 1, 1, 1, 0, kBlue));
    flush();
    QCOMPARE(m_viewer->drawCount, 2);
    QCOMPARE(m_viewer->lastRect, QRect(64, 0, 64, 64));
    QCOMPARE(m_viewer->intact, 1);
    KIV_VERIFY_NO_PROBLEMS(messages);
}

void TestScreenShareReceiver::pieceWithoutAPictureWidthIsDropped()
{
    // Tile size only: a 4-byte block leaves width and height 0.
    deliver(desc(5, QByteArray::fromHex("00400040"), 2, { { 0, 1, 1, {} }, { 1, 1, 1, {} } }));
    auto p = piece(5, 0, 1, 1, 0, kRed);
    p->SetScreenInfo(common::util::Binary(QByteArray::fromHex("00400040")));
    deliver(p);
    flush();
    QCOMPARE(m_viewer->winChanges, 0);
    QCOMPARE(m_viewer->drawCount, 0);
}

void TestScreenShareReceiver::duplicateAndStalePiecesAreDropped()
{
    const QByteArray bytes = png(speckled(QSize(64, 64), 11));
    const QList<QByteArray> pieces = cutSharePieces(bytes);
    QVERIFY(pieces.size() >= 3);
    const quint8 count = quint8(pieces.size());
    deliver(desc(5, kInfo, 2, { { 0, 2, count, {} }, { 1, 1, 1, {} } }));
    deliver(piece(5, 0, 2, count, 0, pieces[0]));
    deliver(piece(5, 0, 2, count, 0, QByteArray("spoilt duplicate")));
    deliver(piece(5, 0, 1, count, 1, QByteArray("stale")));
    for (int k = 1; k < pieces.size(); ++k)
        deliver(piece(5, 0, 2, count, quint8(k), pieces[k]));
    deliver(piece(5, 0, 2, count, 1, QByteArray("late duplicate")));
    flush();
    QCOMPARE(m_viewer->draws[0], 1);
    QVERIFY(!m_viewer->lastPixmapNull);
    QCOMPARE(m_viewer->player.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(0, 0, 64, 64),
        speckled(QSize(64, 64), 11));
}

void TestScreenShareReceiver::newerBlockVersionStartsAfresh()
{
    deliver(desc(5, kInfo, 2, { { 0, 1, 3, {} }, { 1, 1, 1, {} } }));
    deliver(piece(5, 0, 1, 3, 0, QByteArray("first of three")));
    // Version 2 of the block comes in one piece: its own count counts.
    deliver(piece(5, 0, 2, 1, 0, kBlue));
    flush();
    QCOMPARE(m_viewer->draws[0], 1);
    QVERIFY(!m_viewer->lastPixmapNull);
    QCOMPARE(m_viewer->lastRect, QRect(0, 0, 64, 64));
}

void TestScreenShareReceiver::intactAfterEveryCompletionWhileAllComplete()
{
    showRedPicture();
    QCOMPARE(m_viewer->intact, 1);
    deliver(piece(5, 1, 2, 1, 0, kBlue));
    flush();
    QCOMPARE(m_viewer->intact, 2);
    deliver(piece(5, 0, 2, 2, 0, kBlue.left(10)));
    flush();
    QCOMPARE(m_viewer->intact, 2); // block 0 waits for its second piece
    deliver(piece(5, 0, 2, 2, 1, kBlue.mid(10)));
    flush();
    QCOMPARE(m_viewer->intact, 3);
}

void TestScreenShareReceiver::controls()
{
    showRedPicture();
    deliver(control(2));
    deliver(control(7));
    deliver(control(0, kSharer + 1)); // someone else's clear
    deliver(piece(5, 0, 1, 1, 0, kBlue));
    flush();
    QCOMPARE(m_viewer->drawCount, 2); // records kept: a duplicate

    deliver(control(0));
    deliver(piece(5, 0, 2, 1, 0, kBlue));
    flush();
    QCOMPARE(m_viewer->drawCount, 2); // no records: dropped
    QCOMPARE(m_viewer->player.size(), QSize(128, 64));

    // A new share at any version is taken, size unchanged.
    CommandScreenShare sender;
    upload(sender, 1, 0, 1, kBlue);
    upload(sender, 1, 1, 1, kBlue);
    m_clock->advance(1000);
    flush();
    QCOMPARE(m_viewer->winChanges, 1);
    QCOMPARE(m_viewer->picture(), filled(QSize(128, 64), Qt::blue));
}

void TestScreenShareReceiver::summaryLog()
{
    deliver(desc(5, kInfo, 2, { { 0, 2, 2, {} } }));
    deliver(piece(5, 0, 2, 2, 0, kRed.left(10)));
    flush();
    MessageCapture messages;
    m_clock->advance(5000);
    const QString prefix = prefixOf(m_viewer->receiver.get());
    QVERIFY(messages.contains(QtInfoMsg, prefix + QStringLiteral("Screen share receiver check summary:")));
    QVERIFY(messages.contains(QtInfoMsg,
        prefix
            + QStringLiteral("Screenshare summary: [Index:0, ver:2, size:2, "
                             "confirmed:1,0,][Index:1, ver:0, size:0, confirmed:]")));
    QVERIFY(messages.contains(QtInfoMsg,
        prefix
            + QStringLiteral("Screenshare error:[Index:0, piece:1, seqver:(5,2), "
                             "reqver:(5,2), no data]")));
}

void TestScreenShareReceiver::peerScripts_data()
{
    QTest::addColumn<QVariantList>("script");
    QTest::addColumn<int>("winChanges");
    QTest::addColumn<int>("cells");
    QTest::addColumn<bool>("asksAfterwards");
    QTest::addColumn<bool>("emptySummary");
    QTest::addColumn<int>("advanceMs");
    const auto d
        = [](quint32 version, const QByteArray &screenInfo, quint16 total, const std::vector<VideoDataBlock> &blocks) {
              return QVariant::fromValue(desc(version, screenInfo, total, blocks));
          };
    const QVariant clear = QVariant::fromValue(control(0));
    // A piece starts the summary timer.
    const auto p = [](quint32 screenVersion) { return QVariant::fromValue(piece(screenVersion, 1, 2, 3, 0, kRed)); };
    QTest::newRow("clear, then an older description of a dropped block")
        << QVariantList { d(1, kInfo, 2, { { 1, 1, 3, {} } }), clear, d(0, kInfo, 2, { { 1, 2, 3, {} } }), p(0) } << 1
        << 2 << false << true << 5000;
    QTest::newRow("tiles of one pixel on the largest picture")
        << QVariantList { d(1, info(1, 1, 65535, 65535), 65535, { { 65534, 1, 1, {} } }) } << 1 << 65535 << true
        << false << 400;
    QTest::newRow("empty picture") << QVariantList {
        d(1, info(64, 64, 0, 0), 65535, { { 0, 1, 1, {} }, { 65534, 1, 1, {} } }), p(1)
    } << 0 << -1 << false << true << 5000;
    QTest::newRow("another tile size at the same picture size")
        << QVariantList { d(1, kInfo, 2, { { 0, 1, 1, {} } }), d(2, info(32, 32, 128, 64), 8, { { 0, 1, 1, {} } }) }
        << 2 << 8 << true << false << 5000;
    QTest::newRow("another block total at the same grid")
        << QVariantList { d(1, kInfo, 2, { { 0, 1, 1, {} } }), d(2, kInfo, 1, { { 0, 1, 1, {} } }) } << 2 << 1 << true
        << false << 5000;
    QTest::newRow("another tile size at the same version")
        << QVariantList { d(1, kInfo, 2, { { 0, 1, 1, {} } }), d(1, info(32, 64, 128, 64), 4, { { 0, 1, 1, {} } }) }
        << 2 << 4 << true << false << 5000;
    QTest::newRow("another tile size after one without tiles") << QVariantList { d(1, kInfo, 2, { { 0, 1, 1, {} } }),
        d(2, info(0, 0, 128, 64), 2, {}), d(3, info(32, 32, 128, 64), 8, { { 0, 1, 1, {} } }) }
                                                               << 2 << 8 << true << false << 5000;
    QTest::newRow("same grid in a newer description")
        << QVariantList { d(1, kInfo, 2, { { 0, 1, 1, {} } }), d(2, kInfo, 2, { { 0, 2, 1, {} } }) } << 1 << 2 << true
        << false << 5000;
}

void TestScreenShareReceiver::peerScripts()
{
    QFETCH(QVariantList, script);
    QFETCH(int, winChanges);
    QFETCH(int, cells);
    QFETCH(bool, asksAfterwards);
    QFETCH(bool, emptySummary);
    QFETCH(int, advanceMs);
    // No player: a host would not hold a picture of 65535 x 65535.
    m_viewer.reset();
    m_room->setJoiningUser(kViewer);
    ScreenShareReceiver receiver(nullptr, kCid, kSharer, kGroup, kScreenHigh, kScreenLow, 0, 0);
    QSignalSpy winChange(&receiver, &ScreenShareReceiver::SSWinChange);
    QSignalSpy draws(&receiver, &ScreenShareReceiver::SSCellDraw);
    flush();
    MessageCapture messages;
    quint64 asksBefore = 0;
    for (const QVariant &step : script) {
        asksBefore = m_room->stats().asksReceived;
        if (step.canConvert<std::shared_ptr<Desc>>())
            deliver(step.value<std::shared_ptr<Desc>>());
        else if (step.canConvert<std::shared_ptr<Piece>>())
            deliver(step.value<std::shared_ptr<Piece>>());
        else
            deliver(step.value<std::shared_ptr<Control>>());
        flush();
    }
    // Past the ask passes and, where a piece came, the first summary.
    m_clock->advance(advanceMs);
    flush();
    QCOMPARE(winChange.count(), winChanges);
    if (cells >= 0)
        QCOMPARE(int(winChange.last().at(2).value<ushort>()), cells);
    QCOMPARE(m_room->stats().asksReceived > asksBefore, asksAfterwards);
    if (emptySummary)
        QVERIFY(messages.contains(QtInfoMsg, prefixOf(&receiver) + QStringLiteral("Screenshare summary: ")));
    QCOMPARE(draws.count(), 0);
    KIV_VERIFY_NO_PROBLEMS(messages);
}

void TestScreenShareReceiver::clearThenNewShareDrawsAsAFreshViewer()
{
    deliver(desc(1, kInfo, 2, { { 1, 1, 3, {} } }));
    deliver(control(0));
    deliver(desc(0, kInfo, 2, { { 1, 2, 3, {} } }));
    flush();
    // The next share has a higher version and rebuilds the records.
    deliver(desc(3, kInfo, 2, { { 0, 1, 1, {} }, { 1, 1, 1, {} } }));
    deliver(piece(3, 0, 1, 1, 0, kRed));
    deliver(piece(3, 1, 1, 1, 0, kBlue));
    flush();
    QCOMPARE(m_viewer->drawCount, 2);
    QCOMPARE(m_viewer->intact, 1);
    QImage expected = filled(QSize(128, 64), Qt::red);
    QPainter(&expected).fillRect(64, 0, 64, 64, Qt::blue);
    QCOMPARE(m_viewer->picture(), expected);
}

void TestScreenShareReceiver::tileLargerThanThePictureBoundsTheDecode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("picture larger than its place")
        << png(filled(QSize(2000, 2000), Qt::red))
        << QStringLiteral("Screen share block 0 larger than its place 100x50, dropped");
    QTest::newRow("bomb") << ppmBomb() << QStringLiteral("Screen share block 0 larger than its place 100x50, dropped");
    QTest::newRow("fits its place") << png(filled(QSize(100, 50), Qt::red)) << QString();
}

void TestScreenShareReceiver::tileLargerThanThePictureBoundsTheDecode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, logLine);
    // The tile the sharer announces is larger than the whole picture.
    const QByteArray screenInfo = info(20000, 20000, 100, 50);
    MessageCapture messages;
    deliver(desc(1, screenInfo, 1, { { 0, 1, 1, {} } }));
    const QList<QByteArray> pieces = cutSharePieces(bytes);
    for (int k = 0; k < pieces.size(); ++k) {
        auto p = piece(1, 0, 1, quint8(pieces.size()), quint8(k), pieces[k]);
        p->SetScreenInfo(common::util::Binary(screenInfo));
        deliver(p);
    }
    flush();
    QCOMPARE(m_viewer->drawCount, 1);
    QCOMPARE(m_viewer->lastRect, QRect(0, 0, 100, 50));
    QCOMPARE(m_viewer->lastPixmapNull, !logLine.isEmpty());
    if (!logLine.isEmpty())
        QVERIFY(messages.contains(QtInfoMsg, prefixOf(m_viewer->receiver.get()) + logLine));
    KIV_VERIFY_NO_PROBLEMS(messages);
}

void TestScreenShareReceiver::arrivalsOnAnotherThreadAreHandledOnTheReceiversThread()
{
    m_viewer.reset();
    // The receiver is built on a worker, so its transport lives and emits
    // there, and then moves to this thread.
    QThread worker;
    worker.start();
    QObject context;
    context.moveToThread(&worker);
    std::unique_ptr<ScreenShareReceiver> receiver;
    QThread *const gui = QThread::currentThread();
    m_room->setJoiningUser(kViewer);
    QMetaObject::invokeMethod(
        &context,
        [&receiver, gui] {
            receiver
                = std::make_unique<ScreenShareReceiver>(nullptr, kCid, kSharer, kGroup, kScreenHigh, kScreenLow, 0, 0);
            receiver->moveToThread(gui);
        },
        Qt::BlockingQueuedConnection);
    QVector<QThread *> drawThreads;
    connect(
        receiver.get(), &ScreenShareReceiver::SSCellDraw, this,
        [&drawThreads](ushort, QRect, QPixmap pixmap) {
            QVERIFY(!pixmap.isNull());
            drawThreads.append(QThread::currentThread());
        },
        Qt::DirectConnection);
    QSignalSpy winChange(receiver.get(), &ScreenShareReceiver::SSWinChange);
    m_room->deliverTo(kViewer, desc(5, kInfo, 2, { { 0, 1, 1, {} }, { 1, 1, 1, {} } }));
    QTRY_COMPARE(winChange.count(), 1);
    m_room->deliverTo(kViewer, piece(5, 0, 1, 1, 0, kRed));
    m_room->deliverTo(kViewer, piece(5, 1, 1, 1, 0, kRed));
    QTRY_COMPARE(drawThreads.size(), 2);
    QCOMPARE(drawThreads, QVector<QThread *>({ gui, gui }));

    worker.quit();
    worker.wait();
    receiver.reset();
}

QTEST_MAIN(TestScreenShareReceiver)
#include "tst_screensharereceiver.moc"
