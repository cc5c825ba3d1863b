// The screen back ends of ScreenShareCapture: monitors, the choice of back
// end, the capture rectangle in device pixels, one picture and the pointer.
#include "ScreenShareCapture.h"

#include "DWMScreenCapture.h"
#include "DXGICapture.h"
#include "DesktopWindows.h"
#include "DisplayMonitors.h"
#include "HighDpi.h"
#include "KivBaseUtils.h"
#include "KivCamera.h"
#include "KivLogging_p.h"
#include "KivSettings.h"
#include "ScreenShareSource.h"
#include "ShmImage.h"
#include "XcbDisplay.h"
#include "hookMsgReceiver.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

namespace {

// Decides how m_nativeRect is worked out: with scaling on from a QScreen's ratio and origin,
// otherwise from the monitor entry and relative to that monitor.
bool highDpiScaling()
{
    return QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling);
}

} // namespace

void ScreenShareCapture::enumerateMonitors()
{
    // Filled once per object; m_monitorIndex and m_primaryIndex are positions in this list.
    if (!m_monitors.isEmpty())
        return;
    qCInfo(lcKivScreenshare) << "Start to enumerate monitors";
    for (const DisplayMonitor &m : enumDisplayMonitors()) {
        qCInfo(lcKivScreenshare).noquote() << QString::asprintf("Monitor flag 0x%x left %d top %d width %d height %d",
            m.primary ? 1u : 0u, m.rect.left(), m.rect.top(), m.rect.width(), m.rect.height());
        qCInfo(lcKivScreenshare).noquote()
            << QString::asprintf("Monitor horzres %d vertres %d desktophorzres %d desktopvertres %d", m.horzres,
                   m.vertres, m.desktopHorzres, m.desktopVertres);
        MonitorInfo info;
        info.monitor = m.handle;
        info.dc = m.dc;
        info.rect = m.rect;
        info.scale = float(m.scale);
        info.primary = m.primary;
        m_monitors.append(info);
    }
    const CaptureGeometry::MonitorSummary summary = CaptureGeometry::summarize(m_monitors);
    m_primaryIndex = summary.primaryIndex;
    m_minScale = summary.minScale;
    m_primaryScale = summary.primaryScale;
}

// Picks the back end for mode 0. The choice is not final: checkScreenCaptureResource switches to
// GDI when DWM or DXGI fails to start.
void ScreenShareCapture::chooseScreenBackend()
{
    if (!m_display) {
        qCInfo(lcKivScreenshare) << "Screenshare no X display, capture through Qt.";
        m_useQt = true;
        return;
    }
    if (m_monitors.isEmpty()) {
        qCInfo(lcKivScreenshare) << "Screenshare no monitor, capture through Qt.";
        m_useQt = true;
        return;
    }
    const bool normalMode = KivSettings::instance(QString())->getMulScreenSharingNormalModeFlag();
    // Composition is always on from Windows 8.1; on X it needs Composite.
    switch (CaptureGeometry::chooseBackend(m_win81OrLater && IsAeroEnabled(), normalMode, ifCanUseDXGICapture())) {
    case CaptureGeometry::Backend::DWM:
        m_useDWM = true;
        qCInfo(lcKivScreenshare) << "Use DWM capture.";
        break;
    case CaptureGeometry::Backend::DXGI:
        m_useDXGI = true;
        qCInfo(lcKivScreenshare) << "Use DXGI capture.";
        break;
    case CaptureGeometry::Backend::GDI:
        m_useGDI = true;
        break;
    }
}

// Falls back to index 0 for a point on no known monitor, so callers must make sure that m_monitors
// is not empty before they use the result as an index.
int ScreenShareCapture::GetMonitorIndexByPoint(const QPoint &point)
{
    const HMONITOR monitor = monitorFromPoint(point);
    for (int i = 0; i < m_monitors.size(); ++i) {
        if (m_monitors[i].monitor == monitor)
            return i;
    }
    return 0;
}

float ScreenShareCapture::getMonitorScaleFactorByPoint(QPoint point)
{
    if (m_monitors.isEmpty())
        return 1.0f;
    return m_monitors[GetMonitorIndexByPoint(point)].scale;
}

bool ScreenShareCapture::IsAeroEnabled()
{
    return m_display && m_display->compositeVersion() >= 2;
}

