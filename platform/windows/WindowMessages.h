#pragma once

#include "WinTypes.h"

#include <QByteArray>

class XcbDisplay;

// Window messages (PostMessage) on X: a ClientMessage of format 32 and the
// private type "_KIV_WINDOW_MESSAGE" carrying the message and its lParam.
// Qt hands it to the receiving widget's nativeEvent as "xcb_generic_event_t".
constexpr quint32 kWmUser = 0x400;

// Queues the message for the window; false when the display refuses.
bool postMessage(XcbDisplay &display, HWND window, quint32 message, quint32 lParam);
// The message of a native event; false for any other event.
bool readWindowMessage(const QByteArray &eventType, void *event, quint32 *message, quint32 *lParam);
