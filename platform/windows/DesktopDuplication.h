#pragma once

#include "WinTypes.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include <memory>

// A display adapter that can duplicate its outputs.
struct DesktopAdapter {
    QString description;
    bool software = false;
};

// The duplicated desktop of one output, step by step in the order a frame is
// taken. On X11 a new frame is there when DAMAGE reported a change inside the
// output or the pointer moved or changed since the last frame; the pixels
// come through MIT-SHM.
class DesktopDuplication
{
public:
    struct Mapped {
        const uchar *data = nullptr;
        int rowPitch = 0;
    };
    static constexpr long kOk = 0;
    static constexpr long kWaitTimeout = long(0x887A0027);
    static constexpr long kFailed = long(0x80004005);

    virtual ~DesktopDuplication();

    // Width and height of the duplicated output, device pixels.
    virtual QSize size() const = 0;
    virtual long acquireNextFrame(unsigned timeoutMs) = 0;
    virtual bool desktopResource() = 0;
    virtual bool queryTexture() = 0;
    virtual void copyToGdiTexture() = 0;
    virtual bool querySurface() = 0;
    virtual void copyToStaging() = 0;
    virtual long map(Mapped *mapped) = 0;
    virtual void unmap() = 0;
    virtual long releaseFrame() = 0;
};

// Hardware adapters of the display; on X11 the server when it offers
// MIT-SHM and DAMAGE, none otherwise.
QVector<DesktopAdapter> enumAdapters();
// Duplicates the output that shows the monitor; null with *result set when
// the adapter has no such output or refuses. outputRect gets the output's
// desktop coordinates in device pixels.
std::unique_ptr<DesktopDuplication> duplicateOutput(
    const DesktopAdapter &adapter, HMONITOR monitor, QRect *outputRect, long *result);
