#include "CommandScreenShare.h"
#include "LoopbackClassroom.h"

#include "MessageCapture.h"

#include <QThread>
#include <QtTest>

#include <memory>

namespace {

const quint64 kChannel = 4711;
const quint64 kSharer = 10;
const quint64 kViewer = 20;
const quint8 kGroup = 3;
const quint32 kScreen = 0x00010002;
const QByteArray kInfo = QByteArray::fromHex("0100010007800438");

// A transport joined as one user, with everything it received.
struct Peer {
    Peer(LoopbackClassroom &room, quint64 uid)
    {
        room.setJoiningUser(uid);
        transport = std::make_unique<CommandScreenShare>();
        QObject::connect(transport.get(), &CommandScreenShare::responseVideo, [this](auto m) { video.push_back(m); });
        QObject::connect(transport.get(), &CommandScreenShare::responseConfirm, [this](auto m) { acks.push_back(m); });
        QObject::connect(transport.get(), &CommandScreenShare::responseDesc, [this](auto m) { descs.push_back(m); });
        QObject::connect(transport.get(), &CommandScreenShare::responseControl, [this](auto m) { controls.push_back(m); });
        QObject::connect(transport.get(), &CommandScreenShare::responseTransferData,
                         [this](auto m) { custom.push_back(m); });
    }
    void subscribe(quint64 source, quint8 request = 1, quint32 screen = kScreen)
    {
        transport->sendDesc({ScreenSourceInfo{source, kGroup, screen, request, 0}}, 0);
    }
    void piece(quint32 screenVersion, quint16 block, quint32 blockVersion, quint8 total, quint8 k,
               const QByteArray &bytes, quint32 screen = kScreen)
    {
        transport->sendVideo(screenVersion, quint32(kInfo.size()), kInfo.constData(), 4, block, blockVersion, total, k,
                             bytes, kGroup, screen, 1);
    }
    QList<int> videoPieceIndexes() const
    {
        QList<int> out;
        for (const auto &m : video)
            out << m->GetPacketOffset();
        return out;
    }

    std::unique_ptr<CommandScreenShare> transport;
    std::vector<std::shared_ptr<KV::MultiwayShareData::Down>> video;
    std::vector<std::shared_ptr<KV::MultiwayShareDataAck>> acks;
    std::vector<std::shared_ptr<KV::MultiwayScreenDescriptionTransmit>> descs;
    std::vector<std::shared_ptr<KV::MultiwayShareContrl::Down>> controls;
    std::vector<std::shared_ptr<KV::ClassGroupTransferData::Response>> custom;
};

} // namespace

class TestLoopbackClassroom : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void detachedTransportSendsNowhere();
    void piecesReachSubscribedViewersAndAreAcknowledged();
    void deliveriesAreQueuedToTheReceiversThread();
    void otherScreensAndLeftViewersGetNothing();
    void descriptionListsLatestBlockVersions();
    void askIsAnsweredWithPieces();
    void controlsAreRelayedAndClearForgetsThePicture();
    void customDataReachesTheTargetUser();
    void customDataWithoutTargetIsRefused();
    void lossDropsAPath_data();
    void lossDropsAPath();
    void seededKnobsRepeat();
    void reorderingAndDuplicationHappen();
    void receiverDestroyedWithDeliveriesPending();
    void classroomMayGoBeforeItsTransports();

private:
    std::unique_ptr<LoopbackClassroom> m_room;
};

void TestLoopbackClassroom::init()
{
    m_room = std::make_unique<LoopbackClassroom>(kChannel);
    m_room->makeCurrent();
}

void TestLoopbackClassroom::cleanup()
{
    m_room.reset();
    QVERIFY(!LoopbackClassroom::current());
}

void TestLoopbackClassroom::detachedTransportSendsNowhere()
{
    LoopbackClassroom::clearCurrent();
    CommandScreenShare lone;
    QCOMPARE(lone.userId(), quint64(0));
    lone.sendVideo(1, 0, nullptr, 1, 0, 1, 1, 0, "x", kGroup, kScreen, 0);
    QCOMPARE(m_room->videoLog().size(), 0);
}

