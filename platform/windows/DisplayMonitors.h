#pragma once

#include "WinTypes.h"

#include <QPoint>
#include <QRect>
#include <QVector>

// One monitor as the display reports it. With Qt::AA_EnableHighDpiScaling
// the rectangle is in device pixels and both resolutions agree (scale 1);
// without, it is Qt's geometry and the desktop resolution is in device pixels.
struct DisplayMonitor {
    HMONITOR handle = nullptr;
    HDC dc = 0;
    QRect rect;
    bool primary = false;
    int horzres = 0;
    int vertres = 0;
    int desktopHorzres = 0;
    int desktopVertres = 0;
    double scale = 1.0; // device pixels per pixel of rect
};

QVector<DisplayMonitor> enumDisplayMonitors();
// The monitor at the point, else the primary one; null without screens.
HMONITOR monitorFromPoint(const QPoint &point);
// Logs the monitor as the enumeration callback reports it.
void logDisplayMonitor(const DisplayMonitor &monitor);
