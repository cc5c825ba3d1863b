#include "WindowMessages.h"

#include "XcbDisplay.h"

#include <xcb/xcb.h>

#include <cstring>

namespace {

const char kMessageType[] = "_KIV_WINDOW_MESSAGE";

// The atom of the private type, interned once on a connection of its own.
xcb_atom_t messageAtom()
{
    static const xcb_atom_t atom = [] {
        XcbDisplay display;
        return display.atom(kMessageType);
    }();
    return atom;
}

} // namespace

bool postMessage(XcbDisplay &display, HWND window, quint32 message, quint32 lParam)
{
    xcb_connection_t *c = display.connection();
    if (!c || window == 0)
        return false;
    xcb_client_message_event_t event;
    memset(&event, 0, sizeof(event));
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window);
    event.type = display.atom(kMessageType);
    event.data.data32[0] = message;
    event.data.data32[1] = lParam;
    xcb_send_event(c, 0, xcb_window_t(window), XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    return xcb_flush(c) > 0;
}

bool readWindowMessage(const QByteArray &eventType, void *event, quint32 *message, quint32 *lParam)
{
    if (eventType != "xcb_generic_event_t" || !event)
        return false;
    const auto *generic = static_cast<const xcb_generic_event_t *>(event);
    if ((generic->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto *client = static_cast<const xcb_client_message_event_t *>(event);
    if (client->format != 32 || client->type == XCB_ATOM_NONE || client->type != messageAtom())
        return false;
    *message = client->data.data32[0];
    *lParam = client->data.data32[1];
    return true;
}
