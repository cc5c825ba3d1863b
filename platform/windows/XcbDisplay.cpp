#include "XcbDisplay.h"

#include <QGuiApplication>

#include <xcb/composite.h>
#include <xcb/damage.h>
#include <xcb/shm.h>
#include <xcb/xfixes.h>

#include <cstdlib>

bool XcbDisplay::sessionIsX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

XcbDisplay::XcbDisplay()
{
    if (!sessionIsX11())
        return;
    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem) {
        xcb_disconnect(c);
        return;
    }
    m_connection = c;
    m_root = it.data->root;
    m_rootSize = QSize(it.data->width_in_pixels, it.data->height_in_pixels);

    // Each extension answers its version query before its first use.
    const xcb_query_extension_reply_t *shm = xcb_get_extension_data(c, &xcb_shm_id);
    if (shm && shm->present) {
        xcb_shm_query_version_reply_t *r = xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr);
        m_shm = r != nullptr;
        free(r);
    }
    const xcb_query_extension_reply_t *xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
    if (xfixes && xfixes->present) {
        xcb_xfixes_query_version_reply_t *r
            = xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 4, 0), nullptr);
        m_xfixes = r != nullptr;
        m_xfixesEventBase = xfixes->first_event;
        free(r);
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (damage && damage->present) {
        xcb_damage_query_version_reply_t *r
            = xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr);
        m_damage = r != nullptr;
        m_damageEventBase = damage->first_event;
        free(r);
    }
    const xcb_query_extension_reply_t *composite = xcb_get_extension_data(c, &xcb_composite_id);
    if (composite && composite->present) {
        xcb_composite_query_version_reply_t *r
            = xcb_composite_query_version_reply(c, xcb_composite_query_version(c, 0, 4), nullptr);
        if (r)
            m_composite = int(r->major_version) * 100 + int(r->minor_version);
        free(r);
    }
}

XcbDisplay::~XcbDisplay()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

QByteArray XcbDisplay::vendor() const
{
    if (!m_connection)
        return {};
    const xcb_setup_t *setup = xcb_get_setup(m_connection);
    return QByteArray(xcb_setup_vendor(setup), xcb_setup_vendor_length(setup));
}

xcb_atom_t XcbDisplay::atom(const char *name)
{
    const QByteArray key(name);
    const auto found = m_atoms.constFind(key);
    if (found != m_atoms.constEnd())
        return *found;
    xcb_atom_t value = XCB_ATOM_NONE;
    if (m_connection) {
        xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, quint16(key.size()), key.constData()), nullptr);
        if (r)
            value = r->atom;
        free(r);
    }
    m_atoms.insert(key, value);
    return value;
}
