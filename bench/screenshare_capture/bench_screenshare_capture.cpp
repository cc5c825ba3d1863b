// Speed of the X11 screen back ends against a Qt grab of a 1080p screen: the
// MIT-SHM read alone, with one copy into a kept QImage and into a new one per
// frame; an unchanged screen through the DXGI slot against a Qt grab and tile
// compare; a composed frame of ten windows. The methods take turns in rounds;
// each line gives the time per frame and the min and median of the per-round
// ratio to the Qt grab.
#include "screenshare/DXGICapture.h"
#include "screenshare/ScreenShareTiles.h"

#include "DesktopWindows.h"
#include "ShmImage.h"
#include "XcbDisplay.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

const int kRounds = 15;
const int kFramesPerRound = 8;

// A window of one colour with some text, so that the desktop is not flat.
class Panel : public QWidget
{
public:
    Panel(int i) : QWidget(nullptr, Qt::FramelessWindowHint), m_colour(QColor::fromHsv(i * 36, 120, 230))
    {
        setGeometry(40 + i * 150, 30 + i * 90, 640, 420);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), m_colour);
        for (int line = 0; line < 14; ++line)
            p.drawText(
                12, 24 + line * 26, QStringLiteral("Line %1: the quick brown fox jumps over the lazy dog").arg(line));
    }

private:
    QColor m_colour;
};

struct Method {
    const char *name;
    std::function<void()> frame;
    std::vector<double> ratios;
    std::vector<double> ms;
};

double timeFrames(const std::function<void()> &frame)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kFramesPerRound; ++i)
        frame();
    return double(timer.nsecsElapsed()) / 1e6 / kFramesPerRound;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.info=false"));
    if (!XcbDisplay::sessionIsX11()) {
        std::fprintf(stderr, "run under X (QT_QPA_PLATFORM=xcb)\n");
        return 1;
    }
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect full = screen->geometry();
    std::vector<std::unique_ptr<Panel>> panels;
    for (int i = 0; i < 10; ++i) {
        panels.push_back(std::make_unique<Panel>(i));
        panels.back()->show();
    }
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }

    XcbDisplay display;
    ShmImage shm(display, full.size());
    QImage kept(full.size(), QImage::Format_RGB32);
    QImage sink;

    DXGICaptureParams params;
    params.drawCursor = false;
    params.rect = full;
    params.monitor = screen;
    DXGICapture dxgi(params);
    const bool dxgiReady = dxgi.Init();
    QImage previous = screen->grabWindow(0).toImage();
    const ShareTileGrid grid = shareTileGrid(previous.size(), QSize(256, 256));

    XcbDisplay composeDisplay;
    DesktopWindows desktop(composeDisplay);

    std::vector<Method> methods;
    methods.push_back({ "Qt grabWindow(0)", [&] { sink = screen->grabWindow(0).toImage(); }, {}, {} });
    methods.push_back({ "MIT-SHM alone", [&] { shm.read(display.root(), full); }, {}, {} });
    methods.push_back({ "MIT-SHM, copy into a kept QImage",
        [&] {
            shm.read(display.root(), full);
            opaqueCopy(shm.bits(), full.width(), full.height(), shm.bytesPerLine(), kept);
        },
        {}, {} });
    methods.push_back({ "MIT-SHM, copy into a new QImage",
        [&] {
            shm.read(display.root(), full);
            sink = shm.toImage();
        },
        {}, {} });
    if (dxgiReady) {
        dxgi.GetImage(sink); // the first frame is always new
        methods.push_back({ "unchanged screen, DXGI slot", [&] { dxgi.GetImage(sink); }, {}, {} });
    }
    methods.push_back({ "unchanged screen, Qt grab + tile compare",
        [&] {
            const QImage current = screen->grabWindow(0).toImage();
            changedShareTiles(previous, current, grid);
        },
        {}, {} });
    if (desktop.isRedirected()) {
        methods.push_back({ "composed frame of ten windows (DWM slot)",
            [&] {
                QImage composed(full.size(), QImage::Format_RGB32);
                composed.fill(Qt::black);
                QPainter painter(&composed);
                for (const DesktopWindow &w : desktop.topLevels(1000)) {
                    if (w.visible && !w.iconic)
                        painter.drawImage(w.rect, desktop.windowPicture(w));
                }
            },
            {}, {} });
    }

    for (int round = 0; round < kRounds; ++round) {
        double qt = 0;
        for (Method &m : methods) {
            const double ms = timeFrames(m.frame);
            if (&m == &methods.front())
                qt = ms;
            m.ms.push_back(ms);
            m.ratios.push_back(ms / qt);
        }
    }
    std::printf("%d rounds of %d frames, %dx%d\n", kRounds, kFramesPerRound, full.width(), full.height());
    for (const Method &m : methods) {
        std::printf("%-44s %7.2f ms a frame, ratio to the Qt grab min %.3f median %.3f\n", m.name, median(m.ms),
            *std::min_element(m.ratios.begin(), m.ratios.end()), median(m.ratios));
    }
    return 0;
}
