#pragma once

#include "kivwidgets_global.h"

#include "screenshare/capture/CaptureGeometry.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QVector>

#include <functional>

class QWidget;
class RemoteInputPacket;

// The monitors a receiver class saw when its newest receiver was built.
struct KIVWIDGETS_AUTOTEST_EXPORT RemoteInputMonitors {
    QVector<MonitorInfo> monitors;
    int primary = 0;

    // Enumerates the display's monitors again, logging each.
    void refresh();
};

// A point of the widget in device pixels of the monitor it is on, when Qt
// works in logical pixels: single-precision maths, each product truncated.
KIVWIDGETS_AUTOTEST_EXPORT QPoint remoteInputMonitorPoint(
    const QPoint &p, const QPoint &widgetOrigin, const QRect &monitorRect, float scale);
// A native point as absolute mouse coordinates, 0 to 65535 over the primary screen.
KIVWIDGETS_AUTOTEST_EXPORT QPoint remoteInputNormalized(const QPoint &native, const QSize &primary);

// Replays the packets of one viewer as system input through the installed
// ScreenShareInputInjector: maps points of the shared picture onto the
// desktop, repairs doubled presses and releases and presses keys whose
// press was lost. Shared by the screen-share and mirror receivers.
class KIVWIDGETS_AUTOTEST_EXPORT RemoteInputReplay
{
public:
    RemoteInputReplay(QWidget *widget, const RemoteInputMonitors &monitors);

    void setThresholdSize(const QSize &size) { m_thresholdSize = size; }
    // keyReplayed runs after each replayed key event.
    void replay(const RemoteInputPacket &packet, const std::function<void(int)> &keyReplayed);

    // Most keys held down at once that a release is remembered for.
    static constexpr int kMaxHeldKeys = 32;
    // How far the extra press on Windows 11 moves up first.
    static constexpr int kPressNudge = 5;

private:
    int GetMonitorIndexByPoint(const QPoint &p) const;
    QPoint coordinateTransform(const QPoint &p) const;
    QSize primarySize() const;
    void inject(const QPoint &native, quint32 flags) const;
    void processMouseEvent(int type, const QPoint &pos, int button);
    void processKeyEvent(int type, int key, const std::function<void(int)> &keyReplayed);
    void processMouseWheelEvent(const QPoint &pos, const QPoint &pixelDelta, const QPoint &angleDelta);
    void insertLastKeyQueues(int key);
    bool isInLastKeyQueues(int key) const;

    int m_lastButton = -1;
    int m_lastType = -1;
    QVector<int> m_heldKeys;
    QPointer<QWidget> m_widget;
    QSize m_thresholdSize { 0, 0 };
    const RemoteInputMonitors &m_monitors;
};
