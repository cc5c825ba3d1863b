/*
 * Checks the sender's whole protocol, from grid and versions to resending, heartbeats and
 * clearing, without waiting for real time. When a timer of the manual clock fires, the sender
 * grabs the fake screen's frame, cuts it into tiles and hands their pieces to an in-memory
 * classroom, which logs them and answers with acknowledgements. Tests change the shared frame,
 * advance the clock and read the logs. Room, clock and source must exist before a sender is built.
 * Many tests first let the opening grid be confirmed and clear the logs, so that what follows
 * comes from their own change.
 */
#include "screenshare/capture/ScreenShareCapture.h"

#include "../ScreenShareTestSupport.h"
#include "CommandScreenShare.h"
#include "LoopbackClassroom.h"
#include "MessageCapture.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

#include <map>
#include <set>

using namespace ScreenShareTest;

namespace {

const quint64 kCid = 900;
const quint64 kUid = 77;
const quint8 kGroup = 5;

// The defaults give 256 / 64 = 4 columns and 192 / 64 = 3 rows, so 12 blocks counted row by row
// from 0: block 5 is column 1, row 1, at (64, 64). The screen id 0x00010002 seen in the logs joins
// the high part 1 and the low part 2.
ScreenShareCaptureParams makeParams(const QSize &picture = QSize(256, 192), const QSize &tile = QSize(64, 64))
{
    ScreenShareCaptureParams p;
    p.captureRect = QRect(QPoint(0, 0), picture);
    p.tileSize = tile;
    p.cid = kCid;
    p.uid = kUid;
    p.screenIdHigh = 1;
    p.screenIdLow = 2;
    p.target.mode = 0;
    p.fileFormat = QStringLiteral("PNG");
    p.groupId = kGroup;
    p.maxImageSize = QSize(4096, 4096);
    p.shareFlag = 1;
    return p;
}

// Every 64 x 64 tile in a colour of its own.
QImage pattern(const QSize &size, int seed = 0)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int y = 0; y < size.height(); y += 64) {
        for (int x = 0; x < size.width(); x += 64)
            painter.fillRect(x, y, 64, 64, QColor::fromHsv((x / 64 * 37 + y / 64 * 91 + seed) % 360, 200, 220));
    }
    return image;
}

QImage noise(const QSize &size, quint32 seed)
{
    QImage image(size, QImage::Format_RGB32);
    // A fixed seed gives the same picture in each run. Noise hardly compresses, so the encoded
    // size stays close to 3 bytes a pixel, which the tests on sizes rely on.
    QRandomGenerator random(seed);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        // RGB32 expects an opaque top byte; without it, comparisons with decoded pictures could
        // differ in bits that carry no colour.
        for (int x = 0; x < size.width(); ++x)
            line[x] = random.generate() | 0xff000000u;
    }
    return image;
}

// Keeps the last version seen for each block and each piece once, while bytes also counts repeats.
// A log longer than pieces therefore holds pieces sent twice.
struct Sent {
    std::map<int, quint32> blockVersions;
    std::set<quint32> screenVersions;
    std::set<std::pair<int, int>> pieces;
    qint64 bytes = 0;
};

Sent summarize(const QVector<LoopbackClassroom::VideoRecord> &log)
{
    Sent s;
    for (const auto &r : log) {
        s.blockVersions[r.blockIndex] = r.blockVersion;
        s.screenVersions.insert(r.screenVersion);
        s.pieces.insert({ r.blockIndex, r.pieceIndex });
        s.bytes += r.piece.size();
    }
    return s;
}

int countHeartbeats(const QVector<LoopbackClassroom::ControlRecord> &log)
{
    // Control 2 is the heartbeat; the clearing message looked for further down is control 0.
    return int(std::count_if(log.begin(), log.end(), [](const auto &c) { return c.control == 2; }));
}

} // namespace