void TestLoopbackClassroom::piecesReachSubscribedViewersAndAreAcknowledged()
{
    Peer sharer(*m_room, kSharer);
    Peer viewer(*m_room, kViewer);
    QCOMPARE(sharer.transport->userId(), kSharer);
    QCOMPARE(m_room->memberCount(kViewer), 1);
    viewer.subscribe(kSharer);
    sharer.piece(5, 2, 7, 3, 1, "piece-bytes");

    QVERIFY(viewer.video.empty()); // queued, not called through
    m_room->flush();
    QCOMPARE(m_room->pendingDeliveries(), 0);

    QCOMPARE(int(viewer.video.size()), 1);
    const auto &down = *viewer.video.front();
    QCOMPARE(down.GetCID(), kChannel);
    QCOMPARE(down.GetGroupID(), kGroup);
    QCOMPARE(down.GetScreenID(), kScreen);
    QCOMPARE(down.GetScreenVersion(), 5u);
    QCOMPARE(down.GetScreenInfo().toByteArray(), kInfo);
    QCOMPARE(down.GetTotalBlockNumber(), quint16(4));
    QCOMPARE(down.GetBlockOffset(), quint16(2));
    QCOMPARE(down.GetBlockVersion(), 7u);
    QCOMPARE(down.GetTotalPacketNumber(), quint8(3));
    QCOMPARE(down.GetPacketOffset(), quint8(1));
    QCOMPARE(down.GetPacketData().toByteArray(), QByteArray("piece-bytes"));
    QCOMPARE(down.GetShareFlag(), quint8(1));
    QCOMPARE(down.GetSourceUID(), kSharer);

    QCOMPARE(int(sharer.acks.size()), 1);
    const auto &ack = *sharer.acks.front();
    QCOMPARE(ack.GetCID(), kChannel);
    QCOMPARE(ack.GetTargetUID(), kSharer);
    QCOMPARE(int(ack.GetBlocklist().size()), 1);
    const VideoDataBlock &entry = ack.GetBlocklist().front();
    QCOMPARE(entry.blockIndex, quint16(2));
    QCOMPARE(entry.blockVersion, 7u);
    QCOMPARE(entry.pieceCount, quint8(3));
    QCOMPARE(entry.pieces, std::vector<quint8>{1});
    QVERIFY(viewer.acks.empty());

    const auto log = m_room->videoLog();
    QCOMPARE(log.size(), 1);
    QCOMPARE(log.front().senderUid, kSharer);
    QCOMPARE(m_room->stats().piecesUploaded, quint64(1));
}

void TestLoopbackClassroom::deliveriesAreQueuedToTheReceiversThread()
{
    Peer sharer(*m_room, kSharer);
    m_room->setJoiningUser(kViewer);
    QThread worker;
    auto *transport = new CommandScreenShare;
    transport->moveToThread(&worker);
    connect(&worker, &QThread::finished, transport, &QObject::deleteLater);
    QThread *arrivedOn = nullptr;
    QSemaphore arrived;
    connect(
        transport, &CommandScreenShare::responseVideo, transport,
        [&](auto) {
            arrivedOn = QThread::currentThread();
            arrived.release();
        },
        Qt::DirectConnection);
    worker.start();
    transport->sendDesc({ScreenSourceInfo{kSharer, kGroup, kScreen, 1, 0}}, 0);
    sharer.piece(1, 0, 1, 1, 0, "x");
    QVERIFY(arrived.tryAcquire(1, 5000));
    QCOMPARE(arrivedOn, &worker);
    worker.quit();
    worker.wait();
}

void TestLoopbackClassroom::otherScreensAndLeftViewersGetNothing()
{
    Peer sharer(*m_room, kSharer);
    Peer other(*m_room, 30);
    Peer leaving(*m_room, 40);
    other.subscribe(kSharer, 1, kScreen + 1);
    leaving.subscribe(kSharer);
    leaving.subscribe(kSharer, 0);
    sharer.piece(1, 0, 1, 1, 0, "x");
    m_room->flush();
    QVERIFY(other.video.empty());
    QVERIFY(leaving.video.empty());
    QCOMPARE(int(sharer.acks.size()), 1);
}

