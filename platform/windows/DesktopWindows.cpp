#include "DesktopWindows.h"

#include "ShmImage.h"
#include "XcbDisplay.h"

#include <xcb/composite.h>
#include <xcb/xfixes.h>

#include <cstdlib>
#include <cstring>

namespace {

template <typename Reply> struct Freed {
    Reply *r;
    explicit Freed(Reply *reply) : r(reply) { }
    ~Freed() { free(r); }
    Reply *operator->() const { return r; }
    explicit operator bool() const { return r != nullptr; }
};

const quint32 kIconicState = 3;
const quint32 kAllDesktops = 0xFFFFFFFFu;

} // namespace

DesktopWindows::DesktopWindows(XcbDisplay &display) : m_display(display)
{
    xcb_connection_t *c = display.connection();
    if (!c || display.compositeVersion() < 2)
        return;
    xcb_generic_error_t *error = xcb_request_check(
        c, xcb_composite_redirect_subwindows_checked(c, display.root(), XCB_COMPOSITE_REDIRECT_AUTOMATIC));
    m_redirected = error == nullptr;
    free(error);
}

DesktopWindows::~DesktopWindows()
{
    if (m_redirected) {
        xcb_composite_unredirect_subwindows(m_display.connection(), m_display.root(), XCB_COMPOSITE_REDIRECT_AUTOMATIC);
        xcb_flush(m_display.connection());
    }
}

