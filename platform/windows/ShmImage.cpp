#include "ShmImage.h"

#include "XcbDisplay.h"

#include <xcb/shm.h>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdlib>
#include <cstring>

ShmImage::ShmImage(XcbDisplay &display, const QSize &size) : m_display(display), m_size(size)
{
    xcb_connection_t *c = display.connection();
    if (!c || !display.hasShm() || size.isEmpty())
        return;
    const size_t bytes = size_t(size.width()) * size_t(size.height()) * 4;
    m_shmId = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (m_shmId < 0)
        return;
    void *addr = shmat(m_shmId, nullptr, 0);
    if (addr == reinterpret_cast<void *>(-1)) {
        shmctl(m_shmId, IPC_RMID, nullptr);
        m_shmId = -1;
        return;
    }
    m_shmAddr = static_cast<uchar *>(addr);
    const quint32 seg = xcb_generate_id(c);
    xcb_generic_error_t *error = xcb_request_check(c, xcb_shm_attach_checked(c, seg, quint32(m_shmId), 0));
    // Once the server holds it the segment goes when both sides detach.
    shmctl(m_shmId, IPC_RMID, nullptr);
    if (error) {
        free(error);
        shmdt(m_shmAddr);
        m_shmAddr = nullptr;
        m_shmId = -1;
        return;
    }
    m_shmSeg = seg;
}

ShmImage::~ShmImage()
{
    if (m_shmSeg && m_display.connection()) {
        xcb_shm_detach(m_display.connection(), m_shmSeg);
        xcb_flush(m_display.connection());
    }
    if (m_shmAddr)
        shmdt(m_shmAddr);
}

bool ShmImage::read(xcb_drawable_t drawable, const QRect &rect)
{
    xcb_connection_t *c = m_display.connection();
    if (!c || rect.isEmpty() || rect.width() > m_size.width() || rect.height() > m_size.height()
        || qint64(rect.width()) * rect.height() > qint64(m_size.width()) * m_size.height())
        return false;
    const auto x = qint16(rect.x());
    const auto y = qint16(rect.y());
    const auto w = quint16(rect.width());
    const auto h = quint16(rect.height());
    if (m_shmSeg) {
        xcb_shm_get_image_reply_t *r = xcb_shm_get_image_reply(
            c, xcb_shm_get_image(c, drawable, x, y, w, h, ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, m_shmSeg, 0), nullptr);
        if (!r)
            return false;
        free(r);
    } else {
        xcb_get_image_reply_t *r
            = xcb_get_image_reply(c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, x, y, w, h, ~0u), nullptr);
        if (!r)
            return false;
        const int length = xcb_get_image_data_length(r);
        if (length < int(w) * int(h) * 4) {
            free(r);
            return false;
        }
        m_plain = QByteArray(reinterpret_cast<const char *>(xcb_get_image_data(r)), int(w) * int(h) * 4);
        free(r);
    }
    m_lastWidth = w;
    m_lastHeight = h;
    return true;
}

const uchar *ShmImage::bits() const
{
    return m_shmSeg ? m_shmAddr : reinterpret_cast<const uchar *>(m_plain.constData());
}

QImage ShmImage::toImage() const
{
    if (m_lastWidth == 0 || m_lastHeight == 0)
        return {};
    return opaqueImage(bits(), m_lastWidth, m_lastHeight, bytesPerLine());
}

QImage opaqueImage(const uchar *src, int width, int height, int srcPitch)
{
    QImage image;
    opaqueCopy(src, width, height, srcPitch, image);
    return image;
}

void opaqueCopy(const uchar *src, int width, int height, int srcPitch, QImage &into)
{
    // A picture still shared would be copied whole before being written.
    if (into.size() != QSize(width, height) || into.format() != QImage::Format_RGB32 || !into.isDetached())
        into = QImage(width, height, QImage::Format_RGB32);
    opaqueDraw(src, width, height, srcPitch, into, QPoint(0, 0));
}

void opaqueDraw(const uchar *src, int width, int height, int srcPitch, QImage &into, const QPoint &at)
{
    if (into.isNull() || into.format() != QImage::Format_RGB32)
        return;
    const QRect area = QRect(at, QSize(width, height)) & into.rect();
    if (area.isEmpty())
        return;
    const qsizetype outPitch = into.bytesPerLine();
    uchar *out = into.bits();
    const int count = area.width();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *in
            = reinterpret_cast<const quint32 *>(src + qptrdiff(y - at.y()) * srcPitch) + (area.left() - at.x());
        auto *row = reinterpret_cast<quint32 *>(out + y * outPitch) + area.left();
        for (int x = 0; x < count; ++x)
            row[x] = in[x] | 0xff000000u;
    }
}
