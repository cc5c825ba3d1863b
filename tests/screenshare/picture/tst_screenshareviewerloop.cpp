// Sender, loopback classroom and viewer together.
#include "KivTestUtils.h"
#include "ViewerTestSupport.h"

#include "screenshare/capture/ScreenShareCapture.h"

#include "../ScreenShareTestSupport.h"
#include "LoopbackClassroom.h"
#include "MessageCapture.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace ScreenShareTest;
using namespace ViewerTest;

namespace {

const QSize kTile(64, 64);

// What the sharer shows: coloured tiles, a band and some text that move with
// the phase.
class SharedWidget : public QWidget
{
public:
    int phase = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        for (int y = 0; y < height(); y += 32) {
            for (int x = 0; x < width(); x += 32)
                p.fillRect(x, y, 32, 32, QColor::fromHsv((x * 3 + y * 5 + phase * 40) % 360, 180, 230));
        }
        p.fillRect(phase * 17 % qMax(1, width()), 0, 23, height(), Qt::darkBlue);
        p.setPen(Qt::black);
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("phase %1").arg(phase));
    }
};

ScreenShareCaptureParams paramsFor(QWidget *widget)
{
    ScreenShareCaptureParams p;
    p.captureRect = widget->rect();
    p.tileSize = kTile;
    p.cid = kCid;
    p.uid = kSharer;
    p.screenIdHigh = kScreenHigh;
    p.screenIdLow = kScreenLow;
    p.target.mode = 2;
    p.target.widget = widget;
    p.fileFormat = QStringLiteral("PNG");
    p.groupId = kGroup;
    p.maxImageSize = QSize(4096, 4096);
    return p;
}

int blocksOf(const QSize &size)
{
    return ((size.width() + kTile.width() - 1) / kTile.width())
        * ((size.height() + kTile.height() - 1) / kTile.height());
}

} // namespace

class TestScreenShareViewerLoop : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void losslessConvergesWithinASecond();
    void lossyDuplicatingReorderingConverges_data();
    void lossyDuplicatingReorderingConverges();
    void blockLostOnTheWayConvergesAfterHeartbeat();
    void resizeEmitsWinChangeAndConverges();
    void clearMakesTheViewerSubscribeAgain();
    void earlyAndJoiningViewersConverge_data();
    void earlyAndJoiningViewersConverge();

private:
    void startSharing();
    bool converged() { return m_viewer->picture() == shared(); }
    QImage shared() { return m_widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Advances the hand clock in 50 ms steps until the picture matches; the time it took.
    qint64 runUntilConverged(qint64 limitMs);

    std::unique_ptr<LoopbackClassroom> m_room;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<FakeSourceScope> m_source;
    std::unique_ptr<SharedWidget> m_widget;
    std::unique_ptr<ScreenShareCapture> m_capture;
    std::unique_ptr<Viewer> m_viewer;
};

void TestScreenShareViewerLoop::init()
{
    m_room = std::make_unique<LoopbackClassroom>(kCid, 20240611);
    m_room->makeCurrent();
    m_source = std::make_unique<FakeSourceScope>();
    m_widget = std::make_unique<SharedWidget>();
    m_widget->resize(300, 200);
}

void TestScreenShareViewerLoop::cleanup()
{
    m_viewer.reset();
    m_capture.reset();
    m_widget.reset();
    m_source.reset();
    m_clock.reset();
    m_room.reset();
}

void TestScreenShareViewerLoop::startSharing()
{
    m_room->setJoiningUser(kViewer);
    m_viewer = std::make_unique<Viewer>();
    m_room->setJoiningUser(kSharer);
    ScreenShareCaptureParams params = paramsFor(m_widget.get());
    m_capture = std::make_unique<ScreenShareCapture>(params);
    m_capture->start();
}

qint64 TestScreenShareViewerLoop::runUntilConverged(qint64 limitMs)
{
    const qint64 start = m_clock->now();
    while (m_clock->now() - start < limitMs) {
        m_clock->advance(50);
        m_room->flush();
        if (converged())
            return m_clock->now() - start;
    }
    return -1;
}

