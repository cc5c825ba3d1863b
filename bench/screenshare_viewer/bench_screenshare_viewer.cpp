// The viewing end of screen sharing. Reassembly and decoding of a whole grid
// by ScreenShareReceiver against decoding the same tiles alone, at 720p,
// 1080p and 4K, in 64 and 256 px tiles, PNG and JPEG, interleaved in rounds
// (min and median of the per-round ratio); then the bytes on each leg of the
// loopback classroom's transport at 0 % and 20 % loss over 5 seeds, for a
// viewer that joins a running share and one that subscribes before the
// first picture: the sender's upload and the pieces relayed to the viewer
// against the encoded pieces, and the pieces that answer the viewer's asks
// against the pieces it lacked.
#include "BenchRounds.h"

#include "screenshare/capture/ScreenShareCapture.h"
#include "screenshare/picture/ScreenInfoBlock.h"
#include "screenshare/picture/ScreenShareReceiver.h"
#include "screenshare/picture/ScreenShareTiles.h"

#include "LoopbackClassroom.h"
#include "ScreenShareTestSupport.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

namespace {

const QSize kWirePicture(1920, 1080);
const QSize kWireTile(256, 256);
const quint64 kCid = 77;
const quint64 kSharer = 5;
const quint64 kViewer = 6;
constexpr int kDecodeRounds = 7;
constexpr int kSeeds = 5;

// A classroom desktop: a slide with text, a photo-like noisy panel and a tool bar.
QImage classroomFrame(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(236, 240, 244));
    QPainter p(&image);
    p.scale(size.width() / 1920.0, size.height() / 1080.0);
    p.fillRect(0, 0, 1920, 56, QColor(28, 36, 52));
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
    QSize picture;
    ShareTileGrid grid;
    QByteArray info;
    QVector<QList<QByteArray>> pieces; // per block
};

EncodedGrid encodeGrid(const QSize &picture, const QSize &tile, const QString &format)
{
    EncodedGrid e;
    e.picture = picture;
    const QImage frame = classroomFrame(picture);
    e.grid = shareTileGrid(picture, tile);
    const quint16 values[ScreenInfoBlock::FieldCount]
        = { e.grid.tileWidth, e.grid.tileHeight, quint16(picture.width()), quint16(picture.height()) };
    writeScreenInfo(&e.info, values);
    for (int i = 0; i < e.grid.count(); ++i)
        e.pieces.append(cutSharePieces(encodeShareTile(frame.copy(e.grid.blockRect(picture, i)), format, -1).bytes));
    return e;
}

