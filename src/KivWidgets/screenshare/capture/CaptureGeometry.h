#pragma once

#include "kivwidgets_global.h"

#include "WinTypes.h"

#include <QByteArray>
#include <QMetaType>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

// One monitor of the sharing machine.
struct KIVWIDGETS_AUTOTEST_EXPORT MonitorInfo {
    HMONITOR monitor = nullptr;
    HDC dc = 0;
    QRect rect; // device pixels, or Qt's geometry without high-DPI scaling
    QSize size; // left invalid
    float scale = 1.0f;
    bool primary = false;
};
Q_DECLARE_METATYPE(MonitorInfo)

// Geometry of the picture the DWM back end composes the desktop into.
struct KIVWIDGETS_AUTOTEST_EXPORT RENDER_REC_INFO {
    qint32 offsetX = 0;
    qint32 offsetY = 0;
    qint32 secondaryDx = 0;
    qint32 secondaryDy = 0;
    QRect primaryRect;
    float primaryScale = 1.0f;
    float minScale = 10.0f;
    qint32 maxRight = 0;
    qint32 minX = 0;
    qint32 minY = 0;
    qint32 maxBottom = 0;

    bool operator==(const RENDER_REC_INFO &o) const;
    bool operator!=(const RENDER_REC_INFO &o) const { return !(*this == o); }
};
Q_DECLARE_METATYPE(RENDER_REC_INFO)

// The decisions of screen capture, free of any system call.
namespace CaptureGeometry {

enum class Backend { GDI, DXGI, DWM };
KIVWIDGETS_AUTOTEST_EXPORT Backend chooseBackend(bool win81OrLater, bool normalModeFlag, bool dxgiAllowed);

struct MonitorSummary {
    int primaryIndex = 0;
    double primaryScale = 1.0;
    double minScale = 1.0;
};
// Primary (the last flagged one wins) and the smallest scale; defaults for none.
KIVWIDGETS_AUTOTEST_EXPORT MonitorSummary summarize(const QVector<MonitorInfo> &monitors);

// The monitor whose rectangle holds the point, else the primary one, else 0.
KIVWIDGETS_AUTOTEST_EXPORT int monitorIndexAt(const QVector<MonitorInfo> &monitors, const QPoint &point);

// A logical rectangle in device pixels relative to the monitor's top-left.
KIVWIDGETS_AUTOTEST_EXPORT QRect toMonitorPixels(const QRect &rect, const QRect &monitorRect, float scale);
KIVWIDGETS_AUTOTEST_EXPORT QPoint toMonitorPixels(const QPoint &point, const QRect &monitorRect, float scale);
// The same through the screen's ratio and origin, with high-DPI scaling.
KIVWIDGETS_AUTOTEST_EXPORT QRect toNativeRect(const QRect &rect, double ratio, const QPoint &origin);

// A device-pixel rectangle of the desktop in the monitors' own coordinates
// (their rectangles are logical without high-DPI scaling).
KIVWIDGETS_AUTOTEST_EXPORT QRect fromDevicePixels(const QVector<MonitorInfo> &monitors, const QRect &device);

// Whether the kept bitmap of the given size still serves nativeRect.
KIVWIDGETS_AUTOTEST_EXPORT bool keepsBitmap(bool monitorChanged, const QSize &bitmap, const QSize &nativeSize);

KIVWIDGETS_AUTOTEST_EXPORT RENDER_REC_INFO renderRecInfo(const QVector<MonitorInfo> &monitors);
KIVWIDGETS_AUTOTEST_EXPORT QSize renderSize(const RENDER_REC_INFO &info);
// A rectangle of the virtual desktop in render coordinates; monitorIndex gets
// the monitor of its top-left.
KIVWIDGETS_AUTOTEST_EXPORT QRect renderCaptureRect(
    const RENDER_REC_INFO &info, const QVector<MonitorInfo> &monitors, const QRect &rect, int *monitorIndex);
// Where a window of that rectangle goes in the render picture.
KIVWIDGETS_AUTOTEST_EXPORT QRect windowDestRect(const RENDER_REC_INFO &info, const QVector<MonitorInfo> &monitors,
    int captureMonitorIndex, const QRect &window, const QPoint &border, bool desktopLike);
KIVWIDGETS_AUTOTEST_EXPORT bool windowIntersects(const QRect &dest, const QRect &capture);
KIVWIDGETS_AUTOTEST_EXPORT QRect desktopDestRect(const RENDER_REC_INFO &info);
KIVWIDGETS_AUTOTEST_EXPORT bool insideRender(const QRect &rect, const QSize &render);
// The size getFrame hands out for a frame.
KIVWIDGETS_AUTOTEST_EXPORT QSize frameSize(const QSize &frame, float minScale);

// Copies the rectangle (device pixels of the output, 4 bytes a pixel) out of
// a duplicated output with rows of rowPitch bytes. What lies outside the
// output stays black; a rectangle wholly outside fails. A null width takes
// the whole output.
KIVWIDGETS_AUTOTEST_EXPORT bool copyOutputRect(
    const uchar *data, int rowPitch, const QSize &output, const QRect &rect, QByteArray &frame);

// Throttles a repeated failure: true for the first, then every 200th.
KIVWIDGETS_AUTOTEST_EXPORT bool logRepeatedFailure(int &counter);

} // namespace CaptureGeometry