class TestScreenShareCapture : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstTickSendsTheWholeGrid();
    void twoSendersNeverShareAScreenVersion();
    void unchangedScreenSendsNothingThenHeartbeats();
    void oneChangedTileTravelsAlone();
    void resizeBuildsANewGrid();
    void stopThenStartKeepsTheGrid();
    void emptyMaximumSizeSendsNothing();
    void acknowledgementStopsAtTheFirstBadEntry();
    void acknowledgementForOthersIsIgnored_data();
    void acknowledgementForOthersIsIgnored();
    void resendStaysWithinTheBudget_data();
    void resendStaysWithinTheBudget();
    void unchangedInterval_data();
    void unchangedInterval();
    void descriptionIsInDeviceIndependentPixels();
    void oversizedBlockIsReencodedNotWrapped();
    void tooManyBlocksGrowTheTiles();
    void clearOnDestructionUnlessInactive();
    void pointerIsMarkedOnTheScreen_data();
    void pointerIsMarkedOnTheScreen();
    void widgetModeSendsChangedTiles();
    void qtScreenAndWindowCapture();
    void vanishedWindowReportsNotFound();
    void everythingArrivesThroughALossyClassroom();

private:
    void runUntilConfirmed();
    quint32 shareUntilConfirmed(ScreenShareCapture &capture);
    QVector<LoopbackClassroom::VideoRecord> firstTick(ScreenShareCaptureParams &params);
    void verifyOnlyBlockSent(int block, quint32 blockVersion, quint32 screenVersion);

    std::unique_ptr<LoopbackClassroom> m_room;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<FakeSourceScope> m_source;
    // The same object the fake source grabs from, so painting on its frame changes what the sender
    // sees at its next capture.
    std::shared_ptr<FakeScreen> m_screen;
};

void TestScreenShareCapture::init()
{
    m_room = std::make_unique<LoopbackClassroom>(kCid);
    m_room->makeCurrent();
    m_room->setJoiningUser(kUid);
    m_clock = std::make_unique<ManualClock>();
    // Flushing before each timer lets the acknowledgements for one pass reach the sender before
    // the next pass decides what to resend.
    m_clock->setBeforeFire([this] { m_room->flush(); });
    m_source = std::make_unique<FakeSourceScope>();
    m_screen = m_source->screen;
    m_screen->frame = pattern(QSize(256, 192));
}

void TestScreenShareCapture::cleanup()
{
    // Takes things down in the reverse order of init. The source may be gone already, as
    // qtScreenAndWindowCapture drops it; resetting it again does nothing.
    m_source.reset();
    m_clock.reset();
    m_room.reset();
}

// Runs the first capture and the resend passes until everything is confirmed.
void TestScreenShareCapture::runUntilConfirmed()
{
    MessageCapture capture;
    // Fires one timer at a time and stops as soon as the sender logs that the whole version was
    // confirmed. The bound of 400 ends the loop when acknowledgements never complete.
    for (int i = 0; i < 400 && !capture.containsPart(QtInfoMsg, QStringLiteral("Screen share sent big ver")); ++i)
        QVERIFY(m_clock->fireNext());
    // Needed after the loop too, since that also ends when the bound is used up.
    QVERIFY(capture.containsPart(QtInfoMsg, QStringLiteral("Screen share sent big ver")));
}

// Starts, lets the first grid be confirmed and returns its screen version.
quint32 TestScreenShareCapture::shareUntilConfirmed(ScreenShareCapture &capture)
{
    capture.start();
    runUntilConfirmed();
    // Read before the logs are cleared; callers compare it with later versions to tell a kept grid
    // from a new one.
    const quint32 version = m_room->videoLog().front().screenVersion;
    m_room->clearLogs();
    return version;
}

// What a sender hands over on its first capture.
QVector<LoopbackClassroom::VideoRecord> TestScreenShareCapture::firstTick(ScreenShareCaptureParams &params)
{
    ScreenShareCapture capture(params);
    capture.start();
    m_clock->advance(ScreenShareCapture::kStartDelayMs);
    // The returned log is taken before the local sender is destroyed. The clearing message its
    // destructor sends goes to the control log and is not part of this result.
    return m_room->videoLog();
}

void TestScreenShareCapture::verifyOnlyBlockSent(int block, quint32 blockVersion, quint32 screenVersion)
{
    const Sent sent = summarize(m_room->videoLog());
    QCOMPARE(int(sent.blockVersions.size()), 1);
    QCOMPARE(sent.blockVersions.begin()->first, block);
    QCOMPARE(sent.blockVersions.begin()->second, blockVersion);
    // The same screen version as before means that the grid was kept and only the block's own
    // version moved on.
    QCOMPARE(sent.screenVersions, std::set<quint32> { screenVersion });
}