void TestLoopbackClassroom::descriptionListsLatestBlockVersions()
{
    Peer sharer(*m_room, kSharer);
    Peer viewer(*m_room, kViewer);
    viewer.subscribe(kSharer);
    m_room->flush();
    QVERIFY(viewer.descs.empty()); // nothing shared yet

    sharer.piece(3, 0, 1, 2, 0, "a");
    sharer.piece(3, 0, 1, 2, 1, "b");
    sharer.piece(3, 1, 1, 1, 0, "c");
    sharer.piece(3, 1, 2, 1, 0, "d"); // block 1 encoded again
    viewer.subscribe(kSharer);
    m_room->flush();
    QCOMPARE(int(viewer.descs.size()), 1);
    const auto &desc = *viewer.descs.front();
    QCOMPARE(desc.GetCID(), kChannel);
    QCOMPARE(desc.GetScreenVersion(), 3u);
    QCOMPARE(desc.GetScreenInfo().toByteArray(), kInfo);
    QCOMPARE(desc.GetTotalBlockNumber(), quint16(4));
    QCOMPARE(desc.GetSourceUID(), kSharer);
    const auto list = desc.GetBlocklist();
    QCOMPARE(int(list.size()), 2);
    QCOMPARE(list[0].blockIndex, quint16(0));
    QCOMPARE(list[0].blockVersion, 1u);
    QCOMPARE(list[0].pieceCount, quint8(2));
    QCOMPARE(list[1].blockIndex, quint16(1));
    QCOMPARE(list[1].blockVersion, 2u);

    // A new grid replaces the old blocks.
    sharer.piece(4, 2, 1, 1, 0, "e");
    viewer.descs.clear();
    viewer.subscribe(kSharer);
    m_room->flush();
    QCOMPARE(viewer.descs.front()->GetScreenVersion(), 4u);
    QCOMPARE(int(viewer.descs.front()->GetBlocklist().size()), 1);
}

void TestLoopbackClassroom::askIsAnsweredWithPieces()
{
    Peer sharer(*m_room, kSharer);
    Peer viewer(*m_room, kViewer);
    for (quint8 k = 0; k < 3; ++k)
        sharer.piece(2, 1, 4, 3, k, QByteArray(1, char('a' + k)));
    viewer.transport->sendAsk(2, {VideoDataBlock{1, 4, 3, {}}}, kSharer, kGroup, kScreen, 0, 0);
    m_room->flush();
    QCOMPARE(viewer.videoPieceIndexes(), QList<int>({0, 1, 2}));
    QCOMPARE(viewer.video[2]->GetPacketData().toByteArray(), QByteArray("c"));
    QCOMPARE(viewer.video[2]->GetScreenVersion(), 2u);
    QCOMPARE(viewer.video[2]->GetBlockVersion(), 4u);

    viewer.video.clear();
    viewer.transport->sendAsk(2, {VideoDataBlock{1, 4, 3, {1}}, VideoDataBlock{9, 0, 0, {}}}, kSharer, kGroup,
                              kScreen, 0, 0);
    m_room->flush();
    QCOMPARE(viewer.videoPieceIndexes(), QList<int>({1}));
}

void TestLoopbackClassroom::controlsAreRelayedAndClearForgetsThePicture()
{
    Peer sharer(*m_room, kSharer);
    Peer viewer(*m_room, kViewer);
    viewer.subscribe(kSharer);
    sharer.piece(6, 0, 1, 1, 0, "x");
    sharer.transport->sendControl(6, 2, kGroup, kScreen, 1);
    sharer.transport->sendControl(6, 0, kGroup, kScreen, 1);
    m_room->flush();
    QCOMPARE(int(viewer.controls.size()), 2);
    QCOMPARE(viewer.controls[0]->GetControlOption(), quint8(2));
    QCOMPARE(viewer.controls[1]->GetControlOption(), quint8(0));
    QCOMPARE(viewer.controls[1]->GetCID(), kChannel);
    QCOMPARE(viewer.controls[1]->GetScreenID(), kScreen);
    QCOMPARE(viewer.controls[1]->GetSourceUID(), kSharer);
    QCOMPARE(m_room->controlLog().size(), 2);

    viewer.descs.clear();
    viewer.subscribe(kSharer);
    m_room->flush();
    QVERIFY(viewer.descs.empty());
}

void TestLoopbackClassroom::customDataReachesTheTargetUser()
{
    Peer sharer(*m_room, kSharer);
    Peer viewer(*m_room, kViewer);
    Peer bystander(*m_room, 30);
    QVERIFY(viewer.transport->sendCustom(kSharer, "input"));
    m_room->flush();
    QCOMPARE(int(sharer.custom.size()), 1);
    QCOMPARE(sharer.custom.front()->GetData().toByteArray(), QByteArray("input"));
    QCOMPARE(sharer.custom.front()->GetSourceUID(), kViewer);
    QVERIFY(bystander.custom.empty());
    QVERIFY(viewer.custom.empty());
}

