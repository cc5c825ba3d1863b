#include "ptrhook.h"

#include "WindowMessages.h"
#include "XcbDisplay.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <xcb/xinput.h>

#include <cstdlib>
#include <memory>

namespace {

const quint32 kWinUpdate = kWmUser + 102;
const quint32 kWinRelease = kWmUser + 103;

// Raw button events of every pointer, read on a connection of its own in the
// thread that started the hook.
class MouseHook : public QObject
{
public:
    bool start()
    {
        m_display = std::make_unique<XcbDisplay>();
        xcb_connection_t *c = m_display->connection();
        const xcb_query_extension_reply_t *input = c ? xcb_get_extension_data(c, &xcb_input_id) : nullptr;
        if (!input || !input->present)
            return false;
        xcb_input_xi_query_version_reply_t *version
            = xcb_input_xi_query_version_reply(c, xcb_input_xi_query_version(c, 2, 2), nullptr);
        const bool ok = version && version->major_version >= 2;
        free(version);
        if (!ok)
            return false;
        m_opcode = input->major_opcode;
        struct {
            xcb_input_event_mask_t head;
            quint32 mask;
        } mask;
        mask.head.deviceid = XCB_INPUT_DEVICE_ALL_MASTER;
        mask.head.mask_len = 1;
        mask.mask = XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE;
        xcb_input_xi_select_events(c, m_display->root(), 1, &mask.head);
        xcb_flush(c);
        m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { readEvents(); });
        return true;
    }

    HWND target = 0;

private:
    void readEvents()
    {
        xcb_connection_t *c = m_display->connection();
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7f) == XCB_GE_GENERIC) {
                const auto *ge = reinterpret_cast<const xcb_ge_generic_event_t *>(event);
                if (ge->extension == m_opcode
                    && (ge->event_type == XCB_INPUT_RAW_BUTTON_PRESS || ge->event_type == XCB_INPUT_RAW_BUTTON_RELEASE)
                    && reinterpret_cast<const xcb_input_raw_button_press_event_t *>(event)->detail == 1)
                    leftButton(ge->event_type == XCB_INPUT_RAW_BUTTON_PRESS);
            }
            free(event);
        }
    }

    void leftButton(bool pressed)
    {
        if (!pressed) {
            postMessage(*m_display, target, kWinRelease, 0);
            return;
        }
        xcb_connection_t *c = m_display->connection();
        xcb_query_pointer_reply_t *pointer
            = xcb_query_pointer_reply(c, xcb_query_pointer(c, m_display->root()), nullptr);
        const xcb_window_t topLevel = pointer ? pointer->child : XCB_NONE;
        free(pointer);
        if (topLevel != XCB_NONE)
            postMessage(*m_display, target, kWinUpdate, topLevel);
    }

    std::unique_ptr<XcbDisplay> m_display;
    std::unique_ptr<QSocketNotifier> m_notifier;
    quint8 m_opcode = 0;
};

QPointer<MouseHook> &hook()
{
    static QPointer<MouseHook> instance;
    return instance;
}

} // namespace

bool registered()
{
    return hook() != nullptr;
}

bool setHwnd(HWND window)
{
    if (!hook())
        return false;
    hook()->target = window;
    return true;
}

bool starthook(HWND window)
{
    if (hook())
        return setHwnd(window);
    if (!XcbDisplay::sessionIsX11())
        return false;
    auto *started = new MouseHook;
    if (!started->start()) {
        delete started;
        return false;
    }
    // Lives as long as the application, as a system hook does.
    started->setParent(QCoreApplication::instance());
    started->target = window;
    hook() = started;
    return true;
}