void TestScreenShareViewerLoop::losslessConvergesWithinASecond()
{
    MessageCapture messages;
    QElapsedTimer elapsed;
    elapsed.start();
    startSharing();
    QTRY_VERIFY_WITH_TIMEOUT(converged(), KivTest::kWaitMs);
    qInfo() << "converged after" << elapsed.elapsed() << "ms";
    QCOMPARE(m_viewer->winChanges, 1);
    QCOMPARE(m_viewer->lastCells, blocksOf(m_widget->size()));
    QCOMPARE(m_viewer->player.size(), m_widget->size());
    QVERIFY(m_viewer->intact >= 1);
    KIV_VERIFY_NO_PROBLEMS(messages);
}

void TestScreenShareViewerLoop::lossyDuplicatingReorderingConverges_data()
{
    QTest::addColumn<double>("loss");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QSize>("picture");
    QTest::newRow("20 % loss, 300x200") << 0.2 << 20240611u << QSize(300, 200);
    QTest::newRow("50 % loss, 300x200") << 0.5 << 20240611u << QSize(300, 200);
    // At this loss most answers to asks and most heartbeats go missing too.
    for (quint32 seed : { 1u, 7u, 42u, 20240611u })
        QTest::addRow("80 %% loss, seed %u, 160x120", seed) << 0.8 << seed << QSize(160, 120);
}

void TestScreenShareViewerLoop::lossyDuplicatingReorderingConverges()
{
    QFETCH(double, loss);
    QFETCH(quint32, seed);
    QFETCH(QSize, picture);
    // Simulated time. At 80 % loss a change of which no piece reached the
    // viewer waits for a heartbeat that does: a minute or two.
    const qint64 limitMs = 600000;
    m_room->setSeed(seed);
    m_widget->resize(picture);
    m_clock = std::make_unique<ManualClock>();
    m_clock->setBeforeFire([this] { m_room->flush(); });
    for (auto path :
        { LoopbackClassroom::Path::Upload, LoopbackClassroom::Path::Relay, LoopbackClassroom::Path::Ack,
            LoopbackClassroom::Path::Description, LoopbackClassroom::Path::AskReply, LoopbackClassroom::Path::Control })
        m_room->setLoss(path, loss);
    m_room->setDuplication(0.15);
    m_room->setReordering(0.25);
    startSharing();
    const qint64 first = runUntilConverged(limitMs);
    QVERIFY(first >= 0);
    qInfo() << "phase 0 converged after" << first << "simulated ms";
    // Let resends and duplicates still on their way arrive: none is drawn again.
    m_clock->advance(3000);
    m_room->flush();
    QVERIFY(converged());
    const int blocks = blocksOf(m_widget->size());
    QCOMPARE(int(m_viewer->draws.size()), blocks);
    for (const auto &entry : m_viewer->draws)
        QCOMPARE(entry.second, 1);
    const LoopbackClassroom::Stats stats = m_room->stats();
    QVERIFY(stats.lost > 0);
    QVERIFY(stats.duplicated > 0);
    QVERIFY(stats.reordered > 0);

    // New block versions over the same lossy paths; older pieces still about are dropped.
    for (int phase = 1; phase <= 3; ++phase) {
        m_widget->phase = phase;
        const qint64 took = runUntilConverged(limitMs);
        QVERIFY2(took >= 0, qPrintable(QStringLiteral("phase %1").arg(phase)));
        qInfo() << "phase" << phase << "converged after" << took << "simulated ms";
        m_clock->advance(10000);
        m_room->flush();
        QVERIFY2(converged(), qPrintable(QStringLiteral("phase %1 stays").arg(phase)));
    }
}

void TestScreenShareViewerLoop::blockLostOnTheWayConvergesAfterHeartbeat()
{
    m_clock = std::make_unique<ManualClock>();
    m_clock->setBeforeFire([this] { m_room->flush(); });
    startSharing();
    QVERIFY(runUntilConverged(3000) >= 0);

    // Every piece of the changed blocks' new versions is lost between the
    // classroom and the viewer; the sender has them acknowledged all the same.
    m_room->setLoss(LoopbackClassroom::Path::Relay, 1.0);
    m_widget->phase = 1;
    m_clock->advance(2000);
    m_room->flush();
    m_room->setLoss(LoopbackClassroom::Path::Relay, 0.0);
    QVERIFY(!converged());
    m_clock->advance(8000);
    m_room->flush();
    QVERIFY(!converged()); // no ask finds what the viewer does not know of

    const int heartbeatsBefore = int(std::count_if(
        m_room->controlLog().begin(), m_room->controlLog().end(), [](const auto &c) { return c.control == 2; }));
    QVERIFY(runUntilConverged(20000) >= 0);
    const auto log = m_room->controlLog();
    QVERIFY(std::count_if(log.begin(), log.end(), [](const auto &c) { return c.control == 2; }) > heartbeatsBefore);
}