void TestScreenShareCapture::firstTickSendsTheWholeGrid()
{
    auto params = makeParams();
    ScreenShareCapture capture(params);
    capture.start();
    QVERIFY(capture.isStarted());
    // Together with the next step this pins the first capture to 100 ms after the start, not a
    // moment earlier.
    m_clock->advance(99);
    QCOMPARE(m_room->videoLog().size(), 0);
    m_clock->advance(1);

    const auto log = m_room->videoLog();
    QVERIFY(!log.isEmpty());
    const Sent sent = summarize(log);
    QCOMPARE(int(sent.screenVersions.size()), 1);
    QVERIFY(*sent.screenVersions.begin() > 0);
    QCOMPARE(int(sent.blockVersions.size()), 12);
    for (const auto &block : sent.blockVersions)
        QCOMPARE(block.second, 1u);
    QCOMPARE(int(sent.pieces.size()), log.size()); // each piece once
    for (const auto &r : log) {
        QCOMPARE(r.totalBlocks, quint16(12));
        // Four big-endian 16-bit numbers: tile 0x0040 x 0x0040, then picture 0x0100 x 0x00c0, that
        // is 64 x 64 and 256 x 192.
        QCOMPARE(r.info, QByteArray::fromHex("00400040010000c0"));
        QCOMPARE(r.groupId, kGroup);
        QCOMPARE(r.screenId, 0x00010002u);
        QCOMPARE(r.shareFlag, quint8(1));
        QVERIFY(r.pieceIndex < r.totalPieces);
    }
    // The pieces of each block decode to its tile.
    std::map<int, QByteArray> encoded;
    for (const auto &r : log)
        encoded[r.blockIndex] += r.piece;
    QCOMPARE(QImage::fromData(encoded[5]).convertToFormat(QImage::Format_RGB32),
        m_screen->frame.copy(QRect(64, 64, 64, 64)));
}

void TestScreenShareCapture::twoSendersNeverShareAScreenVersion()
{
    auto first = makeParams();
    auto second = makeParams();
    second.screenIdLow = 3;
    ScreenShareCapture a(first);
    ScreenShareCapture b(second);
    a.start();
    b.start();
    // Both senders make their first capture at the same moment of the same clock, so a version
    // counted by each sender for itself would collide.
    m_clock->advance(100);
    std::map<quint32, std::set<quint32>> versionsByScreen;
    for (const auto &r : m_room->videoLog())
        versionsByScreen[r.screenId].insert(r.screenVersion);
    QCOMPARE(int(versionsByScreen.size()), 2);
    QCOMPARE(int(versionsByScreen[0x00010002u].size()), 1);
    QCOMPARE(int(versionsByScreen[0x00010003u].size()), 1);
    QVERIFY(*versionsByScreen[0x00010002u].begin() != *versionsByScreen[0x00010003u].begin());
}

void TestScreenShareCapture::unchangedScreenSendsNothingThenHeartbeats()
{
    auto params = makeParams();
    ScreenShareCapture capture(params);
    capture.start();
    runUntilConfirmed();
    m_room->clearLogs();

    MessageCapture messages;
    // The first heartbeat falls between 15000 and 16500 ms after the grid was confirmed, the
    // second between 31500 and 32500 ms. The quiet spans are checked as well, so heartbeats that
    // come too often also fail.
    m_clock->advance(15000);
    QCOMPARE(countHeartbeats(m_room->controlLog()), 0);
    m_clock->advance(1500);
    QCOMPARE(countHeartbeats(m_room->controlLog()), 1);
    QVERIFY(messages.containsPart(QtInfoMsg, QStringLiteral("Screen share send heartbeat command")));
    m_clock->advance(15000);
    QCOMPARE(countHeartbeats(m_room->controlLog()), 1);
    m_clock->advance(1000);
    QCOMPARE(countHeartbeats(m_room->controlLog()), 2);
    QCOMPARE(m_room->videoLog().size(), 0);
    QCOMPARE(m_room->controlLog().size(), 2);
}

void TestScreenShareCapture::oneChangedTileTravelsAlone()
{
    auto params = makeParams();
    ScreenShareCapture capture(params);
    const quint32 version = shareUntilConfirmed(capture);

    // The temporary painter ends with this statement, so nothing is painting on the frame when the
    // sender grabs it. The rectangle is exactly block 5; one pixel more would touch a neighbour.
    QPainter(&m_screen->frame).fillRect(QRect(64, 64, 64, 64), Qt::black);
    m_clock->advance(ScreenShareCapture::kFirstNextDelayMs);
    verifyOnlyBlockSent(5, 2, version);
}