// The lookup by value() stays in range even while m_monitorIndex is -1: it then yields a
// default-constructed entry.
QScreen *ScreenShareCapture::currentScreen()
{
    if (auto *widget = qobject_cast<QWidget *>(parent()))
        return widget->screen();
    // Not a widget's: the screen of the capture rectangle's monitor.
    return m_monitors.value(m_monitorIndex).monitor;
}

// Asking for winId gives a widget a native window if it had none yet.
std::vector<HWND> ScreenShareCapture::filterWindowIds() const
{
    std::vector<HWND> ids;
    for (QWidget *widget : m_filterWidgets) {
        if (widget)
            ids.push_back(HWND(widget->winId()));
    }
    return ids;
}

// Runs at construction and on each changeCapture. It works out m_nativeRect, then goes through
// DWM, DXGI and GDI in that order. The order matters: a failed init sets m_useGDI, and the GDI
// block at the end then creates its bitmap in the same call.
void ScreenShareCapture::checkScreenCaptureResource(const QRect &rect)
{
    if (m_target.mode != 0 || m_useQt || m_monitors.isEmpty())
        return;
    bool changed = false;
    float scale = 1.0f;
    QRect monitorRect;
    // The top left corner alone picks the monitor, even if the rectangle reaches onto another.
    // m_monitorIndex starts at -1, so the first call always counts as a change.
    const int index = GetMonitorIndexByPoint(rect.topLeft());
    if (index != m_monitorIndex) {
        m_monitorIndex = index;
        changed = true;
    }
    const MonitorInfo &entry = m_monitors[m_monitorIndex];
    if (highDpiScaling()) {
        QScreen *screen = currentScreen();
        if (!screen)
            screen = entry.monitor;
        m_nativeRect = screen
            ? CaptureGeometry::toNativeRect(rect, screen->devicePixelRatio(), screen->geometry().topLeft())
            : rect;
    } else {
        monitorRect = entry.rect;
        scale = entry.scale;
        m_nativeRect = CaptureGeometry::toMonitorPixels(rect, monitorRect, scale);
    }

    if (m_useDWM) {
        if (!m_dwmCapture) {
            m_dwmCapture = std::make_unique<DWMScreenCapture>();
            std::vector<HWND> filters = filterWindowIds();
            if (!m_dwmCapture->init(m_monitors, filters)) {
                qCInfo(lcKivScreenshare) << "Screenshare DWMCapture init failed.";
                m_dwmCapture.reset();
                m_useGDI = true;
                m_useDWM = false;
            }
            openHookWindow(m_target.widget);
        }
        if (m_dwmCapture)
            emit m_dwmCapture->updateCaptureRect(highDpiScaling() ? m_nativeRect : rect);
    }
    if (m_useDXGI && !m_useDWM) {
        // A DXGICapture is made for one monitor, so moving to another needs a new one. On the same
        // monitor the rectangle is updated and the method ends, as GDI is not in use while DXGI
        // is.
        if (changed)
            m_dxgiCapture.reset();
        qCInfo(lcKivScreenshare) << "Screenshare dxgiCapture rect " << rect << m_nativeRect << m_minScale << scale
                                 << " screen rect " << monitorRect;
        if (m_dxgiCapture) {
            m_dxgiCapture->setCaptureRect(m_nativeRect);
            return;
        }
        DXGICaptureParams params;
        // grabScreen draws the pointer itself, whichever back end delivered the picture.
        params.drawCursor = false;
        params.rect = m_nativeRect;
        params.monitor = entry.monitor;
        m_dxgiCapture = std::make_unique<DXGICapture>(params);
        if (!m_dxgiCapture->Init()) {
            qCInfo(lcKivScreenshare) << "Screenshare DXGICapture init failed.";
            m_dxgiCapture.reset();
            m_useGDI = true;
            m_useDXGI = false;
        }
    }
    if (m_useGDI) {
        qCInfo(lcKivScreenshare) << "Screenshare capture rect " << rect << m_nativeRect << m_minScale << scale
                                 << " screen rect " << monitorRect;
        // The bitmap is made in the size of m_nativeRect, the area that grabScreen reads into it.
        // m_display cannot be null here: without it chooseScreenBackend picks Qt, and this method
        // returns at its top.
        if (m_memBitmap && CaptureGeometry::keepsBitmap(changed, m_memBitmap->size(), m_nativeRect.size()))
            return;
        m_memBitmap = std::make_unique<ShmImage>(*m_display, m_nativeRect.size());
    }
}