void TestScreenShareViewerLoop::resizeEmitsWinChangeAndConverges()
{
    m_clock = std::make_unique<ManualClock>();
    m_clock->setBeforeFire([this] { m_room->flush(); });
    startSharing();
    QVERIFY(runUntilConverged(3000) >= 0);
    QCOMPARE(m_viewer->winChanges, 1);

    QSignalSpy changes(m_viewer->receiver.get(), &ScreenShareReceiver::SSWinChange);
    m_widget->resize(360, 260);
    // Well before the sender's first heartbeat.
    QVERIFY(runUntilConverged(5000) >= 0);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).value<ushort>(), ushort(360));
    QCOMPARE(changes.at(0).at(1).value<ushort>(), ushort(260));
    QCOMPARE(int(changes.at(0).at(2).value<ushort>()), blocksOf(QSize(360, 260)));
    QCOMPARE(m_viewer->player.size(), QSize(360, 260));
}

void TestScreenShareViewerLoop::clearMakesTheViewerSubscribeAgain()
{
    m_clock = std::make_unique<ManualClock>();
    m_clock->setBeforeFire([this] { m_room->flush(); });
    startSharing();
    QVERIFY(runUntilConverged(3000) >= 0);
    const quint64 descriptionsBefore = m_room->stats().descriptionsSent;

    m_capture.reset(); // sends the clear
    m_room->flush();
    m_widget->phase = 2;
    m_clock->advance(3000);
    m_room->flush();
    QVERIFY(!converged());

    ScreenShareCaptureParams params = paramsFor(m_widget.get());
    m_capture = std::make_unique<ScreenShareCapture>(params);
    m_capture->start();
    QVERIFY(runUntilConverged(3000) >= 0);
    QVERIFY(m_room->stats().descriptionsSent > descriptionsBefore);
    QCOMPARE(m_viewer->winChanges, 1); // same size: no new picture size
}

void TestScreenShareViewerLoop::earlyAndJoiningViewersConverge_data()
{
    QTest::addColumn<bool>("joins");
    QTest::addColumn<double>("loss");
    QTest::newRow("subscribed before the first picture, no loss") << false << 0.0;
    QTest::newRow("subscribed before the first picture, 20 % loss") << false << 0.2;
    QTest::newRow("joining a running share, no loss") << true << 0.0;
    QTest::newRow("joining a running share, 20 % loss") << true << 0.2;
}

void TestScreenShareViewerLoop::earlyAndJoiningViewersConverge()
{
    QFETCH(bool, joins);
    QFETCH(double, loss);
    m_clock = std::make_unique<ManualClock>();
    m_clock->setBeforeFire([this] { m_room->flush(); });
    for (auto path :
        { LoopbackClassroom::Path::Upload, LoopbackClassroom::Path::Relay, LoopbackClassroom::Path::Ack,
            LoopbackClassroom::Path::Description, LoopbackClassroom::Path::AskReply, LoopbackClassroom::Path::Control })
        m_room->setLoss(path, loss);
    m_room->setJoiningUser(kSharer);
    ScreenShareCaptureParams params = paramsFor(m_widget.get());
    m_capture = std::make_unique<ScreenShareCapture>(params);
    if (!joins) {
        m_room->setJoiningUser(kViewer);
        m_viewer = std::make_unique<Viewer>();
    }
    m_capture->start();
    if (joins) {
        // The first grid is out before the viewer comes.
        m_clock->advance(ScreenShareCapture::kStartDelayMs + ScreenShareCapture::kTickMs);
        m_room->flush();
        QVERIFY(m_room->stats().piecesUploaded > 0);
        m_room->setJoiningUser(kViewer);
        m_viewer = std::make_unique<Viewer>();
    }
    QVERIFY(runUntilConverged(30000) >= 0);
    QCOMPARE(int(m_viewer->draws.size()), blocksOf(m_widget->size()));
}

QTEST_MAIN(TestScreenShareViewerLoop)
#include "tst_screenshareviewerloop.moc"