void TestScreenShareCapture::resizeBuildsANewGrid()
{
    auto params = makeParams();
    params.target.mode = 1; // the window keeps its size, no rescaling to the capture rectangle
    params.target.hwnd = 1;
    ScreenShareCapture capture(params);
    const quint32 version = shareUntilConfirmed(capture);

    // 320 / 64 = 5 columns by 3 rows make 15 blocks. A new grid takes a higher screen version, and
    // its block versions begin at 1 again.
    m_screen->frame = pattern(QSize(320, 192));
    m_clock->advance(ScreenShareCapture::kFirstNextDelayMs);
    const Sent sent = summarize(m_room->videoLog());
    QCOMPARE(int(sent.screenVersions.size()), 1);
    QVERIFY(*sent.screenVersions.begin() > version);
    QCOMPARE(int(sent.blockVersions.size()), 15);
    for (const auto &block : sent.blockVersions)
        QCOMPARE(block.second, 1u);
    QCOMPARE(m_room->videoLog().front().totalBlocks, quint16(15));
}

void TestScreenShareCapture::stopThenStartKeepsTheGrid()
{
    auto params = makeParams();
    ScreenShareCapture capture(params);
    const quint32 version = shareUntilConfirmed(capture);

    capture.stop();
    QVERIFY(!capture.isStarted());
    // Changed while stopped: (0, 128) is column 0, row 2, so block 2 * 4 + 0 = 8. Nothing may be
    // sent before the restart.
    QPainter(&m_screen->frame).fillRect(QRect(0, 128, 64, 64), Qt::white);
    m_clock->advance(2000);
    QCOMPARE(m_room->videoLog().size(), 0);

    capture.start();
    m_clock->advance(100);
    // Had the restart built a new grid, all 12 blocks would come with version 1. Instead the tiles
    // are compared with the ones confirmed before the stop.
    verifyOnlyBlockSent(8, 2, version);
}

void TestScreenShareCapture::emptyMaximumSizeSendsNothing()
{
    auto params = makeParams();
    // A default QSize is -1 x -1 and counts as empty.
    params.maxImageSize = QSize();
    MessageCapture messages;
    ScreenShareCapture capture(params);
    capture.start();
    m_clock->advance(3000);
    // Proves that the sender was at work, so the empty log comes from the size limit and not from
    // an idle timer.
    QVERIFY(m_screen->grabs > 0);
    QCOMPARE(m_room->videoLog().size(), 0);
    KIV_VERIFY_NO_PROBLEMS(messages);
}

void TestScreenShareCapture::acknowledgementStopsAtTheFirstBadEntry()
{
    // The classroom's own acknowledgements are all lost, so the one built below is the only one
    // the sender gets; deliverTo hands it over directly.
    m_room->setLoss(LoopbackClassroom::Path::Ack, 1.0);
    auto params = makeParams();
    ScreenShareCapture capture(params);
    capture.start();
    m_clock->advance(100);
    QCOMPARE(int(summarize(m_room->videoLog()).pieces.size()), 12); // one piece per block

    auto ack = std::make_shared<KV::MultiwayShareDataAck>();
    ack->SetCID(kCid);
    ack->SetTargetUID(kUid);
    // Block 3 is valid, 999 is beyond the 12 blocks, and 4 would be valid but comes after the bad
    // entry. So 3 counts, 4 does not, and 12 - 1 = 11 blocks are sent again.
    ack->SetBlocklist(
        { VideoDataBlock { 3, 1, 1, { 0 } }, VideoDataBlock { 999, 1, 1, { 0 } }, VideoDataBlock { 4, 1, 1, { 0 } } });
    m_room->deliverTo(kUid, ack);
    m_room->flush();
    m_room->clearLogs();
    m_clock->advance(50);

    const Sent resent = summarize(m_room->videoLog());
    QCOMPARE(int(resent.blockVersions.size()), 11);
    QVERIFY(!resent.blockVersions.count(3));
    QVERIFY(resent.blockVersions.count(4));
}

void TestScreenShareCapture::acknowledgementForOthersIsIgnored_data()
{
    QTest::addColumn<quint64>("cid");
    QTest::addColumn<quint64>("uid");
    QTest::addColumn<bool>("applies");
    // The message reaches the sender in each row; only the ids inside it differ, so the sender
    // itself has to tell whether it is meant.
    QTest::newRow("ours") << kCid << kUid << true;
    QTest::newRow("other channel") << kCid + 1 << kUid << false;
    QTest::newRow("other user") << kCid << kUid + 1 << false;
}

