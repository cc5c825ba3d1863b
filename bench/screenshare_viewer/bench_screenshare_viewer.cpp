// The viewing end of screen sharing on a 1920 x 1080 picture in 256 x 256
// tiles: reassembly and decoding of the whole grid by ScreenShareReceiver
// against decoding the same tiles alone, and the bytes that sender, loopback
// classroom and viewer move at 0 % and 20 % loss against the encoded tiles.
// Ends with one summary line per figure.
#include "screenshare/ScreenInfoBlock.h"
#include "screenshare/ScreenShareCapture.h"
#include "screenshare/ScreenShareReceiver.h"
#include "screenshare/ScreenShareTiles.h"

#include "LoopbackClassroom.h"
#include "ScreenShareTestSupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <set>
#include <tuple>

namespace {

const QSize kPicture(1920, 1080);
const QSize kTile(256, 256);
const quint64 kCid = 77;
const quint64 kSharer = 5;
const quint64 kViewer = 6;

// A classroom desktop: a slide with text, a photo-like noisy panel and a tool bar.
QImage classroomFrame()
{
    QImage image(kPicture, QImage::Format_RGB32);
    image.fill(QColor(236, 240, 244));
    QPainter p(&image);
    p.fillRect(0, 0, kPicture.width(), 56, QColor(28, 36, 52));
    p.fillRect(120, 110, 1100, 860, Qt::white);
    p.setPen(QColor(30, 30, 30));
    QFont font = p.font();
    font.setPixelSize(22);
    p.setFont(font);
    for (int line = 0; line < 28; ++line)
        p.drawText(160, 170 + line * 28,
            QStringLiteral("%1. Fractions with unlike denominators: find the least common "
                           "multiple first")
                .arg(line + 1));
    QRandomGenerator random(42);
    for (int y = 110; y < 700; y += 3) {
        for (int x = 1300; x < 1860; x += 3)
            p.fillRect(x, y, 3, 3, QColor::fromHsv(int(random.bounded(360)), 120, 90 + int(random.bounded(120))));
    }
    return image;
}

struct EncodedGrid {
    ShareTileGrid grid;
    QByteArray info;
    QVector<QList<QByteArray>> pieces; // per block
    qint64 bytes = 0;
};

const EncodedGrid &encodedGrid()
{
    static const EncodedGrid encoded = [] {
        EncodedGrid e;
        const QImage frame = classroomFrame();
        e.grid = shareTileGrid(kPicture, kTile);
        const quint16 values[ScreenInfoBlock::FieldCount]
            = { e.grid.tileWidth, e.grid.tileHeight, quint16(kPicture.width()), quint16(kPicture.height()) };
        writeScreenInfo(&e.info, values);
        for (int i = 0; i < e.grid.count(); ++i) {
            const QByteArray bytes
                = encodeShareTile(frame.copy(e.grid.blockRect(kPicture, i)), QStringLiteral("PNG"), -1).bytes;
            e.bytes += bytes.size();
            e.pieces.append(cutSharePieces(bytes));
        }
        return e;
    }();
    return encoded;
}

// One viewer taking the whole grid: a description, then every piece.
int viewerTakesTheGrid()
{
    const EncodedGrid &e = encodedGrid();
    ScreenShareReceiver receiver(nullptr, kCid, kSharer, 0, 0, 0, 0, 0);
    int drawn = 0;
    QObject::connect(&receiver, &ScreenShareReceiver::SSCellDraw,
        [&drawn](ushort, QRect, QPixmap pixmap) { drawn += pixmap.isNull() ? 0 : 1; });
    auto desc = std::make_shared<KV::MultiwayScreenDescriptionTransmit>();
    desc->SetCID(kCid);
    desc->SetSourceUID(kSharer);
    desc->SetScreenVersion(1);
    desc->SetScreenInfo(common::util::Binary(e.info));
    desc->SetTotalBlockNumber(quint16(e.grid.count()));
    std::vector<VideoDataBlock> list;
    for (int i = 0; i < e.grid.count(); ++i)
        list.push_back({ quint16(i), 1, quint8(e.pieces[i].size()), {} });
    desc->SetBlocklist(list);
    QMetaObject::invokeMethod(&receiver, "packetDataDesc", Qt::DirectConnection,
        Q_ARG(std::shared_ptr<KV::MultiwayScreenDescriptionTransmit>, desc));
    for (int i = 0; i < e.grid.count(); ++i) {
        for (int k = 0; k < e.pieces[i].size(); ++k) {
            auto piece = std::make_shared<KV::MultiwayShareData::Down>();
            piece->SetCID(kCid);
            piece->SetSourceUID(kSharer);
            piece->SetScreenVersion(1);
            piece->SetScreenInfo(common::util::Binary(e.info));
            piece->SetTotalBlockNumber(quint16(e.grid.count()));
            piece->SetBlockOffset(quint16(i));
            piece->SetBlockVersion(1);
            piece->SetTotalPacketNumber(quint8(e.pieces[i].size()));
            piece->SetPacketOffset(quint8(k));
            piece->SetPacketData(common::util::Binary(e.pieces[i][k]));
            QMetaObject::invokeMethod(&receiver, "packetDataReceived", Qt::DirectConnection,
                Q_ARG(std::shared_ptr<KV::MultiwayShareData::Down>, piece));
        }
    }
    return drawn;
}

// The same tiles decoded on their own, each from its joined pieces.
int decodeTilesAlone()
{
    const EncodedGrid &e = encodedGrid();
    int drawn = 0;
    for (const QList<QByteArray> &pieces : e.pieces) {
        QByteArray bytes;
        for (const QByteArray &piece : pieces)
            bytes += piece;
        QPixmap pixmap;
        drawn += pixmap.loadFromData(bytes) ? 1 : 0;
    }
    return drawn;
}

void BM_ViewerReassemblesAndDecodes(benchmark::State &state)
{
    int drawn = 0;
    for (auto _ : state)
        drawn = viewerTakesTheGrid();
    state.counters["tiles"] = drawn;
}

void BM_DecodeTilesAlone(benchmark::State &state)
{
    int drawn = 0;
    for (auto _ : state)
        drawn = decodeTilesAlone();
    state.counters["tiles"] = drawn;
}

BENCHMARK(BM_ViewerReassemblesAndDecodes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeTilesAlone)->Unit(benchmark::kMillisecond);

// Best of a few runs, in milliseconds.
template <typename Fn> double bestOf(int runs, Fn fn)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(fn());
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

// Fixed fields of each message besides its buffers, as the messages carry them.
constexpr qint64 kPieceFields = 8 + 1 + 4 + 4 + 2 + 2 + 4 + 1 + 1 + 1 + 8; // cid ... share flag, source uid
constexpr qint64 kAckFields = 8 + 8 + 2 + 4 + 1 + 1; // one entry of one piece
constexpr qint64 kDescFields = 8 + 1 + 4 + 4 + 2 + 8; // plus the info and 7 bytes per block

struct WireFigures {
    bool converged = false;
    qint64 simulatedMs = 0;
    qint64 encodedBytes = 0; // every distinct piece the sender made, once
    qint64 uploadBytes = 0; // what the sender sent, resends included
    qint64 downloadBytes = 0; // pieces relayed or answering asks, acknowledgements and descriptions
    LoopbackClassroom::Stats stats;
};

// The viewer subscribes before the first picture (its pieces are relayed
// before it has a description, so it drops them and asks again) or joins a
// running share.
WireFigures shareOnce(double loss, bool joinLate)
{
    WireFigures figures;
    LoopbackClassroom room(kCid, 20240611);
    room.makeCurrent();
    if (loss > 0) {
        for (auto path : { LoopbackClassroom::Path::Upload, LoopbackClassroom::Path::Relay,
                 LoopbackClassroom::Path::Ack, LoopbackClassroom::Path::Description, LoopbackClassroom::Path::AskReply,
                 LoopbackClassroom::Path::Control })
            room.setLoss(path, loss);
    }
    ScreenShareTest::ManualClock clock;
    clock.setBeforeFire([&room] { room.flush(); });
    ScreenShareTest::FakeSourceScope source;
    source.screen->frame = classroomFrame();

    room.setJoiningUser(kSharer);
    ScreenShareCaptureParams params;
    params.captureRect = QRect(QPoint(0, 0), kPicture);
    params.tileSize = kTile;
    params.cid = kCid;
    params.uid = kSharer;
    params.fileFormat = QStringLiteral("PNG");
    params.maxImageSize = kPicture;
    ScreenShareCapture sender(params);
    std::unique_ptr<ScreenShareReceiver> receiver;
    std::set<int> drawn;
    bool intact = false;
    const auto join = [&] {
        room.setJoiningUser(kViewer);
        receiver = std::make_unique<ScreenShareReceiver>(nullptr, kCid, kSharer, 0, 0, 0, 0, 0);
        QObject::connect(receiver.get(), &ScreenShareReceiver::SSCellDraw,
            [&drawn](ushort index, QRect, QPixmap) { drawn.insert(index); });
        QObject::connect(receiver.get(), &ScreenShareReceiver::SSCellIntact, [&intact] { intact = true; });
    };
    if (!joinLate)
        join();
    sender.start();
    if (joinLate) {
        clock.advance(ScreenShareCapture::kStartDelayMs + ScreenShareCapture::kTickMs);
        room.flush();
        join();
    }
    const int blocks = encodedGrid().grid.count();
    while (!(intact && int(drawn.size()) == blocks) && figures.simulatedMs < 600000) {
        clock.advance(50);
        room.flush();
        figures.simulatedMs += 50;
    }
    figures.converged = intact && int(drawn.size()) == blocks;

    std::set<std::tuple<int, quint32, int>> distinct;
    for (const LoopbackClassroom::VideoRecord &r : room.videoLog()) {
        figures.uploadBytes += r.piece.size() + r.info.size() + kPieceFields;
        if (distinct.insert({ r.blockIndex, r.blockVersion, r.pieceIndex }).second)
            figures.encodedBytes += r.piece.size();
    }
    figures.stats = room.stats();
    const qint64 meanPiece = distinct.empty() ? 0 : figures.encodedBytes / qint64(distinct.size());
    const qint64 infoBytes = encodedGrid().info.size();
    figures.downloadBytes
        = qint64(figures.stats.piecesRelayed + figures.stats.askReplies) * (meanPiece + infoBytes + kPieceFields)
        + qint64(figures.stats.acksSent) * kAckFields
        + qint64(figures.stats.descriptionsSent) * (kDescFields + infoBytes + 7 * blocks);
    LoopbackClassroom::clearCurrent();
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.info=false")); // a line per description and cycle
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const EncodedGrid &e = encodedGrid();
    std::printf("\nsummary grid: %d tiles of %dx%d, %lld encoded bytes in PNG\n", e.grid.count(), kTile.width(),
        kTile.height(), static_cast<long long>(e.bytes));
    const double viewer = bestOf(7, viewerTakesTheGrid);
    const double alone = bestOf(7, decodeTilesAlone);
    std::printf("summary viewer reassembly and decode: %.2f ms, tiles decoded alone: %.2f ms, viewer / alone = %.2f\n",
        viewer, alone, alone > 0 ? viewer / alone : 0.0);
    for (bool joinLate : { false, true }) {
        for (double loss : { 0.0, 0.2 }) {
            const WireFigures f = shareOnce(loss, joinLate);
            const double total = double(f.uploadBytes + f.downloadBytes);
            std::printf("summary wire, viewer %s, %2.0f %% loss: %s after %lld ms; encoded %lld bytes, sender "
                        "uploaded %lld, viewer side %lld (estimated from counts); wire / encoded = %.2f; relayed "
                        "%llu, ask replies %llu, lost %llu\n",
                joinLate ? "joins a running share" : "subscribes first", loss * 100,
                f.converged ? "converged" : "NOT CONVERGED", static_cast<long long>(f.simulatedMs),
                static_cast<long long>(f.encodedBytes), static_cast<long long>(f.uploadBytes),
                static_cast<long long>(f.downloadBytes), f.encodedBytes > 0 ? total / double(f.encodedBytes) : 0.0,
                static_cast<unsigned long long>(f.stats.piecesRelayed),
                static_cast<unsigned long long>(f.stats.askReplies), static_cast<unsigned long long>(f.stats.lost));
        }
    }
    benchmark::Shutdown();
    return 0;
}
