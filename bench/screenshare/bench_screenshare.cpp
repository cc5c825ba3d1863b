// Speed of the screen-share sender on synthetic 1920 x 1080 RGB32 frames:
// tile comparison against a whole-frame memcmp, per-tile encoding, and one
// sender cycle with 5 % of the tiles changed. Ends with one summary line per figure.
#include "screenshare/ScreenShareCapture.h"
#include "screenshare/ScreenShareTiles.h"

#include "LoopbackClassroom.h"
#include "ScreenShareTestSupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLinearGradient>
#include <QLoggingCategory>
#include <QPainter>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

const QSize kFrame(1920, 1080);
const int kQuality = -1; // Qt's default for each format, as ScreenShareCaptureParams has it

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

void compareAll(benchmark::State &state, const QImage &previous, const QImage &current, int tileSide)
{
    const ShareTileGrid grid = shareTileGrid(previous.size(), QSize(tileSide, tileSide));
    size_t differing = 0;
    for (auto _ : state) {
        const std::vector<quint16> changed = changedShareTiles(previous, current, grid);
        differing = changed.size();
        benchmark::DoNotOptimize(changed.data());
    }
    state.counters["differing"] = double(differing);
}

void BM_CompareIdentical(benchmark::State &state)
{
    const QImage a = desktopFrame();
    compareAll(state, a, a.copy(), int(state.range(0)));
}

void BM_CompareLastPixel(benchmark::State &state)
{
    const QImage a = desktopFrame();
    compareAll(state, a, changedAt(a, int(state.range(0)), true), int(state.range(0)));
}

void BM_CompareFirstPixel(benchmark::State &state)
{
    const QImage a = desktopFrame();
    compareAll(state, a, changedAt(a, int(state.range(0)), false), int(state.range(0)));
}

void BM_MemcmpFrame(benchmark::State &state)
{
    const QImage a = desktopFrame();
    const QImage b = a.copy();
    for (auto _ : state)
        benchmark::DoNotOptimize(std::memcmp(a.constBits(), b.constBits(), size_t(a.sizeInBytes())));
}

void encodeTiles(benchmark::State &state, const char *format)
{
    const QImage frame = desktopFrame();
    const int side = int(state.range(0));
    const ShareTileGrid grid = shareTileGrid(frame.size(), QSize(side, side));
    std::vector<QImage> tiles;
    for (int i = 0; i < grid.count(); i += 7) // a spread of the frame's tiles
        tiles.push_back(frame.copy(grid.blockRect(frame.size(), i)));
    qint64 bytes = 0;
    qint64 encoded = 0;
    size_t next = 0;
    for (auto _ : state) {
        const ShareTileEncoding e = encodeShareTile(tiles[next], QString::fromLatin1(format), kQuality);
        bytes += e.bytes.size();
        ++encoded;
        next = (next + 1) % tiles.size();
    }
    state.counters["bytes_per_tile"] = double(bytes) / double(qMax<qint64>(1, encoded));
}

void BM_EncodePng(benchmark::State &state)
{
    encodeTiles(state, "PNG");
}

void BM_EncodeJpeg(benchmark::State &state)
{
    encodeTiles(state, "JPG");
}

// One capture of a frame in which every twentieth 64 px tile changed.
void BM_SenderCycle5Percent(benchmark::State &state)
{
    LoopbackClassroom room(1, 1);
    room.setRecording(false);
    room.makeCurrent();
    room.setJoiningUser(2);
    ScreenShareTest::ManualClock clock;
    clock.setBeforeFire([&room] { room.flush(); });
    ScreenShareTest::FakeSourceScope source;
    const QImage a = desktopFrame();
    QImage b = a.copy();
    const ShareTileGrid grid = shareTileGrid(a.size(), QSize(64, 64));
    int changed = 0;
    for (int i = 0; i < grid.count(); i += 20, ++changed)
        QPainter(&b).fillRect(grid.blockRect(a.size(), i), QColor(i % 255, 90, 160));
    source.screen->frame = a;

    ScreenShareCaptureParams params;
    params.captureRect = QRect(QPoint(0, 0), kFrame);
    params.tileSize = QSize(64, 64);
    params.cid = 1;
    params.uid = 2;
    params.fileFormat = QStringLiteral("PNG");
    params.quality = kQuality;
    params.maxImageSize = kFrame;
    ScreenShareCapture sender(params);
    sender.start();
    clock.fireNext(); // the first grid
    clock.fireNext(); // its acknowledgements
    bool flip = false;
    for (auto _ : state) {
        state.PauseTiming();
        flip = !flip;
        source.screen->frame = flip ? b : a;
        state.ResumeTiming();
        clock.fireNext(); // capture, compare, encode and send the changed tiles
        state.PauseTiming();
        clock.fireNext(); // acknowledged: back to watching
        state.ResumeTiming();
    }
    state.counters["changed_tiles"] = changed;
    state.counters["tiles"] = grid.count();
}

BENCHMARK(BM_MemcmpFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CompareIdentical)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CompareLastPixel)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CompareFirstPixel)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodePng)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeJpeg)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SenderCycle5Percent)->Unit(benchmark::kMillisecond);

// Keeps every run's time (in its unit) and counters for the summary.
class Recorder : public benchmark::ConsoleReporter
{
public:
    struct Result {
        double time = 0;
        std::string unit;
        std::map<std::string, double> counters;
    };
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            Result r;
            r.time = run.GetAdjustedRealTime();
            r.unit = benchmark::GetTimeUnitString(run.time_unit);
            for (const auto &c : run.counters)
                r.counters[c.first] = c.second.value;
            results[run.benchmark_name()] = r;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, Result> results;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.info=false")); // one line per sender cycle otherwise
    benchmark::Initialize(&argc, argv);
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);

    const auto &r = recorder.results;
    const auto memcmpIt = r.find("BM_MemcmpFrame");
    const double memcmpUs = memcmpIt != r.end() ? memcmpIt->second.time : 0;
    std::printf("\nsummary memcmp of the whole frame: %.1f us\n", memcmpUs);
    for (const char *kind : {"Identical", "LastPixel", "FirstPixel"}) {
        for (int side : {64, 256}) {
            const auto it = r.find(std::string("BM_Compare") + kind + "/" + std::to_string(side));
            if (it == r.end())
                continue;
            const double ratio = memcmpUs > 0 ? it->second.time / memcmpUs : 0;
            std::printf("summary compare %-10s %3d px tiles: %8.1f us, comparison / memcmp = %.2f%s\n", kind, side,
                        it->second.time, ratio, ratio > 2.0 ? "  ABOVE 2x" : "");
        }
    }
    for (const char *format : {"Png", "Jpeg"}) {
        for (int side : {64, 256}) {
            const auto it = r.find(std::string("BM_Encode") + format + "/" + std::to_string(side));
            if (it != r.end())
                std::printf("summary encode %-4s %3d px tile: %8.1f us, %8.0f bytes\n", format, side, it->second.time,
                            it->second.counters.at("bytes_per_tile"));
        }
    }
    const auto cycle = r.find("BM_SenderCycle5Percent");
    if (cycle != r.end())
        std::printf("summary sender cycle, %.0f of %.0f tiles changed: %.2f %s\n", cycle->second.counters.at("changed_tiles"),
                    cycle->second.counters.at("tiles"), cycle->second.time, cycle->second.unit.c_str());
    benchmark::Shutdown();
    return 0;
}
