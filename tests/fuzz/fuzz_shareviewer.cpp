// Plays arbitrary bytes to a screen-share viewer as a script of descriptions,
// pieces, controls and clock steps through the loopback classroom, and checks
// what the viewer tells its host: every drawn cell lies inside the picture
// last announced, has an index below the block count given with it, and is
// no larger than its place.
#include "ViewerTestSupport.h"

#include "screenshare/picture/ScreenShareTiles.h"

#include "LoopbackClassroom.h"
#include "ScreenShareTestSupport.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace ViewerTest;

namespace {

const quint16 kTileSizes[] = { 0, 1, 16, 32, 64, 100, 256, 65535 };
const quint16 kPictureSizes[] = { 0, 1, 63, 64, 128, 130, 1920, 65535 };
const quint16 kTotals[] = { 0, 1, 2, 3, 4, 8, 60, 65535 };
// The viewer asks for every missing block of its grid every 200 ms, so the
// clock a script may run is paid for per block: 5.2 s for grids of up to 1024
// blocks, less for larger ones, and still one round of asks (250 ms) for the
// largest, so that one input stays far below the run's time-out.
constexpr qint64 kClockBudgetMs = 5200;
constexpr qint64 kBudgetedBlocks = 1024;
constexpr qint64 kLeastClockMs = 250;

// Reads the script; past its end every value is 0.
class Script
{
public:
    Script(const uint8_t *data, size_t size) : m_data(data), m_left(size) { }
    bool done() const { return m_left == 0; }
    quint8 byte()
    {
        if (m_left == 0)
            return 0;
        --m_left;
        return *m_data++;
    }
    quint16 word() { return quint16((byte() << 8) | byte()); }
    // Mostly a size worth trying, now and then any value.
    quint16 pick(const quint16 (&table)[8])
    {
        const quint8 b = byte();
        return b & 0x80 ? word() : table[b & 7];
    }

private:
    const uint8_t *m_data;
    size_t m_left;
};

// Blocks the script may send: pictures that fit, that do not, and no picture.
const QVector<QByteArray> &tiles()
{
    static const QVector<QByteArray> all = [] {
        QVector<QByteArray> t;
        t << png(filled(QSize(64, 64), Qt::red)) << png(speckled(QSize(64, 64), 1))
          << png(filled(QSize(1, 1), Qt::green)) << png(filled(QSize(300, 200), Qt::blue))
          << QByteArray("P6\n16000 16000\n255\n") + QByteArray(3000, '\x7f') << QByteArray(10, 'x');
        return t;
    }();
    return all;
}

QByteArray screenInfo(Script &script)
{
    switch (script.byte() % 4) {
    case 0:
        return QByteArray();
    case 1: // tile size only
        return info(script.pick(kTileSizes), script.pick(kTileSizes), 0, 0).left(4);
    default:
        return info(
            script.pick(kTileSizes), script.pick(kTileSizes), script.pick(kPictureSizes), script.pick(kPictureSizes));
    }
}

quint16 blockIndex(Script &script)
{
    const quint8 b = script.byte();
    return b == 0xff ? script.word() : b;
}

struct Host {
    ushort width = 0;
    ushort height = 0;
    int cells = -1; // no picture announced yet
};

void play(Script &script)
{
    LoopbackClassroom room(kCid, 1);
    room.makeCurrent();
    ScreenShareTest::ManualClock clock;
    clock.setBeforeFire([&room] { room.flush(); });
    room.setJoiningUser(kViewer);
    // No player: a picture of any size the script names would be the
    // harness's own memory, not the viewer's.
    ScreenShareReceiver receiver(nullptr, kCid, kSharer, kGroup, kScreenHigh, kScreenLow, 0, 0);
    Host host;
    QObject::connect(&receiver, &ScreenShareReceiver::SSWinChange, [&host](ushort w, ushort h, ushort cells) {
        host = { w, h, cells };
    });
    QObject::connect(&receiver, &ScreenShareReceiver::SSCellDraw, [&host](ushort index, QRect rect, QPixmap pixmap) {
        if (host.cells < 0 || index >= host.cells || rect.isEmpty()
            || !QRect(0, 0, host.width, host.height).contains(rect)
            || (!pixmap.isNull() && (pixmap.width() > rect.width() || pixmap.height() > rect.height())))
            abort();
    });

    int steps = 0;
    qint64 blocks = kBudgetedBlocks; // the largest grid announced so far, at least the budgeted one
    qint64 clockSpent = 0; // ms times blocks
    while (!script.done() && ++steps < 64) {
        switch (script.byte() % 4) {
        case 0: {
            const quint32 version = script.byte() % 8;
            const QByteArray buffer = screenInfo(script);
            const quint16 total = script.pick(kTotals);
            blocks = qMax<qint64>(blocks, total);
            std::vector<VideoDataBlock> list(script.byte() % 6);
            for (VideoDataBlock &entry : list)
                entry = { blockIndex(script), quint32(script.byte() % 8), quint8(script.byte() % 4), {} };
            room.deliverTo(kViewer, desc(version, buffer, total, list));
            break;
        }
        case 1: {
            const quint32 screenVersion = script.byte() % 8;
            const QByteArray buffer = screenInfo(script);
            const quint16 index = blockIndex(script);
            const quint32 blockVersion = script.byte() % 8;
            const QList<QByteArray> pieces = cutSharePieces(tiles().at(script.byte() % tiles().size()));
            // All pieces in order, or a single one with a count of the script's choosing.
            const quint8 only = script.byte();
            if (only < 0x80) {
                for (int k = 0; k < pieces.size(); ++k)
                    room.deliverTo(kViewer,
                        piece(screenVersion, buffer, 0, index, blockVersion, quint8(pieces.size()), quint8(k),
                            pieces[k]));
            } else {
                const quint8 count = script.byte();
                room.deliverTo(kViewer,
                    piece(
                        screenVersion, buffer, 0, index, blockVersion, count, only & 0x7f, pieces.value(only & 0x7f)));
            }
            break;
        }
        case 2:
            room.deliverTo(kViewer, control(script.byte() % 4));
            break;
        default: {
            const qint64 budget = qMax(kClockBudgetMs * kBudgetedBlocks, kLeastClockMs * blocks);
            const qint64 left = qMax<qint64>(0, budget - clockSpent);
            const int step = int(qMin<qint64>((script.byte() % 40) * 50, left / blocks));
            clockSpent += step * blocks;
            clock.advance(step);
            break;
        }
        }
        room.flush();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every description writes log lines; writing them would be most of the run.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // Never destroyed: Qt's exit routines would run after libFuzzer's.
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Script script(data, size);
    play(script);
    return 0;
}
