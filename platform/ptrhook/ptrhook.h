#pragma once

#include "WinTypes.h"

// The global mouse hook. Once started it posts to the registered window:
// on a left press over a top-level, WM_USER + 102 with that window; on the
// left release, WM_USER + 103. (The pause and resume messages, WM_USER + 100
// and + 101, are not sent on X.)
bool registered(); // a window is registered: the hook runs
bool setHwnd(HWND window); // the messages go to this window from now on
bool starthook(HWND window); // starts the hook for the window; false without XInput2