// One viewer taking the whole grid: a description, then every piece.
int viewerTakesTheGrid(const EncodedGrid &e)
{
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
int decodeTilesAlone(const EncodedGrid &e)
{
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

// Bytes of one share, leg by leg, as the transport carried them.
struct WireFigures {
    bool converged = false;
    qint64 simulatedMs = 0;
    qint64 encoded = 0; // every distinct piece the sender made, once, as a piece message
    qint64 upload = 0; // what the sender sent, resends and lost pieces included
    qint64 relayed = 0; // pieces relayed to the viewer, lost ones too
    qint64 askReplies = 0; // pieces answering the viewer's asks, lost ones too
    qint64 lacked = 0; // pieces the viewer needed and did not take from the relay
    qint64 descriptions = 0;
};

// The viewer subscribes before the first picture (its pieces are relayed
// before it has a description, so it drops them and asks again) or joins a
// running share.
WireFigures shareOnce(double loss, bool joinLate, quint32 seed)
{
    WireFigures figures;
    static const QImage frame = classroomFrame(kWirePicture);
    LoopbackClassroom room(kCid, seed);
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
    source.screen->frame = frame;

    room.setJoiningUser(kSharer);
    ScreenShareCaptureParams params;
    params.captureRect = QRect(QPoint(0, 0), kWirePicture);
    params.tileSize = kWireTile;
    params.cid = kCid;
    params.uid = kSharer;
    params.fileFormat = QStringLiteral("PNG");
    params.maxImageSize = kWirePicture;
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
    const int blocks = shareTileGrid(kWirePicture, kWireTile).count();
    while (!(intact && int(drawn.size()) == blocks) && figures.simulatedMs < 600000) {
        clock.advance(50);
        room.flush();
        figures.simulatedMs += 50;
    }
    figures.converged = intact && int(drawn.size()) == blocks;

    // The pieces of the last version of every block, and their sizes on the wire.
    std::map<std::tuple<int, quint32, int>, int> needed;
    std::map<int, quint32> lastVersion;
    for (const LoopbackClassroom::VideoRecord &r : room.videoLog())
        lastVersion[r.blockIndex] = std::max(lastVersion[r.blockIndex], r.blockVersion);
    for (const LoopbackClassroom::VideoRecord &r : room.videoLog()) {
        if (r.blockVersion == lastVersion[r.blockIndex])
            needed[{ r.blockIndex, r.blockVersion, r.pieceIndex }]
                = LoopbackClassroom::pieceWireBytes(r.info.size(), r.piece.size());
    }
    for (const auto &entry : needed)
        figures.encoded += entry.second;
    figures.upload = qint64(room.stats().uploadBytes);

    // What the viewer lacked: the needed pieces that first reached it, once
    // it held a description, in answer to an ask rather than relayed.
    bool described = false;
    std::map<std::tuple<int, quint32, int>, LoopbackClassroom::Path> firstArrival;
    for (const LoopbackClassroom::DeliveryRecord &d : room.deliveryLog()) {
        if (d.toUid != kViewer)
            continue;
        switch (d.path) {
        case LoopbackClassroom::Path::Description:
            described = described || !d.lost;
            figures.descriptions += d.bytes;
            break;
        case LoopbackClassroom::Path::Relay:
        case LoopbackClassroom::Path::AskReply:
            (d.path == LoopbackClassroom::Path::Relay ? figures.relayed : figures.askReplies) += d.bytes;
            if (described && !d.lost)
                firstArrival.insert({ { d.blockIndex, d.blockVersion, d.pieceIndex }, d.path });
            break;
        default:
            break;
        }
    }
    for (const auto &entry : needed) {
        const auto arrival = firstArrival.find(entry.first);
        if (arrival == firstArrival.end() || arrival->second != LoopbackClassroom::Path::Relay)
            figures.lacked += entry.second;
    }
    LoopbackClassroom::clearCurrent();
    return figures;
}

double ratio(qint64 part, qint64 whole)
{
    return whole > 0 ? double(part) / double(whole) : 0.0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.info=false")); // a line per description and cycle

    // Decoding: reassembly by the viewer against decoding alone, in rounds.
    struct DecodeCase {
        QString name;
        int viewer;
        int alone;
    };
    std::vector<std::unique_ptr<EncodedGrid>> grids;
    QVector<DecodeCase> cases;
    BenchRounds rounds;
    for (const QSize &picture : { QSize(1280, 720), QSize(1920, 1080), QSize(3840, 2160) }) {
        for (int side : { 64, 256 }) {
            for (const QString &format : { QStringLiteral("PNG"), QStringLiteral("JPG") }) {
                grids.push_back(std::make_unique<EncodedGrid>(encodeGrid(picture, QSize(side, side), format)));
                const EncodedGrid *e = grids.back().get();
                const QString name
                    = QStringLiteral("%1x%2 %3 px %4").arg(picture.width()).arg(picture.height()).arg(side).arg(format);
                DecodeCase c { name, 0, 0 };
                c.viewer = rounds.add(QStringLiteral("viewer ") + name,
                    [e] { return BenchRounds::timeIt([e] { viewerTakesTheGrid(*e); }); });
                c.alone = rounds.add(QStringLiteral("alone ") + name,
                    [e] { return BenchRounds::timeIt([e] { decodeTilesAlone(*e); }); });
                cases << c;
            }
        }
    }
    rounds.run(kDecodeRounds);
    std::printf("Reassembly and decoding of a whole grid, one round each:\n");
    rounds.printTimes();
    std::printf("\nViewer / decoding alone:\n");
    for (const DecodeCase &c : cases)
        rounds.printRatio(c.viewer, c.alone);

    // The wire, leg by leg, over seeds.
    std::printf("\nWire bytes per leg, %dx%d in %d px PNG tiles, %d seeds (min / median over seeds):\n",
        kWirePicture.width(), kWirePicture.height(), kWireTile.width(), kSeeds);
    for (bool joinLate : { true, false }) {
        for (double loss : { 0.0, 0.2 }) {
            QVector<double> upload;
            QVector<double> relayed;
            QVector<double> asks;
            int converged = 0;
            qint64 encoded = 0;
            for (quint32 seed = 1; seed <= quint32(kSeeds); ++seed) {
                const WireFigures f = shareOnce(loss, joinLate, seed * 7919u);
                converged += f.converged ? 1 : 0;
                encoded = f.encoded;
                upload << ratio(f.upload, f.encoded);
                relayed << ratio(f.relayed, f.encoded);
                asks << ratio(f.askReplies, f.lacked);
            }
            const char *who = joinLate ? "joining viewer" : "early viewer";
            std::printf("%-14s %2.0f %% loss: converged %d/%d, encoded %lld bytes\n", who, loss * 100, converged,
                kSeeds, static_cast<long long>(encoded));
            std::printf("  sender upload / encoded     min %.2f  median %.2f\n", BenchRounds::minOf(upload),
                BenchRounds::medianOf(upload));
            std::printf("  relayed to viewer / encoded min %.2f  median %.2f\n", BenchRounds::minOf(relayed),
                BenchRounds::medianOf(relayed));
            std::printf("  ask replies / lacked        min %.2f  median %.2f%s\n", BenchRounds::minOf(asks),
                BenchRounds::medianOf(asks), joinLate && loss > 0 ? "  (goal <= 1.35)" : "");
        }
    }
    return 0;
}
