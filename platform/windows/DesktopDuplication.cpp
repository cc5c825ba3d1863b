#include "DesktopDuplication.h"

#include "ShmImage.h"
#include "XcbDisplay.h"

#include <QGuiApplication>
#include <QScreen>

#include <xcb/damage.h>
#include <xcb/xfixes.h>

#include <cmath>
#include <cstdlib>

DesktopDuplication::~DesktopDuplication() = default;

namespace {

class X11Duplication : public DesktopDuplication
{
public:
    X11Duplication(std::unique_ptr<XcbDisplay> display, const QRect &output)
        : m_display(std::move(display)), m_output(output), m_image(*m_display, output.size())
    {
        xcb_connection_t *c = m_display->connection();
        m_damage = xcb_generate_id(c);
        xcb_damage_create(c, m_damage, m_display->root(), XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        m_region = xcb_generate_id(c);
        xcb_xfixes_create_region(c, m_region, 0, nullptr);
        if (m_display->hasXFixes())
            xcb_xfixes_select_cursor_input(c, m_display->root(), XCB_XFIXES_CURSOR_NOTIFY_MASK_DISPLAY_CURSOR);
        xcb_flush(c);
    }
    ~X11Duplication() override
    {
        xcb_connection_t *c = m_display->connection();
        xcb_damage_destroy(c, m_damage);
        xcb_xfixes_destroy_region(c, m_region);
        xcb_flush(c);
    }

    QSize size() const override { return m_output.size(); }

    long acquireNextFrame(unsigned) override
    {
        // The first frame is always new, as a fresh duplication's is.
        const bool changed = takeChanges() || m_first;
        m_first = false;
        return changed ? kOk : kWaitTimeout;
    }
    bool desktopResource() override { return true; }
    bool queryTexture() override { return true; }
    void copyToGdiTexture() override { m_read = m_image.read(m_display->root(), m_output); }
    bool querySurface() override { return true; }
    void copyToStaging() override { }
    long map(Mapped *mapped) override
    {
        if (!m_read)
            return kFailed;
        mapped->data = m_image.bits();
        mapped->rowPitch = m_image.bytesPerLine();
        return kOk;
    }
    void unmap() override { }
    long releaseFrame() override
    {
        m_read = false;
        return kOk;
    }

private:
    // Damage inside the output or a pointer change since the last look.
    bool takeChanges()
    {
        xcb_connection_t *c = m_display->connection();
        bool cursorChanged = false;
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            const quint8 type = event->response_type & 0x7f;
            if (m_display->hasXFixes() && type == m_display->xfixesEventBase() + XCB_XFIXES_CURSOR_NOTIFY)
                cursorChanged = true;
            free(event);
        }
        xcb_damage_subtract(c, m_damage, XCB_NONE, m_region);
        bool damaged = false;
        xcb_xfixes_fetch_region_reply_t *r
            = xcb_xfixes_fetch_region_reply(c, xcb_xfixes_fetch_region(c, m_region), nullptr);
        if (r) {
            const xcb_rectangle_t *rects = xcb_xfixes_fetch_region_rectangles(r);
            const int n = xcb_xfixes_fetch_region_rectangles_length(r);
            for (int i = 0; i < n && !damaged; ++i)
                damaged = m_output.intersects(QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height));
            free(r);
        }
        bool pointerMoved = false;
        xcb_query_pointer_reply_t *p = xcb_query_pointer_reply(c, xcb_query_pointer(c, m_display->root()), nullptr);
        if (p) {
            const QPoint position(p->root_x, p->root_y);
            pointerMoved = position != m_pointer;
            m_pointer = position;
            free(p);
        }
        return damaged || cursorChanged || pointerMoved;
    }

    std::unique_ptr<XcbDisplay> m_display;
    QRect m_output;
    ShmImage m_image;
    xcb_damage_damage_t m_damage = 0;
    xcb_xfixes_region_t m_region = 0;
    QPoint m_pointer { -1, -1 };
    bool m_first = true;
    bool m_read = false;
};

} // namespace

QVector<DesktopAdapter> enumAdapters()
{
    XcbDisplay display;
    if (!display.isOpen() || !display.hasShm() || !display.hasDamage())
        return {};
    return { DesktopAdapter { QString::fromLatin1(display.vendor()), false } };
}

std::unique_ptr<DesktopDuplication> duplicateOutput(
    const DesktopAdapter &, HMONITOR monitor, QRect *outputRect, long *result)
{
    *result = DesktopDuplication::kFailed;
    if (!monitor || !QGuiApplication::screens().contains(monitor))
        return nullptr;
    const QRect geometry = monitor->geometry();
    const double ratio = monitor->devicePixelRatio();
    const QRect output(geometry.topLeft(),
        QSize(int(std::lround(geometry.width() * ratio)), int(std::lround(geometry.height() * ratio))));
    auto display = std::make_unique<XcbDisplay>();
    if (!display->isOpen() || !display->hasDamage() || !display->hasShm() || !display->hasXFixes())
        return nullptr;
    *outputRect = output;
    *result = DesktopDuplication::kOk;
    return std::make_unique<X11Duplication>(std::move(display), output);
}