void ScreenShareCapture::openHookWindow(QWidget *parent)
{
    if (hookReceiver)
        return;
    hookReceiver = new hookMsgReceiver(parent);
    hookReceiver->setDWMCapture(m_dwmCapture.get());
    hookReceiver->setCapture(this);
    hookReceiver->startWatcher();
    hookReceiver->hide();
}

void ScreenShareCapture::closeHookWindow()
{
    // A queued close, as WM_CLOSE is; the receiver deletes itself on close.
    if (hookReceiver)
        QMetaObject::invokeMethod(hookReceiver, &QWidget::close, Qt::QueuedConnection);
    // Cleared at once although the close is still queued, so openHookWindow could already make a
    // new receiver.
    hookReceiver = nullptr;
}

// Delivers a picture of m_captureRect's size with the pointer drawn in. The picture comes in null
// and stays so when the GDI read fails; drawCursor and the final scaling both accept that.
void ScreenShareCapture::grabScreen(QImage &picture)
{
    const QPoint position = m_source->cursorPos();
    if (m_useQt) {
        picture = m_source->grabScreen(m_captureRect);
        if (picture.isNull())
            return;
        // Brought to logical size before the pointer is drawn, because m_captureRect and position
        // are logical too. A 1600x1200 grab of an 800x600 rectangle is halved.
        if (picture.size() != m_captureRect.size()) {
            picture = picture.scaled(m_captureRect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            picture.setDevicePixelRatio(1.0);
        }
        if (m_captureRect.contains(position))
            drawCursor(picture, m_captureRect, position);
        return;
    }
    if (m_monitors.isEmpty() || m_monitorIndex < 0)
        return;
    const MonitorInfo &entry = m_monitors[m_monitorIndex];
    if (m_useDWM && m_dwmCapture) {
        m_dwmCapture->getFrame(picture);
    } else if (m_useGDI && entry.dc && m_display && m_memBitmap) {
        // Without high-DPI scaling nativeRect is relative to its monitor.
        const QPoint origin = highDpiScaling() ? QPoint() : entry.rect.topLeft();
        // The read needs desktop coordinates: on a monitor that starts at (1920, 0), an
        // m_nativeRect at (100, 50) is read at (2020, 50).
        if (m_memBitmap->read(entry.dc, m_nativeRect.translated(origin)))
            picture = m_memBitmap->toImage();
    } else if (m_useDXGI && m_dxgiCapture) {
        m_dxgiCapture->GetImage(picture);
    } else {
        qCInfo(lcKivScreenshare) << "Screenshare error: no mode is selected.";
    }

    // The pointer is mapped into the coordinates of m_nativeRect before the two are compared. The
    // contains test is needed even when the indexes match, as GetMonitorIndexByPoint also gives 0
    // for a point on no known monitor.
    if (GetMonitorIndexByPoint(position) == m_monitorIndex) {
        QPoint mapped;
        if (highDpiScaling()) {
            QScreen *screen = KivBaseUtils::screen(position, nullptr);
            mapped = screen ? HighDpi::toNativePixel(position, screen->devicePixelRatio(), screen->geometry().topLeft())
                            : position;
        } else {
            mapped = CaptureGeometry::toMonitorPixels(position, entry.rect, entry.scale);
        }
        if (m_nativeRect.contains(mapped))
            drawCursor(picture, m_nativeRect, mapped);
    }
    // Scaled last, after the pointer was drawn in device pixels, so that the pointer is resized
    // together with the picture.
    if (!picture.isNull() && picture.size() != m_captureRect.size())
        picture = picture.scaled(m_captureRect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void ScreenShareCapture::getSystemCursorPic(QPixmap &cursor)
{
    // The display decides here, not m_useQt: with a display but no monitor, the picture comes
    // through Qt and the cursor still from X.
    if (m_display) {
        cursor = QPixmap::fromImage(systemCursorImage(*m_display));
        return;
    }
    cursor = m_source->cursorPicture();
}
