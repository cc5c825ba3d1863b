#pragma once

#include "kivwidgets_global.h"

#include "DesktopDuplication.h"
#include "WinTypes.h"

#include <QImage>
#include <QRect>
#include <QVector>

#include <memory>

struct DXGICaptureParams {
    bool drawCursor = true;
    QRect rect;
    HMONITOR monitor = nullptr;
};

// Desktop duplication of one monitor's output: copies the capture rectangle
// out of each new frame. An unchanged desktop has no new frame.
class KIVWIDGETS_AUTOTEST_EXPORT DXGICapture
{
public:
    explicit DXGICapture(const DXGICaptureParams &params);
    // With a duplication made elsewhere, ready for Get.
    DXGICapture(const DXGICaptureParams &params, std::unique_ptr<DesktopDuplication> duplication);
    virtual ~DXGICapture();

    bool Init();
    void GetAdapters(QVector<DesktopAdapter> &adapters);
    long CreateDirect3DDevice(const DesktopAdapter &adapter);
    bool Prepare();
    bool Get();
    bool GetImage(QImage &picture);
    void setCaptureRect(const QRect &rect);

private:
    bool releaseFailed(); // releases the acquired frame, returns false
    bool copyFrame(const DesktopDuplication::Mapped &mapped);

    QVector<DesktopAdapter> m_adapters;
    HMONITOR m_monitor = nullptr;
    QRect m_outputRect;
    QRect m_rect;
    // The last frame's rectangle, opaque, and the one before: the caller
    // may still hold the picture it got last, so frames take turns in the
    // two, each reused while its size holds and nobody else holds it.
    QImage m_frame;
    QImage m_spare;
    const DesktopAdapter *m_device = nullptr;
    std::unique_ptr<DesktopDuplication> m_duplication;
    QSize m_duplSize;
};