QVector<DesktopWindow> DesktopWindows::topLevels(int max)
{
    QVector<DesktopWindow> result;
    xcb_connection_t *c = m_display.connection();
    if (!c)
        return result;
    Freed<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, m_display.root()), nullptr));
    if (!tree)
        return result;
    const xcb_window_t *children = xcb_query_tree_children(tree.r);
    const int count = xcb_query_tree_children_length(tree.r);
    const int first = qMax(0, count - max);

    const xcb_atom_t wmState = m_display.atom("WM_STATE");
    const xcb_atom_t netState = m_display.atom("_NET_WM_STATE");
    const xcb_atom_t hidden = m_display.atom("_NET_WM_STATE_HIDDEN");
    const xcb_atom_t netDesktop = m_display.atom("_NET_WM_DESKTOP");
    const xcb_atom_t type = m_display.atom("_NET_WM_WINDOW_TYPE");
    const xcb_atom_t typeDesktop = m_display.atom("_NET_WM_WINDOW_TYPE_DESKTOP");
    quint32 currentDesktop = kAllDesktops;
    {
        Freed<xcb_get_property_reply_t> p(xcb_get_property_reply(c,
            xcb_get_property(c, 0, m_display.root(), m_display.atom("_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL, 0, 1),
            nullptr));
        if (p && xcb_get_property_value_length(p.r) >= 4)
            currentDesktop = *static_cast<const quint32 *>(xcb_get_property_value(p.r));
    }

    auto property = [&](xcb_window_t w, xcb_atom_t name, quint32 length) {
        return xcb_get_property_reply(
            c, xcb_get_property(c, 0, w, name, XCB_GET_PROPERTY_TYPE_ANY, 0, length), nullptr);
    };
    // Reads the window manager's facts from the window or, under a
    // reparenting manager, from the client inside the frame.
    auto readFacts = [&](xcb_window_t w, DesktopWindow &info, int depth, auto &self) -> bool {
        bool found = false;
        {
            Freed<xcb_get_property_reply_t> p(property(w, wmState, 2));
            if (p && p->type != XCB_NONE) {
                found = true;
                if (xcb_get_property_value_length(p.r) >= 4)
                    info.iconic
                        = info.iconic || *static_cast<const quint32 *>(xcb_get_property_value(p.r)) == kIconicState;
            }
        }
        {
            Freed<xcb_get_property_reply_t> p(property(w, netState, 32));
            if (p && p->type != XCB_NONE) {
                found = true;
                const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(p.r));
                for (int i = 0; i < xcb_get_property_value_length(p.r) / 4; ++i)
                    info.iconic = info.iconic || atoms[i] == hidden;
            }
        }
        {
            Freed<xcb_get_property_reply_t> p(property(w, netDesktop, 1));
            if (p && xcb_get_property_value_length(p.r) >= 4) {
                found = true;
                const quint32 desktop = *static_cast<const quint32 *>(xcb_get_property_value(p.r));
                info.cloaked = desktop != kAllDesktops && currentDesktop != kAllDesktops && desktop != currentDesktop;
            }
        }
        {
            Freed<xcb_get_property_reply_t> p(property(w, type, 32));
            if (p && p->type != XCB_NONE) {
                found = true;
                const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(p.r));
                for (int i = 0; i < xcb_get_property_value_length(p.r) / 4; ++i)
                    info.desktop = info.desktop || atoms[i] == typeDesktop;
            }
        }
        if (found || depth == 0)
            return found;
        Freed<xcb_query_tree_reply_t> sub(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
        if (!sub)
            return false;
        const xcb_window_t *inner = xcb_query_tree_children(sub.r);
        for (int i = 0; i < xcb_query_tree_children_length(sub.r); ++i) {
            if (self(inner[i], info, depth - 1, self))
                return true;
        }
        return false;
    };

    for (int i = first; i < count; ++i) {
        const xcb_window_t w = children[i];
        Freed<xcb_get_window_attributes_reply_t> a(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
        Freed<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
        if (!a || !g || a->_class == XCB_WINDOW_CLASS_INPUT_ONLY)
            continue;
        DesktopWindow info;
        info.window = w;
        info.rect = QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
        info.border = g->border_width;
        info.visible = a->map_state == XCB_MAP_STATE_VIEWABLE;
        readFacts(w, info, 2, readFacts);
        result.append(info);
    }
    return result;
}

HWND DesktopWindows::topLevelOf(HWND window)
{
    xcb_connection_t *c = m_display.connection();
    auto w = xcb_window_t(window);
    for (int depth = 0; c && depth < 64; ++depth) {
        Freed<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
        if (!tree)
            return 0;
        if (tree->parent == m_display.root() || tree->parent == XCB_NONE)
            return w;
        w = tree->parent;
    }
    return 0;
}

QImage DesktopWindows::readDrawable(xcb_drawable_t drawable, const QSize &size)
{
    if (size.isEmpty())
        return {};
    if (!m_image || m_image->size().width() < size.width() || m_image->size().height() < size.height()) {
        const QSize grown = m_image ? m_image->size().expandedTo(size) : size;
        m_image = std::make_unique<ShmImage>(m_display, grown);
    }
    if (!m_image->read(drawable, QRect(QPoint(0, 0), size)))
        return {};
    return m_image->toImage();
}

QImage DesktopWindows::windowPicture(const DesktopWindow &window)
{
    xcb_connection_t *c = m_display.connection();
    if (!c || !m_redirected)
        return {};
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_generic_error_t *error
        = xcb_request_check(c, xcb_composite_name_window_pixmap_checked(c, xcb_window_t(window.window), pixmap));
    if (error) {
        free(error);
        return {};
    }
    const QImage picture = readDrawable(pixmap, window.rect.size());
    xcb_free_pixmap(c, pixmap);
    return picture;
}

QImage DesktopWindows::rootBackground(const QSize &size)
{
    xcb_connection_t *c = m_display.connection();
    if (!c)
        return {};
    Freed<xcb_get_property_reply_t> p(xcb_get_property_reply(
        c, xcb_get_property(c, 0, m_display.root(), m_display.atom("_XROOTPMAP_ID"), XCB_ATOM_PIXMAP, 0, 1), nullptr));
    if (!p || xcb_get_property_value_length(p.r) < 4)
        return {};
    const xcb_pixmap_t pixmap = *static_cast<const xcb_pixmap_t *>(xcb_get_property_value(p.r));
    Freed<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, pixmap), nullptr));
    if (!g)
        return {};
    return readDrawable(pixmap, QSize(g->width, g->height).boundedTo(size));
}

QImage systemCursorImage(XcbDisplay &display)
{
    xcb_connection_t *c = display.connection();
    if (!c || !display.hasXFixes())
        return {};
    Freed<xcb_xfixes_get_cursor_image_reply_t> r(
        xcb_xfixes_get_cursor_image_reply(c, xcb_xfixes_get_cursor_image(c), nullptr));
    if (!r || r->width == 0 || r->height == 0
        || xcb_xfixes_get_cursor_image_cursor_image_length(r.r) < int(r->width) * int(r->height))
        return {};
    const quint32 *pixels = xcb_xfixes_get_cursor_image_cursor_image(r.r);
    QImage image(r->width, r->height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < r->height; ++y)
        memcpy(image.scanLine(y), pixels + y * r->width, size_t(r->width) * 4);
    return image;
}
