// Speed of the screen-share sender on synthetic 1920 x 1080 frames: the tile
// comparison against a memcmp of the same frames (identical frames, one
// pixel per tile, a partial repaint of 1 % and 10 % of the tiles, frames that
// differ only in bits QImage::pixel does not read, and other pixel formats),
// a QImage::pixel walk for reference, per-tile encoding, and one sender
// cycle with 5 % of the tiles changed. The methods run interleaved in rounds
// in one process; a comparison's round is the fastest of a few calls, each
// timed apart, and it prints min and median of its per-round ratio to a
// whole-frame memcmp of equal frames of its format, timed in the same round.
#include "BenchRounds.h"

#include "screenshare/capture/ScreenShareCapture.h"
#include "screenshare/picture/ScreenShareTiles.h"

#include "LoopbackClassroom.h"
#include "ScreenShareTestSupport.h"

#include <QApplication>
#include <QLinearGradient>
#include <QLoggingCategory>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>

namespace {

const QSize kFrame(1920, 1080);
const int kQuality = -1; // Qt's default for each format, as ScreenShareCaptureParams has it
constexpr int kRounds = 15;
constexpr int kRepeats = 4; // calls a round, each timed apart; the round counts the fastest

volatile int g_sink = 0;

// Something like a desktop: a gradient, windows, text.
QImage desktopFrame()
{
    QImage image(kFrame, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, kFrame.height());
    sky.setColorAt(0, QColor(40, 80, 140));
    sky.setColorAt(1, QColor(200, 120, 60));
    p.fillRect(image.rect(), sky);
    for (int i = 0; i < 6; ++i) {
        const QRect window(80 + i * 270, 60 + i * 130, 640, 420);
        p.fillRect(window, QColor(245, 245, 245));
        p.fillRect(window.x(), window.y(), window.width(), 28, QColor(60, 60, 70));
        p.setPen(Qt::black);
        for (int line = 0; line < 14; ++line)
            p.drawText(window.x() + 12, window.y() + 52 + line * 26,
                QStringLiteral("Line %1 of window %2: the quick brown fox jumps over the lazy dog").arg(line).arg(i));
    }
    return image;
}

// A copy with its own bytes, one pixel changed in every tile at the given corner.
QImage changedAt(const QImage &frame, int tileSide, bool last)
{
    QImage copy = frame.copy();
    const ShareTileGrid grid = shareTileGrid(frame.size(), QSize(tileSide, tileSide));
    for (int i = 0; i < grid.count(); ++i) {
        const QRect r = grid.blockRect(frame.size(), i);
        const QPoint p = last ? r.bottomRight() : r.topLeft();
        copy.setPixel(p, copy.pixel(p) ^ 0x00010203u);
    }
    return copy;
}

// A copy in which every step-th tile is painted over.
QImage repainted(const QImage &frame, int tileSide, int step)
{
    QImage copy = frame.copy();
    const ShareTileGrid grid = shareTileGrid(frame.size(), QSize(tileSide, tileSide));
    QPainter p(&copy);
    for (int i = 0; i < grid.count(); i += step)
        p.fillRect(grid.blockRect(frame.size(), i), QColor(i % 255, 90, 160));
    return copy;
}

// A copy whose every pixel differs from the frame in bits QImage::pixel does not read.
QImage unusedBitsSet(const QImage &frame)
{
    QImage copy = frame.copy();
    for (int y = 0; y < copy.height(); ++y) {
        uchar *line = copy.scanLine(y);
        for (int x = 0; x < copy.width(); ++x) {
            switch (copy.format()) {
            case QImage::Format_RGB32:
                reinterpret_cast<quint32 *>(line)[x] ^= 0xff000000u;
                break;
            case QImage::Format_RGB555:
                reinterpret_cast<quint16 *>(line)[x] ^= 0x8000u;
                break;
            case QImage::Format_RGB444:
                reinterpret_cast<quint16 *>(line)[x] ^= 0xf000u;
                break;
            default:
                return copy;
            }
        }
    }
    return copy;
}

// The fastest of kRepeats calls, each timed on its own: one slow call (a
// neighbour's burst) does not hide in a sum.
qint64 bestOfRepeats(const std::function<void()> &call)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int i = 0; i < kRepeats; ++i)
        best = std::min(best, BenchRounds::timeIt(call));
    return best;
}

