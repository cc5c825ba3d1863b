/*
 * Captures a rectangle of one monitor by duplicating its output. Init goes through the hardware
 * adapters until one can duplicate the monitor; a duplication passed to the constructor makes that
 * step unnecessary. GetImage then has Get acquire a frame, map it and copy the rectangle into
 * m_frame, which it hands out shared. An acquired frame is released on success and failure alike.
 */
#include "DXGICapture.h"

#include "CaptureGeometry.h"
#include "KivLogging_p.h"
#include "ShmImage.h"

#include <QDebug>
#include <QGuiApplication>

#include <utility>

namespace {

QString hex(long result)
{
    // The cast keeps negative results at 32 bits: -1 prints as ffffffff.
    return QString::number(quint32(result), 16);
}

} // namespace

DXGICapture::DXGICapture(const DXGICaptureParams &params) : m_monitor(params.monitor), m_rect(params.rect) { }

DXGICapture::DXGICapture(const DXGICaptureParams &params, std::unique_ptr<DesktopDuplication> duplication)
    : DXGICapture(params)
{
    m_duplication = std::move(duplication);
    if (m_duplication)
        m_duplSize = m_duplication->size();
}

DXGICapture::~DXGICapture() = default;

// The first adapter that passes both steps is kept; false means none did, or that there was none.
bool DXGICapture::Init()
{
    GetAdapters(m_adapters);
    for (const DesktopAdapter &adapter : qAsConst(m_adapters)) {
        const long result = CreateDirect3DDevice(adapter);
        if (result != DesktopDuplication::kOk) {
            qCInfo(lcKivScreenshare).noquote() << "DXGI capture CreateDirect3DDevice failed " + hex(result);
            continue;
        }
        if (Prepare())
            return true;
        qCInfo(lcKivScreenshare) << "DXGI capture Prepare failed";
    }
    return false;
}

void DXGICapture::GetAdapters(QVector<DesktopAdapter> &adapters)
{
    adapters.clear();
    for (const DesktopAdapter &adapter : enumAdapters()) {
        if (adapter.software)
            continue;
        qCInfo(lcKivScreenshare).noquote() << "DXGI add adapter " + adapter.description;
        adapters.append(adapter);
    }
}

long DXGICapture::CreateDirect3DDevice(const DesktopAdapter &adapter)
{
    m_duplication.reset();
    // Points into m_adapters, so that list has to stay unchanged for as long as m_device is used.
    m_device = &adapter;
    return DesktopDuplication::kOk;
}

bool DXGICapture::Prepare()
{
    if (!m_device) {
        qCInfo(lcKivScreenshare) << "DXGI prepare null device";
        return false;
    }
    // The monitor is only looked up among the current screens, so one unplugged since construction
    // fails here.
    if (!QGuiApplication::screens().contains(m_monitor)) {
        qCInfo(lcKivScreenshare) << "DXGI corresponding monitor is not found.";
        return false;
    }
    // Preset so that the log below has a value to print.
    long result = DesktopDuplication::kFailed;
    m_duplication = duplicateOutput(*m_device, m_monitor, &m_outputRect, &result);
    if (!m_duplication) {
        qCInfo(lcKivScreenshare).noquote() << "DXGI prepare DuplicateOutput failed" << hex(result);
        return false;
    }
    m_duplSize = m_duplication->size();
    return true;
}

// For use after a successful acquire only; returning false lets Get release and fail in one
// statement.
bool DXGICapture::releaseFailed()
{
    m_duplication->releaseFrame();
    return false;
}