void TestScreenShareCapture::acknowledgementForOthersIsIgnored()
{
    QFETCH(quint64, cid);
    QFETCH(quint64, uid);
    QFETCH(bool, applies);
    m_room->setLoss(LoopbackClassroom::Path::Ack, 1.0);
    auto params = makeParams();
    ScreenShareCapture capture(params);
    capture.start();
    m_clock->advance(100);

    auto ack = std::make_shared<KV::MultiwayShareDataAck>();
    ack->SetCID(cid);
    ack->SetTargetUID(uid);
    std::vector<VideoDataBlock> all;
    for (quint16 i = 0; i < 12; ++i)
        all.push_back(VideoDataBlock { i, 1, 1, { 0 } });
    ack->SetBlocklist(all);
    m_room->deliverTo(kUid, ack);
    m_room->flush();
    m_room->clearLogs();
    MessageCapture messages;
    m_clock->advance(50);
    // With all 12 blocks confirmed the resend pass has nothing to send. An ignored acknowledgement
    // leaves them pending and the log fills again.
    QCOMPARE(m_room->videoLog().isEmpty(), applies);
    QCOMPARE(messages.containsPart(QtInfoMsg, QStringLiteral("Screen share sent big ver")), applies);
}

void TestScreenShareCapture::resendStaysWithinTheBudget_data()
{
    QTest::addColumn<int>("tileSide");
    // 128-pixel tiles give 2 noise blocks of about 49 kB, each far above the budget of 5000 bytes.
    // 32-pixel tiles give 32 blocks of about 3 kB, so a pass takes two: after the first it is
    // still below 5000.
    QTest::newRow("blocks above the budget") << 128;
    QTest::newRow("several blocks per tick") << 32;
}

void TestScreenShareCapture::resendStaysWithinTheBudget()
{
    QFETCH(int, tileSide);
    m_room->setLoss(LoopbackClassroom::Path::Ack, 1.0);
    const QSize size(256, 128);
    m_screen->frame = noise(size, 3);
    auto params = makeParams(size, QSize(tileSide, tileSide));
    ScreenShareCapture capture(params);
    capture.start();
    m_clock->advance(100);
    std::map<int, qint64> blockBytes;
    // The first pass carries the whole grid, so it tells the encoded size of each block for the
    // bound below.
    for (const auto &r : m_room->videoLog())
        blockBytes[r.blockIndex] += r.piece.size();
    qint64 largest = 0;
    for (const auto &b : blockBytes)
        largest = std::max(largest, b.second);
    const int blocks = int(blockBytes.size());

    std::vector<int> order;
    for (int tick = 0; tick < 40; ++tick) {
        m_room->clearLogs();
        m_clock->advance(50);
        const auto log = m_room->videoLog();
        const Sent sent = summarize(log);
        QVERIFY(sent.bytes > 0);
        // The budget is checked before a block is begun and a begun block is sent whole. A pass
        // can therefore exceed 5000 bytes by one block, and a block larger than the budget still
        // gets out.
        QVERIFY2(sent.bytes <= 5000 + largest, qPrintable(QString::number(sent.bytes)));
        // Only the last block of a pass may push it past 5000 bytes.
        qint64 beforeLast = 0;
        for (const auto &r : log) {
            if (r.blockIndex != log.back().blockIndex)
                beforeLast += r.piece.size();
        }
        QVERIFY(beforeLast < 5000);
        for (const auto &r : log) {
            // Folds the pieces of a block into one entry, so order lists the blocks as the cursor
            // visited them across passes. It has to read 0, 1, 2 and on to the last block, then 0
            // again.
            if (order.empty() || order.back() != r.blockIndex)
                order.push_back(r.blockIndex);
        }
    }
    // The cursor walks the pending blocks in order and wraps.
    for (size_t i = 0; i < order.size(); ++i)
        QCOMPARE(order[i], int(i % size_t(blocks)));
}

void TestScreenShareCapture::unchangedInterval_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("interval");
    // 100 ms is the floor: asking for 40 still gives 100, while 150 is taken as asked.
    QTest::newRow("100 changes nothing") << 100 << 100;
    QTest::newRow("below changes nothing") << 40 << 100;
    QTest::newRow("150 counts") << 150 << 150;
}

