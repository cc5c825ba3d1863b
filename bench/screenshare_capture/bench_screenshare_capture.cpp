// Speed of the X11 screen back ends against a Qt grab of a 1080p screen.
// Every slot is timed on a changing screen: before each frame the whole
// screen is drawn over in a new colour (not counted), so the damage-tracking
// slot has a new frame each time. The composited slot, the default under X,
// comes first; then the damage-tracking slot, the MIT-SHM slot, the MIT-SHM
// read alone, and an unchanged screen through the damage-tracking slot and
// through a Qt grab and tile compare. The methods take turns in rounds; each
// line gives the time per frame and the min and median of the per-round
// ratio to the Qt grab.
#include "screenshare/capture/DWMScreenCapture.h"
#include "screenshare/capture/DXGICapture.h"
#include "screenshare/picture/ScreenShareTiles.h"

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
#include <cstdlib>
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
    std::function<void()> before; // not counted
    std::function<void()> frame;
    std::vector<double> ratios;
    std::vector<double> ms;
};

// Milliseconds a frame; what comes before each frame is not counted.
double timeFrames(const std::function<void()> &before, const std::function<void()> &frame)
{
    qint64 ns = 0;
    for (int i = 0; i < kFramesPerRound; ++i) {
        if (before)
            before();
        QElapsedTimer timer;
        timer.start();
        frame();
        ns += timer.nsecsElapsed();
    }
    return double(ns) / 1e6 / kFramesPerRound;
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
    QImage sink;
    QImage composed;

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

    // The whole screen in a new colour, children included, finished by the
    // server before the frame is taken.
    xcb_connection_t *c = display.connection();
    const xcb_gcontext_t gc = xcb_generate_id(c);
    const quint32 mode = XCB_SUBWINDOW_MODE_INCLUDE_INFERIORS;
    xcb_create_gc(c, gc, display.root(), XCB_GC_SUBWINDOW_MODE, &mode);
    quint32 colour = 0;
    const auto changeScreen = [&] {
        colour = (colour + 0x0a1f33) & 0xffffff;
        xcb_change_gc(c, gc, XCB_GC_FOREGROUND, &colour);
        const xcb_rectangle_t all { 0, 0, quint16(full.width()), quint16(full.height()) };
        xcb_poly_fill_rectangle(c, display.root(), gc, 1, &all);
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    };
    // The composited slot's layers: every visible window at its own place.
    const auto windowLayers = [&] {
        QVector<ComposedLayer> layers;
        for (const DesktopWindow &w : desktop.topLevels(1000)) {
            if (!w.visible || w.iconic || w.desktop)
                continue;
            ComposedLayer layer;
            layer.window = w;
            layer.live = true;
            layer.dest = w.rect;
            layers.append(layer);
        }
        return layers;
    };

    std::vector<Method> methods;
    methods.push_back({ "Qt grabWindow(0)", changeScreen, [&] { sink = screen->grabWindow(0).toImage(); }, {}, {} });
    if (desktop.isRedirected()) {
        std::printf("composited slot: %d windows\n", int(windowLayers().size()));
        // The windows are listed every frame, as the slot's worker does.
        methods.push_back({ "composited slot (default), ten windows", changeScreen,
            [&] {
                composeLayers(desktop, windowLayers(), full, composed);
                sink = composed;
            },
            {}, {} });
    }
    if (dxgiReady) {
        methods.push_back(
            { "damage-tracking slot (DAMAGE + MIT-SHM)", changeScreen, [&] { dxgi.GetImage(sink); }, {}, {} });
    }
    methods.push_back({ "MIT-SHM slot", changeScreen,
        [&] {
            if (shm.read(display.root(), full))
                sink = shm.toImage();
        },
        {}, {} });
    methods.push_back({ "MIT-SHM read alone", changeScreen, [&] { shm.read(display.root(), full); }, {}, {} });
    if (dxgiReady) {
        dxgi.GetImage(sink); // the first frame is always new
        // What the other methods changed is taken first, not counted.
        methods.push_back({ "unchanged screen, damage-tracking slot", [&] { dxgi.GetImage(sink); },
            [&] { dxgi.GetImage(sink); }, {}, {} });
    }
    methods.push_back({ "unchanged screen, Qt grab + tile compare", nullptr,
        [&] {
            const QImage current = screen->grabWindow(0).toImage();
            changedShareTiles(previous, current, grid);
        },
        {}, {} });

    for (int round = 0; round < kRounds; ++round) {
        double qt = 0;
        for (Method &m : methods) {
            const double ms = timeFrames(m.before, m.frame);
            if (&m == &methods.front())
                qt = ms;
            m.ms.push_back(ms);
            m.ratios.push_back(ms / qt);
        }
    }
    xcb_free_gc(c, gc);
    std::printf("%d rounds of %d frames, %dx%d\n", kRounds, kFramesPerRound, full.width(), full.height());
    for (const Method &m : methods) {
        std::printf("%-44s %7.2f ms a frame, ratio to the Qt grab min %.3f median %.3f\n", m.name, median(m.ms),
            *std::min_element(m.ratios.begin(), m.ratios.end()), median(m.ratios));
    }
    return 0;
}