bool DXGICapture::Get()
{
    if (!m_duplication)
        return false;
    const long acquired = m_duplication->acquireNextFrame(0);
    // No frame is held at this point, so there is nothing to release.
    if (acquired != DesktopDuplication::kOk) {
        qCInfo(lcKivScreenshare).noquote() << "DXGI capture AcquireNextFrame failed " + hex(acquired);
        return false;
    }
    // From here on every path gives the frame back, or no later frame comes.
    if (!m_duplication->desktopResource()) {
        qCInfo(lcKivScreenshare) << "DXGI get image lDesktopResource empty. ";
        return releaseFailed();
    }
    if (!m_duplication->queryTexture()) {
        qCInfo(lcKivScreenshare).noquote() << "DXGI get image interface empty. " + hex(DesktopDuplication::kFailed);
        return releaseFailed();
    }
    m_duplication->copyToGdiTexture();
    if (!m_duplication->querySurface()) {
        qCInfo(lcKivScreenshare) << "DXGI copy image into gdi texture failed.";
        return releaseFailed();
    }
    m_duplication->copyToStaging();
    DesktopDuplication::Mapped mapped;
    const long mapResult = m_duplication->map(&mapped);
    if (mapResult != DesktopDuplication::kOk) {
        qCInfo(lcKivScreenshare).noquote() << "DXGI capture Map failed " + hex(mapResult);
        return releaseFailed();
    }
    // The result is kept until after unmap, because the mapped rows have to be given back whether
    // or not the copy worked.
    const bool copied = copyFrame(mapped);
    m_duplication->unmap();
    if (!copied) {
        qCInfo(lcKivScreenshare) << "DXGI capture rect outside the output" << m_rect << m_duplSize;
        return releaseFailed();
    }
    m_duplication->releaseFrame();
    return true;
}

bool DXGICapture::copyFrame(const DesktopDuplication::Mapped &mapped)
{
    // The picture handed out last may still be held by its receiver, and then the other buffer
    // takes the new frame. With a receiver that keeps just the latest picture the two alternate.
    if (!m_frame.isDetached())
        std::swap(m_frame, m_spare);
    // A null width takes the whole output.
    const QRect rect = m_rect.width() == 0 ? QRect(QPoint(0, 0), m_duplSize) : m_rect;
    // A row has to reach past the last pixel taken: x 10 and width 100 give right() 109, so
    // rowPitch must be at least 440 bytes.
    const bool inside = QRect(QPoint(0, 0), m_duplSize).contains(rect) && mapped.data && !rect.isEmpty()
        && mapped.rowPitch >= (rect.right() + 1) * 4;
    // The start is y rows down and x pixels in: for x 10, y 2 and a pitch of 8192 that is byte
    // 16424. qptrdiff keeps the product from overflowing an int.
    if (inside) {
        // The one copy of the frame: straight out of the mapped output.
        opaqueCopy(mapped.data + qptrdiff(rect.y()) * mapped.rowPitch + rect.x() * 4, rect.width(), rect.height(),
            mapped.rowPitch, m_frame);
        return true;
    }
    // Past the output's edge: the rest of the rectangle is black.
    QByteArray bytes;
    // Fails when nothing of the rectangle lies on the output, and m_frame is then not written.
    if (!CaptureGeometry::copyOutputRect(mapped.data, mapped.rowPitch, m_duplSize, m_rect, bytes))
        return false;
    // These rows are packed without padding, so the step is the width times 4 and not rowPitch.
    opaqueCopy(
        reinterpret_cast<const uchar *>(bytes.constData()), rect.width(), rect.height(), rect.width() * 4, m_frame);
    return true;
}

bool DXGICapture::GetImage(QImage &picture)
{
    const bool got = Get();
    if (!got) {
        qCInfo(lcKivScreenshare) << "DXGI GetImage failed.";
        return false;
    }
    // A rectangle without area succeeds with a null picture, so true alone does not promise
    // pixels.
    if (m_rect.width() <= 0 || m_rect.height() <= 0) {
        picture = QImage();
        return true;
    }
    picture = m_frame;
    return true;
}

void DXGICapture::setCaptureRect(const QRect &rect)
{
    // Used from the next Get on; the duplication covers the whole output and need not be made
    // again.
    m_rect = rect;
}
