#pragma once

#include "kivwidgets_global.h"

#include "CaptureGeometry.h"
#include "DesktopWindows.h"
#include "WinTypes.h"

#include <QImage>
#include <QObject>
#include <QRect>
#include <QVector>

#include <atomic>
#include <memory>
#include <vector>

class QThread;
class XcbDisplay;

Q_DECLARE_METATYPE(std::vector<HWND>)

// One layer of a composed desktop: a picture, or a window read from the
// server while the frame is composed; drawn over its destination.
struct ComposedLayer {
    QImage picture;
    DesktopWindow window;
    bool live = false; // the window is read, the picture unused
    QRect dest;
};

// The rectangle of the render area with the layers drawn bottom first, black
// where none draws, into the picture: kept when it has the size and nobody
// else holds it. A window at its own size is copied straight out of its
// read. The picture is null when it cannot be made.
KIVWIDGETS_AUTOTEST_EXPORT void composeLayers(
    DesktopWindows &desktop, const QVector<ComposedLayer> &layers, const QRect &rect, QImage &composed);

// Composes the desktop from the pictures of its top-level windows, bottom to
// top, leaving out the filter windows; one per process, on its own thread.
class KIVWIDGETS_AUTOTEST_EXPORT FrameWorker : public QObject
{
    Q_OBJECT
public:
    FrameWorker();
    ~FrameWorker() override;

    std::atomic<int> state { 1 }; // 0 run, 1 paused, 2 exit

signals:
    void frameReady(QImage frame);
    void exitWork();

public slots:
    void captureFrame();
    void updateCaptureRect(QRect rect);
    void updateFilterWindows(std::vector<HWND> filterWindows);
    void stopCapture();
    void discontinueCapture();
    void continueCapture();
    void exitCapture();
    void startCapture(QVector<MonitorInfo> monitorInfos, std::vector<HWND> filterWindows, HWND renderWnd,
        RENDER_REC_INFO renderRecInfo);

private:
    int getDesktopThumbnail(const QVector<DesktopWindow> &topLevels);
    void registerWindowThumbnail(const DesktopWindow &window);
    QRect windowDestRect(const DesktopWindow &window) const;
    bool windowIntersects(const DesktopWindow &window, const QRect &rect) const;
    void getFrameData(QImage &image, const QRect &rect);
    void clearAll();
    void idle(int ms);

    int m_monitorIndex = 0;
    QVector<DesktopWindow> m_windows;
    QRect m_captureRect { 0, 0, 0, 0 };
    QVector<HWND> m_registered;
    QVector<ComposedLayer> m_thumbnails;
    QImage m_composed; // reused once the last frame handed out is let go
    std::vector<HWND> m_filterWindows;
    RENDER_REC_INFO m_renderRecInfo;
    HWND m_renderWnd = 0;
    QVector<MonitorInfo> m_monitors;
    QRect m_wallpaperRect; // the whole desktop in the monitors' coordinates
    std::unique_ptr<XcbDisplay> m_display;
    std::unique_ptr<DesktopWindows> m_desktop;
};

// The DWM back end of one screen share: hands its rectangle and filter
// windows to the process's FrameWorker and keeps the latest frame.
class KIVWIDGETS_AUTOTEST_EXPORT DWMScreenCapture : public QObject
{
    Q_OBJECT
public:
    static constexpr unsigned long kQuitWaitMs = 3000;

    DWMScreenCapture();
    ~DWMScreenCapture() override;

    bool init(QVector<MonitorInfo> &monitors, std::vector<HWND> &filterWindows);
    void getFrame(QImage &picture);
    void continueCapture();
    void discontinueCapture();

    // The worker's thread while it runs (tests).
    static QThread *workerThread();

signals:
    void updateCaptureRect(QRect rect);
    void updateFilterWindows(std::vector<HWND> filterWindows);
    void startCapture(QVector<MonitorInfo> monitorInfos, std::vector<HWND> filterWindows, HWND renderWnd,
        RENDER_REC_INFO renderRecInfo);
    void stopCapture();
    void exitCapture();

public slots:
    void updateFrame(QImage frame);

private:
    RENDER_REC_INFO m_renderRecInfo;
    QImage m_frame;
    bool m_live = false;
};
