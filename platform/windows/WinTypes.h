#pragma once

#include <QtGlobal>

class QScreen;

// Handles as the capture code names them: a window is its X window id, a
// monitor the QScreen that shows it.
using HWND = quintptr;
using HMONITOR = QScreen *;
// A display device context: the X root window the monitor belongs to.
using HDC = quint32;