qint64 timeCompare(const QImage &previous, const QImage &current, const ShareTileGrid &grid)
{
    return bestOfRepeats([&] { g_sink = g_sink + int(changedShareTiles(previous, current, grid).size()); });
}

qint64 timeMemcmp(const QImage &previous, const QImage &current)
{
    return bestOfRepeats([&] {
        g_sink = g_sink + std::memcmp(previous.constBits(), current.constBits(), size_t(previous.sizeInBytes()));
    });
}

qint64 timePixelWalk(const QImage &previous, const QImage &current)
{
    return bestOfRepeats([&] {
        int differing = 0;
        for (int y = 0; y < previous.height(); ++y) {
            for (int x = 0; x < previous.width(); ++x)
                differing += previous.pixel(x, y) != current.pixel(x, y);
        }
        g_sink = g_sink + differing;
    });
}

struct Comparison {
    int method = 0;
    int baseline = 0;
};

// Adds a comparison of the two frames and the memcmp of the same frames, timed in the same round.
Comparison addComparison(
    BenchRounds &rounds, const QString &name, const QImage &previous, const QImage &current, int tileSide)
{
    const ShareTileGrid grid = shareTileGrid(previous.size(), QSize(tileSide, tileSide));
    // The baseline reads the whole of the previous frame and of an equal copy.
    const QImage equal = previous.copy();
    Comparison c;
    c.method = rounds.add(name, [previous, current, grid] { return timeCompare(previous, current, grid); });
    c.baseline
        = rounds.add(QStringLiteral("memcmp for ") + name, [previous, equal] { return timeMemcmp(previous, equal); });
    return c;
}

// One capture of a frame in which every twentieth 64 px tile changed.
class SenderCycle
{
public:
    SenderCycle() : m_a(desktopFrame()), m_b(repainted(m_a, 64, 20))
    {
        m_room.setRecording(false);
        m_room.makeCurrent();
        m_room.setJoiningUser(2);
        m_clock.setBeforeFire([this] { m_room.flush(); });
        m_source.screen->frame = m_a;
        ScreenShareCaptureParams params;
        params.captureRect = QRect(QPoint(0, 0), kFrame);
        params.tileSize = QSize(64, 64);
        params.cid = 1;
        params.uid = 2;
        params.fileFormat = QStringLiteral("PNG");
        params.quality = kQuality;
        params.maxImageSize = kFrame;
        m_sender = std::make_unique<ScreenShareCapture>(params);
        m_sender->start();
        m_clock.fireNext(); // the first grid
        m_clock.fireNext(); // its acknowledgements
    }

    qint64 run()
    {
        m_flip = !m_flip;
        m_source.screen->frame = m_flip ? m_b : m_a;
        const qint64 ns = BenchRounds::timeIt([this] { m_clock.fireNext(); }); // capture, compare, encode, send
        m_clock.fireNext(); // acknowledged: back to watching
        return ns;
    }

private:
    QImage m_a;
    QImage m_b;
    LoopbackClassroom m_room { 1, 1 };
    ScreenShareTest::ManualClock m_clock;
    ScreenShareTest::FakeSourceScope m_source;
    std::unique_ptr<ScreenShareCapture> m_sender;
    bool m_flip = false;
};