void TestScreenShareCapture::unchangedInterval()
{
    QFETCH(int, asked);
    QFETCH(int, interval);
    auto params = makeParams();
    ScreenShareCapture capture(params);
    capture.setUnchangedCapInterval(asked);
    capture.start();
    runUntilConfirmed();
    m_clock->advance(1000); // into the watching state
    const int before = m_screen->grabs;
    // Twenty intervals must bring exactly twenty grabs. If 150 were ignored, the 3000 ms would
    // bring 30.
    m_clock->advance(interval * 20);
    QCOMPARE(m_screen->grabs - before, 20);
}

void TestScreenShareCapture::descriptionIsInDeviceIndependentPixels()
{
    QImage frame = pattern(QSize(2880, 1620));
    // 2880 x 1620 device pixels at a ratio of 1.5 are 1920 x 1080 logical ones.
    frame.setDevicePixelRatio(1.5);
    m_screen->frame = frame;
    auto params = makeParams(QSize(1920, 1080), QSize(256, 256));
    params.target.mode = 1;
    params.target.hwnd = 1;
    const auto log = firstTick(params);
    QVERIFY(!log.isEmpty());
    QCOMPARE(log.front().info.toHex(' '), QByteArray("01 00 01 00 07 80 04 38"));
    // The info bytes give the logical size, 0x0780 x 0x0438 or 1920 x 1080, but the grid is cut in
    // device pixels: 2880 / 256 rounds up to 12 and 1620 / 256 to 7. Cut from the logical size it
    // would be 8 x 5.
    QCOMPARE(log.front().totalBlocks, quint16(12 * 7));
}

void TestScreenShareCapture::oversizedBlockIsReencodedNotWrapped()
{
    const QSize size(800, 400);
    m_screen->frame = noise(size, 9); // each 400 x 400 block is ~480 kB as PNG
    auto params = makeParams(size, QSize(400, 400));
    MessageCapture messages;
    const auto log = firstTick(params);
    QVERIFY(!log.isEmpty());
    std::map<int, QByteArray> encoded;
    for (const auto &r : log) {
        QVERIFY(r.totalPieces > 0);
        // A count that wrapped at a byte would come out too small, and the joined pieces would not
        // decode.
        QVERIFY(r.totalPieces <= 255);
        encoded[r.blockIndex] += r.piece;
    }
    QCOMPARE(int(encoded.size()), 2);
    // JPEG is lossy, so the size is compared and not the pixels. The block keeps its 400 x 400
    // even though its format has changed.
    QCOMPARE(QImage::fromData(encoded[1], "JPG").size(), QSize(400, 400));
    int lines = 0;
    for (const QString &m : messages.messages(QtInfoMsg))
        lines += m.contains(QStringLiteral("re-encoded as JPEG")) ? 1 : 0;
    // Both blocks are too large, yet the message is logged once, not once for each block.
    QCOMPARE(lines, 1);
}

void TestScreenShareCapture::tooManyBlocksGrowTheTiles()
{
    const QSize size(260, 260);
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(Qt::gray);
    m_screen->frame = frame;
    auto params = makeParams(size, QSize(1, 1)); // 67600 blocks would not fit a u16 count
    params.fileFormat = QStringLiteral("BMP");
    m_room->setLoss(LoopbackClassroom::Path::Upload, 1.0); // only what is handed over counts here
    MessageCapture messages;
    const auto log = firstTick(params);
    QVERIFY(!log.isEmpty());
    // Tiles of 2 x 2 give 260 / 2 = 130 blocks a side, 16900 in all, which fits below 65536. The
    // info carries the grown tile size, so a viewer can place the blocks.
    QCOMPARE(log.front().totalBlocks, quint16(130 * 130));
    QCOMPARE(log.front().info.left(4), QByteArray::fromHex("00020002"));
    QVERIFY(messages.containsPart(QtInfoMsg, QStringLiteral("Screen share tile size grown to")));
}

