#pragma once

#include "WinTypes.h"

#include <QImage>
#include <QRect>
#include <QVector>

#include <xcb/xcb.h>

#include <memory>

class ShmImage;
class XcbDisplay;

// One top-level window (a child of the root: a frame under a window manager).
struct DesktopWindow {
    HWND window = 0;
    QRect rect; // outer rectangle including the border, device pixels
    int border = 0;
    bool visible = false; // viewable
    bool iconic = false; // WM_STATE Iconic or _NET_WM_STATE_HIDDEN
    bool cloaked = false; // on another virtual desktop (_NET_WM_DESKTOP)
    bool desktop = false; // _NET_WM_WINDOW_TYPE_DESKTOP
};

// The top-level windows and their pictures, read through Composite: the
// connection redirects the top-levels automatically while it lives.
class DesktopWindows
{
public:
    explicit DesktopWindows(XcbDisplay &display);
    ~DesktopWindows();

    bool isRedirected() const { return m_redirected; }
    // At most max top-levels from the top of the stacking order, listed
    // bottom first.
    QVector<DesktopWindow> topLevels(int max);
    // The top-level (child of the root) that holds the window; the window
    // itself when it is one, 0 when it is gone.
    HWND topLevelOf(HWND window);
    // The window's content, device pixels; null when it cannot be read.
    QImage windowPicture(const DesktopWindow &window);
    // The same without a copy: the pixels stay valid until the next read.
    const ShmImage *readWindow(const DesktopWindow &window);
    // The desktop background: _XROOTPMAP_ID's pixmap, null without one.
    QImage rootBackground(const QSize &size);
    // The area (window coordinates) of the window's own content, also where
    // it is covered; null when not redirected or gone.
    QImage windowContent(HWND window, const QRect &area);
    // The area as the screen shows it (what covers the window included);
    // null when the window is gone or the area leaves the screen.
    QImage printWindow(HWND window, const QRect &area);

private:
    QImage readDrawable(xcb_drawable_t drawable, const QSize &size);
    QImage readDrawable(xcb_drawable_t drawable, const QRect &area);
    const ShmImage *readPixels(xcb_drawable_t drawable, const QRect &area);

    XcbDisplay &m_display;
    bool m_redirected = false;
    std::unique_ptr<ShmImage> m_image;
};

// The root's children, top of the stacking order first (EnumWindows).
QVector<HWND> enumWindows(XcbDisplay &display);
// Whether the window exists (IsWindow).
bool isWindow(XcbDisplay &display, HWND window);
// The facts of a child of the root; false when it is gone.
bool getWindowInfo(XcbDisplay &display, HWND window, WINDOWINFO *info);
// The process that owns the window (_NET_WM_PID of its client); 0 when it
// does not say. X has no creating thread.
quint32 getWindowThreadProcessId(XcbDisplay &display, HWND window);
// The window's outer rectangle on the root (GetWindowRect); null when gone.
QRect getWindowRect(XcbDisplay &display, HWND window);

// The pointer's picture through XFIXES, ARGB premultiplied; null without it.
QImage systemCursorImage(XcbDisplay &display);