void TestLoopbackClassroom::customDataWithoutTargetIsRefused()
{
    MessageCapture capture;
    Peer viewer(*m_room, kViewer);
    QVERIFY(!viewer.transport->sendCustom(0, "input"));
    QVERIFY(capture.contains(QtWarningMsg, QStringLiteral("CommandScreenShare: custom data without a target user dropped")));
}

void TestLoopbackClassroom::lossDropsAPath_data()
{
    QTest::addColumn<int>("path");
    QTest::addColumn<int>("relayed");
    QTest::addColumn<int>("acked");
    QTest::newRow("upload") << int(LoopbackClassroom::Path::Upload) << 0 << 0;
    QTest::newRow("relay") << int(LoopbackClassroom::Path::Relay) << 0 << 5;
    QTest::newRow("ack") << int(LoopbackClassroom::Path::Ack) << 5 << 0;
    QTest::newRow("control only") << int(LoopbackClassroom::Path::Control) << 5 << 5;
}

void TestLoopbackClassroom::lossDropsAPath()
{
    QFETCH(int, path);
    QFETCH(int, relayed);
    QFETCH(int, acked);
    m_room->setLoss(LoopbackClassroom::Path(path), 1.0);
    Peer sharer(*m_room, kSharer);
    Peer viewer(*m_room, kViewer);
    viewer.subscribe(kSharer);
    for (quint8 k = 0; k < 5; ++k)
        sharer.piece(1, 0, 1, 5, k, "x");
    m_room->flush();
    QCOMPARE(int(viewer.video.size()), relayed);
    QCOMPARE(int(sharer.acks.size()), acked);
    QCOMPARE(m_room->videoLog().size(), 5); // recorded before any loss
}

namespace {
QList<int> runNoisyRound(quint32 seed)
{
    LoopbackClassroom room(kChannel, seed);
    room.makeCurrent();
    room.setLoss(LoopbackClassroom::Path::Relay, 0.3);
    room.setDuplication(0.2);
    room.setReordering(0.3);
    Peer sharer(room, kSharer);
    Peer viewer(room, kViewer);
    viewer.subscribe(kSharer);
    for (int k = 0; k < 100; ++k)
        sharer.piece(1, 0, 1, 100, quint8(k), "x");
    room.flush();
    const auto stats = room.stats();
    if (stats.lost == 0 || stats.duplicated == 0 || stats.reordered == 0)
        return {};
    return viewer.videoPieceIndexes();
}
} // namespace

void TestLoopbackClassroom::seededKnobsRepeat()
{
    const QList<int> first = runNoisyRound(99);
    const QList<int> again = runNoisyRound(99);
    const QList<int> other = runNoisyRound(100);
    QVERIFY(!first.isEmpty());
    QCOMPARE(again, first);
    QVERIFY(other != first);
}

void TestLoopbackClassroom::reorderingAndDuplicationHappen()
{
    const QList<int> got = runNoisyRound(7);
    QVERIFY(!got.isEmpty()); // every knob fired
    QList<int> sorted = got;
    std::sort(sorted.begin(), sorted.end());
    QVERIFY(got != sorted);
    QVERIFY(std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end());
    QVERIFY(got.size() < 100);
}

void TestLoopbackClassroom::receiverDestroyedWithDeliveriesPending()
{
    Peer sharer(*m_room, kSharer);
    auto viewer = std::make_unique<Peer>(*m_room, kViewer);
    viewer->subscribe(kSharer);
    m_room->setReordering(1.0);
    sharer.piece(1, 0, 1, 1, 0, "x");
    QVERIFY(m_room->pendingDeliveries() > 0);
    viewer.reset();
    m_room->flush();
    QCOMPARE(m_room->pendingDeliveries(), 0);
    QCOMPARE(m_room->memberCount(kViewer), 0);
}

void TestLoopbackClassroom::classroomMayGoBeforeItsTransports()
{
    Peer sharer(*m_room, kSharer);
    m_room.reset();
    sharer.piece(1, 0, 1, 1, 0, "x");
    sharer.transport->sendControl(1, 0, kGroup, kScreen, 0);
    QCoreApplication::sendPostedEvents();
    QVERIFY(sharer.acks.empty());
}

QTEST_GUILESS_MAIN(TestLoopbackClassroom)
#include "tst_loopbackclassroom.moc"