void TestScreenShareCapture::clearOnDestructionUnlessInactive()
{
    {
        // The inner scope destroys the sender before the log is read, since the clearing message
        // comes from its destructor.
        auto params = makeParams();
        ScreenShareCapture capture(params);
        capture.start();
        m_clock->advance(100);
    }
    const auto log = m_room->controlLog();
    QCOMPARE(log.size(), 1);
    QCOMPARE(log.front().control, quint8(0));
    QCOMPARE(log.front().screenId, 0x00010002u);

    m_room->clearLogs();
    {
        auto params = makeParams();
        params.inactive = true;
        ScreenShareCapture capture(params);
        // An inactive sender does not join the classroom at all. It still reports itself as
        // started, but sends neither pictures nor the clearing message.
        QCOMPARE(m_room->memberCount(kUid), 0);
        capture.start();
        QVERIFY(capture.isStarted());
        m_clock->advance(1000);
    }
    QCOMPARE(m_room->controlLog().size(), 0);
    QCOMPARE(m_room->videoLog().size(), 0);
}

void TestScreenShareCapture::pointerIsMarkedOnTheScreen_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<bool>("marked");
    QTest::newRow("inside") << QPoint(100, 100) << true;
    // The frame's last column is 255, so a pointer at 300 is off the picture and must leave the
    // block untouched.
    QTest::newRow("outside") << QPoint(300, 100) << false;
}

void TestScreenShareCapture::pointerIsMarkedOnTheScreen()
{
    QFETCH(QPoint, pointer);
    QFETCH(bool, marked);
    QImage frame(QSize(256, 192), QImage::Format_RGB32);
    frame.fill(QColor(200, 40, 40));
    m_screen->frame = frame;
    m_screen->cursor = pointer;
    QPixmap cursor(16, 16);
    cursor.fill(Qt::black);
    m_screen->cursorPicture = cursor;
    auto params = makeParams();
    const auto log = firstTick(params);
    std::map<int, QByteArray> encoded;
    for (const auto &r : log)
        encoded[r.blockIndex] += r.piece;
    const QImage block = QImage::fromData(encoded[5]); // (64, 64) to (127, 127)
    QCOMPARE(m_screen->frame, frame); // drawn on the sender's copy only
    if (!marked) {
        QCOMPARE(block.convertToFormat(QImage::Format_RGB32), frame.copy(64, 64, 64, 64));
        return;
    }
    // The pointer at (100, 100) is (36, 36) in a block that starts at (64, 64). Four pixels on is
    // inside the 16 x 16 cursor, three pixels left of it only the disc shows, and (5, 5) is too
    // far off for either.
    QCOMPARE(block.pixelColor(36 + 4, 36 + 4), QColor(Qt::black)); // the pointer at its hot spot
    const QColor disc = block.pixelColor(36 - 3, 36 + 4); // the green disc around it
    QVERIFY(disc.green() > 80);
    QVERIFY(disc.red() < 200);
    QCOMPARE(block.pixelColor(5, 5), QColor(200, 40, 40));
}

namespace {
class TwoColourWidget : public QWidget
{
public:
    // Changing this schedules no repaint, so a sender only sees the new colour if it renders the
    // widget anew for its capture.
    QColor right = Qt::blue;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // Each half fills exactly one 64 x 64 tile, so a change on the right cannot touch block 0.
        p.fillRect(0, 0, 64, 64, Qt::red);
        p.fillRect(64, 0, 64, 64, right);
    }
};
} // namespace

void TestScreenShareCapture::widgetModeSendsChangedTiles()
{
    TwoColourWidget widget;
    widget.resize(128, 64);
    auto params = makeParams(QSize(128, 64));
    params.target.mode = 2;
    // The widget is never shown: in this mode the picture comes from the widget itself, not from
    // the screen.
    params.target.widget = &widget;
    ScreenShareCapture capture(params);
    capture.start();
    runUntilConfirmed();
    QCOMPARE(int(summarize(m_room->videoLog()).blockVersions.size()), 2);
    m_room->clearLogs();

    widget.right = Qt::green;
    m_clock->advance(ScreenShareCapture::kFirstNextDelayMs);
    const Sent sent = summarize(m_room->videoLog());
    QCOMPARE(int(sent.blockVersions.size()), 1);
    QCOMPARE(sent.blockVersions.begin()->first, 1);
    QCOMPARE(sent.blockVersions.begin()->second, 2u);
}