qint64 timeEncode(const std::vector<QImage> &tiles, const char *format)
{
    return BenchRounds::timeIt([&] {
        for (const QImage &tile : tiles)
            g_sink = g_sink + encodeShareTile(tile, QString::fromLatin1(format), kQuality).bytes.size();
    });
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.info=false")); // one line per sender cycle otherwise

    const QImage frame = desktopFrame();
    BenchRounds rounds;
    QVector<Comparison> goals;
    QVector<Comparison> others;
    for (int side : { 64, 256 }) {
        const QString tiles = QStringLiteral(" %1 px").arg(side);
        goals << addComparison(rounds, QStringLiteral("identical") + tiles, frame, frame.copy(), side)
              << addComparison(
                     rounds, QStringLiteral("last pixel per tile") + tiles, frame, changedAt(frame, side, true), side)
              << addComparison(
                     rounds, QStringLiteral("first pixel per tile") + tiles, frame, changedAt(frame, side, false), side)
              << addComparison(rounds, QStringLiteral("repaint of 1 % of tiles") + tiles, frame,
                     repainted(frame, side, 100), side)
              << addComparison(rounds, QStringLiteral("repaint of 10 % of tiles") + tiles, frame,
                     repainted(frame, side, 10), side);
    }
    for (QImage::Format format : { QImage::Format_RGB32, QImage::Format_RGB555, QImage::Format_RGB444 }) {
        const QImage converted = frame.convertToFormat(format);
        goals << addComparison(
            rounds, QStringLiteral("unused bits, format %1").arg(int(format)), converted, unusedBitsSet(converted), 64);
    }
    // Formats whose QImage::pixel reads each bit once: the goal holds; the others confirm through QImage::pixel.
    for (QImage::Format format : { QImage::Format_ARGB32, QImage::Format_RGBX8888, QImage::Format_RGBA8888,
             QImage::Format_RGB888, QImage::Format_BGR888, QImage::Format_RGB16, QImage::Format_RGB666,
             QImage::Format_Grayscale8, QImage::Format_Alpha8 }) {
        const QImage converted = frame.convertToFormat(format);
        goals << addComparison(
            rounds, QStringLiteral("identical, format %1").arg(int(format)), converted, converted.copy(), 64);
    }
    for (QImage::Format format : { QImage::Format_ARGB32_Premultiplied, QImage::Format_Indexed8, QImage::Format_RGB30,
             QImage::Format_RGBA64, QImage::Format_Grayscale16 }) {
        const QImage converted = frame.convertToFormat(format);
        others << addComparison(
            rounds, QStringLiteral("identical, format %1").arg(int(format)), converted, converted.copy(), 64);
        const QImage changed = changedAt(frame, 64, true).convertToFormat(format, converted.colorTable());
        others << addComparison(
            rounds, QStringLiteral("last pixel per tile, format %1").arg(int(format)), converted, changed, 64);
    }
    const QImage walkCopy = frame.copy();
    const int walk
        = rounds.add(QStringLiteral("pixel walk, identical"), [&] { return timePixelWalk(frame, walkCopy); });
    const int walkBaseline
        = rounds.add(QStringLiteral("memcmp for pixel walk"), [&] { return timeMemcmp(frame, walkCopy); });

    std::vector<QImage> tiles64;
    std::vector<QImage> tiles256;
    for (int side : { 64, 256 }) {
        const ShareTileGrid grid = shareTileGrid(frame.size(), QSize(side, side));
        for (int i = 0; i < grid.count(); i += 7) // a spread of the frame's tiles
            (side == 64 ? tiles64 : tiles256).push_back(frame.copy(grid.blockRect(frame.size(), i)));
    }
    rounds.add(QStringLiteral("encode PNG, 64 px tiles (x%1)").arg(tiles64.size()),
        [&] { return timeEncode(tiles64, "PNG"); });
    rounds.add(QStringLiteral("encode PNG, 256 px tiles (x%1)").arg(tiles256.size()),
        [&] { return timeEncode(tiles256, "PNG"); });
    rounds.add(QStringLiteral("encode JPEG, 64 px tiles (x%1)").arg(tiles64.size()),
        [&] { return timeEncode(tiles64, "JPG"); });
    rounds.add(QStringLiteral("encode JPEG, 256 px tiles (x%1)").arg(tiles256.size()),
        [&] { return timeEncode(tiles256, "JPG"); });
    SenderCycle cycle;
    rounds.add(QStringLiteral("sender cycle, 5 % of 64 px tiles"), [&] { return cycle.run(); });

    rounds.run(kRounds);
    std::printf("Times of one round (%d calls of each comparison):\n", kRepeats);
    rounds.printTimes();
    std::printf("\nComparison / memcmp of the same frames, goal <= 2:\n");
    for (const Comparison &c : goals)
        rounds.printRatio(c.method, c.baseline);
    std::printf("\nComparison / memcmp, formats confirmed through QImage::pixel (no goal):\n");
    for (const Comparison &c : others)
        rounds.printRatio(c.method, c.baseline);
    rounds.printRatio(walk, walkBaseline);
    return 0;
}
