#include "XTestInput.h"

#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <cstdlib>

XTestInput::XTestInput()
{
    xcb_connection_t *c = m_display.connection();
    if (!c)
        return;
    const xcb_query_extension_reply_t *ext = xcb_get_extension_data(c, &xcb_test_id);
    if (!ext || !ext->present)
        return;
    xcb_test_get_version_reply_t *version = xcb_test_get_version_reply(
        c, xcb_test_get_version(c, XCB_TEST_MAJOR_VERSION, XCB_TEST_MINOR_VERSION), nullptr);
    if (!version)
        return;
    std::free(version);
    m_symbols = xcb_key_symbols_alloc(c);
    m_xtest = m_symbols != nullptr;
}

XTestInput::~XTestInput()
{
    if (m_symbols)
        xcb_key_symbols_free(m_symbols);
}

void XTestInput::fake(quint8 type, quint8 detail, qint16 x, qint16 y)
{
    if (!m_xtest)
        return;
    xcb_connection_t *c = m_display.connection();
    // A checked request, so the input has reached the server when this returns.
    xcb_generic_error_t *error = xcb_request_check(
        c, xcb_test_fake_input_checked(c, type, detail, XCB_CURRENT_TIME, m_display.root(), x, y, 0));
    std::free(error);
}

void XTestInput::motion(const QPoint &root)
{
    fake(XCB_MOTION_NOTIFY, 0, qint16(qBound(-32768, root.x(), 32767)), qint16(qBound(-32768, root.y(), 32767)));
}

void XTestInput::button(quint8 button, bool press)
{
    fake(press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, button);
}

XTestInput::KeyCode XTestInput::keyCodeOf(quint32 keysym) const
{
    KeyCode result;
    if (!m_xtest || keysym == 0)
        return result;
    xcb_keycode_t *codes = xcb_key_symbols_get_keycode(m_symbols, keysym);
    if (!codes)
        return result;
    const xcb_keycode_t code = codes[0];
    std::free(codes);
    if (code == XCB_NO_SYMBOL)
        return result;
    result.code = code;
    result.shifted = xcb_key_symbols_get_keysym(m_symbols, code, 0) != keysym
        && xcb_key_symbols_get_keysym(m_symbols, code, 1) == keysym;
    return result;
}

void XTestInput::key(quint8 code, bool press)
{
    if (code != 0)
        fake(press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code);
}
