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
const quint32 kInputHint = 1;

xcb_get_property_reply_t *readProperty(xcb_connection_t *c, xcb_window_t w, xcb_atom_t name, quint32 length)
{
    return xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, XCB_GET_PROPERTY_TYPE_ANY, 0, length), nullptr);
}

bool hasProperty(xcb_connection_t *c, xcb_window_t w, xcb_atom_t name)
{
    Freed<xcb_get_property_reply_t> p(readProperty(c, w, name, 0));
    return p && p->type != XCB_NONE;
}

// 32-bit values of a property; empty when it is missing.
QVector<quint32> cardinals(xcb_connection_t *c, xcb_window_t w, xcb_atom_t name, quint32 max)
{
    Freed<xcb_get_property_reply_t> p(readProperty(c, w, name, max));
    QVector<quint32> values;
    if (!p || p->type == XCB_NONE || p->format != 32)
        return values;
    const auto *data = static_cast<const quint32 *>(xcb_get_property_value(p.r));
    for (int i = 0; i < xcb_get_property_value_length(p.r) / 4; ++i)
        values.append(data[i]);
    return values;
}

// The application's window of a top-level: the window itself, or under a
// reparenting window manager the client inside its frame.
xcb_window_t clientOf(XcbDisplay &display, xcb_window_t w, int depth)
{
    xcb_connection_t *c = display.connection();
    if (hasProperty(c, w, display.atom("WM_STATE")) || hasProperty(c, w, display.atom("_NET_WM_PID")))
        return w;
    if (depth == 0)
        return XCB_NONE;
    Freed<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
    if (!tree)
        return XCB_NONE;
    const xcb_window_t *children = xcb_query_tree_children(tree.r);
    for (int i = 0; i < xcb_query_tree_children_length(tree.r); ++i) {
        if (const xcb_window_t found = clientOf(display, children[i], depth - 1))
            return found;
    }
    return XCB_NONE;
}

xcb_window_t clientOf(XcbDisplay &display, xcb_window_t w)
{
    const xcb_window_t found = clientOf(display, w, 2);
    return found ? found : w;
}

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
    return readDrawable(drawable, QRect(QPoint(0, 0), size));
}

QImage DesktopWindows::readDrawable(xcb_drawable_t drawable, const QRect &area)
{
    const ShmImage *read = readPixels(drawable, area);
    return read ? read->toImage() : QImage();
}

const ShmImage *DesktopWindows::readPixels(xcb_drawable_t drawable, const QRect &area)
{
    if (area.isEmpty())
        return nullptr;
    if (!m_image || m_image->size().width() < area.width() || m_image->size().height() < area.height()) {
        const QSize grown = m_image ? m_image->size().expandedTo(area.size()) : area.size();
        m_image = std::make_unique<ShmImage>(m_display, grown);
    }
    return m_image->read(drawable, area) ? m_image.get() : nullptr;
}

QImage DesktopWindows::windowContent(HWND window, const QRect &area)
{
    xcb_connection_t *c = m_display.connection();
    if (!c || !m_redirected)
        return {};
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_generic_error_t *error
        = xcb_request_check(c, xcb_composite_name_window_pixmap_checked(c, xcb_window_t(window), pixmap));
    if (error) {
        free(error);
        return {};
    }
    const QImage picture = readDrawable(pixmap, area);
    xcb_free_pixmap(c, pixmap);
    return picture;
}

QImage DesktopWindows::printWindow(HWND window, const QRect &area)
{
    const QRect onScreen = getWindowRect(m_display, window);
    const QRect read = area.translated(onScreen.topLeft());
    if (onScreen.isNull() || !QRect(QPoint(0, 0), m_display.rootSize()).contains(read))
        return {};
    // Read from the root: without backing store a window's covered parts are undefined.
    return readDrawable(m_display.root(), read);
}

QImage DesktopWindows::windowPicture(const DesktopWindow &window)
{
    const ShmImage *read = readWindow(window);
    return read ? read->toImage() : QImage();
}

