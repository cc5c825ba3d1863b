#pragma once

#include <QRect>
#include <QtGlobal>

class QScreen;

// Handles as the capture code names them: a window is its X window id, a
// monitor the QScreen that shows it.
using HWND = quintptr;
using HMONITOR = QScreen *;
// A display device context: the X root window the monitor belongs to.
using HDC = quint32;

// GetWindowInfo's facts of a top-level window as X gives them.
struct WINDOWINFO {
    QRect rcWindow; // the top-level (a frame under a window manager), device pixels
    QRect rcClient; // the application's window inside it
    // The frame's parts around the client (_NET_FRAME_EXTENTS); 0 without a frame.
    int leftBorder = 0;
    int rightBorder = 0;
    int bottomBorder = 0;
    quint32 dwExStyle = 0; // kWsExLayered, kWsExNoActivate
    bool visible = false; // viewable
};

// A tooltip or notification counts as layered, a window that declines the
// input focus (WM_HINTS input false) as not activating.
constexpr quint32 kWsExLayered = 0x00080000;
constexpr quint32 kWsExNoActivate = 0x08000000;