void TestScreenShareCapture::qtScreenAndWindowCapture()
{
    m_source.reset(); // the QScreen source
    TwoColourWidget widget;
    widget.setWindowFlag(Qt::FramelessWindowHint);
    // At the screen's origin, so that the screen rectangle (0, 0) 128 x 64 and the window hold the
    // same two tiles.
    widget.setGeometry(0, 0, 128, 64);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    auto screenParams = makeParams(QSize(128, 64));
    auto windowParams = makeParams(QSize(128, 64));
    // Gives the window's sender the id 0x00010009, which keeps the two senders' pieces apart in
    // the shared log.
    windowParams.screenIdLow = 9;
    windowParams.target.mode = 1;
    windowParams.target.hwnd = widget.winId();
    ScreenShareCapture screen(screenParams);
    ScreenShareCapture window(windowParams);
    screen.start();
    window.start();
    m_clock->advance(100);
    std::map<quint32, std::map<int, QByteArray>> encoded;
    for (const auto &r : m_room->videoLog())
        encoded[r.screenId][r.blockIndex] += r.piece;
    for (quint32 id : { 0x00010002u, 0x00010009u }) {
        QCOMPARE(int(encoded[id].size()), 2);
        const QImage right = QImage::fromData(encoded[id][1]);
        QCOMPARE(right.pixelColor(10, 10), QColor(Qt::blue));
    }
}

void TestScreenShareCapture::vanishedWindowReportsNotFound()
{
    m_screen->frame = QImage();
    auto params = makeParams();
    params.target.mode = 1;
    params.target.hwnd = 0;
    ScreenShareCapture capture(params);
    QSignalSpy notFound(&capture, &ScreenShareCapture::WndNotFound);
    capture.start();
    m_clock->advance(100 + 3 * 100);
    // Captures at 100, 200, 300 and 400 ms each report the missing window: the signal is repeated,
    // and the sender goes on trying.
    QCOMPARE(notFound.count(), 4);
    QCOMPARE(m_room->videoLog().size(), 0);
}

void TestScreenShareCapture::everythingArrivesThroughALossyClassroom()
{
    m_room->setLoss(LoopbackClassroom::Path::Upload, 0.3);
    m_room->setLoss(LoopbackClassroom::Path::Ack, 0.3);
    m_room->setDuplication(0.2);
    m_room->setReordering(0.3);
    // Noise makes the blocks as large as they get, so there is plenty of data for loss and
    // reordering to act on.
    m_screen->frame = noise(QSize(256, 192), 21);
    auto params = makeParams();
    ScreenShareCapture capture(params);
    capture.start();
    runUntilConfirmed();

    // A late viewer gets the whole picture from the classroom.
    m_room->setLoss(LoopbackClassroom::Path::Upload, 0.0);
    // Set before the viewer is built, so that it joins as a user other than the sender.
    m_room->setJoiningUser(kUid + 1);
    CommandScreenShare viewer;
    std::vector<VideoDataBlock> blocks;
    std::map<int, std::map<int, QByteArray>> pieces;
    connect(&viewer, &CommandScreenShare::responseDesc, this, [&](auto desc) { blocks = desc->GetBlocklist(); });
    connect(&viewer, &CommandScreenShare::responseVideo, this, [&](auto down) {
        // Keyed by block and piece offset: duplicates overwrite themselves and late pieces fall
        // into place, as duplication and reordering are still switched on.
        pieces[down->GetBlockOffset()][down->GetPacketOffset()] = down->GetPacketData().toByteArray();
    });
    viewer.sendDesc({ ScreenSourceInfo { kUid, kGroup, 0x00010002u, 1, 0 } }, 0);
    m_room->flush();
    QCOMPARE(int(blocks.size()), 12);
    std::vector<VideoDataBlock> whole;
    // The full piece count with an empty piece list asks for the whole block.
    for (const VideoDataBlock &b : blocks)
        whole.push_back(VideoDataBlock { b.blockIndex, b.blockVersion, b.pieceCount, {} });
    viewer.sendAsk(1, whole, kUid, kGroup, 0x00010002u, 0, 0);
    m_room->flush();
    for (int index = 0; index < 12; ++index) {
        QByteArray bytes;
        // The inner map runs in ascending piece order, whatever order the pieces arrived in.
        for (const auto &piece : pieces[index])
            bytes += piece.second;
        // Undoes the row-by-row numbering: index 5 gives column 1, row 1, so (64, 64).
        const QRect rect((index % 4) * 64, (index / 4) * 64, 64, 64);
        QCOMPARE(QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32), m_screen->frame.copy(rect));
    }
}

// Widgets need a full QApplication, which this macro creates in a test that uses QtWidgets.
QTEST_MAIN(TestScreenShareCapture)
#include "tst_screensharecapture.moc"