const ShmImage *DesktopWindows::readWindow(const DesktopWindow &window)
{
    xcb_connection_t *c = m_display.connection();
    if (!c || !m_redirected)
        return nullptr;
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_generic_error_t *error
        = xcb_request_check(c, xcb_composite_name_window_pixmap_checked(c, xcb_window_t(window.window), pixmap));
    if (error) {
        free(error);
        return nullptr;
    }
    const ShmImage *read = readPixels(pixmap, QRect(QPoint(0, 0), window.rect.size()));
    xcb_free_pixmap(c, pixmap);
    return read;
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

QVector<HWND> enumWindows(XcbDisplay &display)
{
    QVector<HWND> windows;
    xcb_connection_t *c = display.connection();
    if (!c)
        return windows;
    Freed<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, display.root()), nullptr));
    if (!tree)
        return windows;
    const xcb_window_t *children = xcb_query_tree_children(tree.r);
    for (int i = xcb_query_tree_children_length(tree.r) - 1; i >= 0; --i)
        windows.append(children[i]);
    return windows;
}

bool isWindow(XcbDisplay &display, HWND window)
{
    xcb_connection_t *c = display.connection();
    if (!c || window == 0)
        return false;
    Freed<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, xcb_window_t(window)), nullptr));
    return bool(a);
}

QRect getWindowRect(XcbDisplay &display, HWND window)
{
    xcb_connection_t *c = display.connection();
    if (!c || window == 0)
        return {};
    const auto w = xcb_window_t(window);
    Freed<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
    Freed<xcb_translate_coordinates_reply_t> t(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, display.root(), 0, 0), nullptr));
    if (!g || !t)
        return {};
    const int b = g->border_width;
    return QRect(t->dst_x - b, t->dst_y - b, g->width + 2 * b, g->height + 2 * b);
}

bool getWindowInfo(XcbDisplay &display, HWND window, WINDOWINFO *info)
{
    xcb_connection_t *c = display.connection();
    if (!c || !info || window == 0)
        return false;
    const auto w = xcb_window_t(window);
    Freed<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
    const QRect outer = getWindowRect(display, window);
    if (!a || outer.isNull())
        return false;
    *info = WINDOWINFO();
    info->rcWindow = outer;
    info->visible = a->map_state == XCB_MAP_STATE_VIEWABLE;
    const xcb_window_t client = clientOf(display, w);
    info->rcClient = client == w ? outer : getWindowRect(display, client);
    if (client != w) {
        const QVector<quint32> extents = cardinals(c, client, display.atom("_NET_FRAME_EXTENTS"), 4);
        if (extents.size() == 4) {
            info->leftBorder = int(extents[0]);
            info->rightBorder = int(extents[1]);
            info->bottomBorder = int(extents[3]);
        }
    }
    const xcb_atom_t tooltip = display.atom("_NET_WM_WINDOW_TYPE_TOOLTIP");
    const xcb_atom_t notification = display.atom("_NET_WM_WINDOW_TYPE_NOTIFICATION");
    for (quint32 type : cardinals(c, client, display.atom("_NET_WM_WINDOW_TYPE"), 32)) {
        if (type == tooltip || type == notification)
            info->dwExStyle |= kWsExLayered;
    }
    const QVector<quint32> hints = cardinals(c, client, XCB_ATOM_WM_HINTS, 9);
    if (hints.size() >= 2 && (hints[0] & kInputHint) && hints[1] == 0)
        info->dwExStyle |= kWsExNoActivate;
    return true;
}

quint32 getWindowThreadProcessId(XcbDisplay &display, HWND window)
{
    xcb_connection_t *c = display.connection();
    if (!c || window == 0)
        return 0;
    const QVector<quint32> pid = cardinals(c, clientOf(display, xcb_window_t(window)), display.atom("_NET_WM_PID"), 1);
    return pid.isEmpty() ? 0 : pid[0];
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
