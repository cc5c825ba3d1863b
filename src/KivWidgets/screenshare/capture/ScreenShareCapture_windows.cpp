// Window capture of ScreenShareCapture: the shared window with every other
// visible top-level of its application, laid out on one canvas in their
// screen positions, and the list of windows a host can offer.
#include "ScreenShareCapture.h"

#include "DesktopWindows.h"
#include "HighDpi.h"
#include "KivBaseUtils.h"
#include "ScreenShareSource.h"
#include "XcbDisplay.h"

#include <QApplication>
#include <QBitmap>
#include <QDesktopWidget>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace {

const QColor kCanvasColor(QStringLiteral("#5A8BD2"));

// The window rectangle less the frame's sides and bottom.
QRect trimmedRect(const WINDOWINFO &info)
{
    return info.rcWindow.adjusted(info.leftBorder, 0, -info.rightBorder, -info.bottomBorder);
}

// Whether the top-level belongs to the application and can be shown: visible,
// neither a tooltip-like nor a no-focus window, and not empty.
bool belongsToApplication(XcbDisplay &display, HWND window, quint32 id, HWND own, WINDOWINFO *info)
{
    if (!getWindowInfo(display, window, info) || !info->visible)
        return false;
    const quint32 owner = getWindowThreadProcessId(display, window);
    // A window that names no process is only ever its own application.
    if (owner != id || (id == 0 && window != own))
        return false;
    if (info->dwExStyle & (kWsExLayered | kWsExNoActivate))
        return false;
    return info->rcWindow.width() != 0 && info->rcWindow.height() != 0;
}

} // namespace

bool ifCanCaptureWindow()
{
    const XcbDisplay display;
    return display.isOpen() && display.compositeVersion() >= 2;
}

void getProcessAllWindow(unsigned long id, std::vector<WindowInfo> &windows, bool onScreenOnly)
{
    XcbDisplay display;
    if (!display.isOpen() || id == 0)
        return;
    const QRect desktop = QApplication::desktop()->geometry();
    for (HWND window : enumWindows(display)) {
        WINDOWINFO info;
        if (!belongsToApplication(display, window, quint32(id), 0, &info))
            continue;
        const QRect rect = trimmedRect(info);
        if (onScreenOnly && !rect.intersects(desktop))
            continue;
        WindowInfo entry;
        entry.rect = QRect(
            HighDpi::fromNativePixel(rect.topLeft(), window), HighDpi::fromNativePixel(rect.bottomRight(), window));
        entry.hwnd = window;
        entry.info = info;
        windows.push_back(entry);
    }
}

unsigned long ScreenShareCapture::getAppCapProcessId()
{
    return appThreadId;
}

DesktopWindows *ScreenShareCapture::desktopWindows()
{
    if (!m_windows && m_display)
        m_windows = std::make_unique<DesktopWindows>(*m_display);
    return m_windows.get();
}

bool ScreenShareCapture::grabWindow(quint64 hwnd, QImage &picture)
{
    if (!m_display) {
        // No X display: Qt's picture of the window alone.
        if (hwnd != 0)
            picture = m_source->grabWindow(hwnd);
        if (picture.isNull()) {
            emit WndNotFound();
            return false;
        }
        return true;
    }
    if (hwnd == 0 || !isWindow(*m_display, hwnd)) {
        emit WndNotFound();
        return false;
    }
    appWindows.clear();
    appThreadId = getWindowThreadProcessId(*m_display, hwnd);
    DesktopWindows *windows = desktopWindows();
    const HWND own = windows ? windows->topLevelOf(hwnd) : hwnd;
    const QRect desktop = QApplication::desktop()->geometry();
    for (HWND window : enumWindows(*m_display)) {
        _AppSubWindows entry;
        if (!belongsToApplication(*m_display, window, appThreadId, own, &entry.info))
            continue;
        entry.hwnd = window;
        entry.rect = trimmedRect(entry.info);
        if (entry.rect.intersects(desktop))
            appWindows.push_back(entry);
    }

    QRect united;
    for (const _AppSubWindows &window : appWindows)
        united = united.united(window.rect);
    QPixmap canvas;
    // Bottom first, so that a dialog shows over its window as on the screen.
    for (auto window = appWindows.rbegin(); window != appWindows.rend(); ++window)
        drawAppSubWindows(canvas, united, *window);
    windowRect = united;
    picture = canvas.toImage();

    const bool highDpi = QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling);
    QPoint position = m_source->cursorPos();
    if (highDpi) {
        if (QScreen *screen = KivBaseUtils::screen(position, nullptr))
            position = HighDpi::toNativePixel(position, screen->devicePixelRatio(), screen->geometry().topLeft());
    }
    if (windowRect.contains(position))
        drawCursor(picture, windowRect, position);
    if (highDpi && !picture.isNull()) {
        const auto *widget = qobject_cast<QWidget *>(parent());
        const qreal r = widget ? widget->devicePixelRatioF() : 1.0;
        if (r > 1.0) {
            picture = picture.scaled(int(std::lround(picture.width() / r)), int(std::lround(picture.height() / r)),
                Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    return true;
}

bool ScreenShareCapture::drawAppSubWindows(QPixmap &canvas, QRect &united, _AppSubWindows &window)
{
    QPixmap pixmap;
    if (!IsAeroEnabled() || !GetWindowPixByThumbnail(pixmap, window))
        GetWindowPixByPrint(pixmap, window.hwnd, window.rect);
    if (!united.isEmpty() && !m_appGrabMinSize.isEmpty()) {
        if (united.width() < m_appGrabMinSize.width())
            united.setWidth(m_appGrabMinSize.width());
        if (united.height() < m_appGrabMinSize.height())
            united.setHeight(m_appGrabMinSize.height());
    }
    if (united == window.rect && canvas.isNull()) {
        canvas = pixmap;
        return true;
    }
    if (united.isEmpty())
        return true;
    if (canvas.isNull()) {
        canvas = QPixmap(united.size());
        canvas.fill(kCanvasColor);
    }
    if (!pixmap.isNull()) {
        QPainter painter(&canvas);
        painter.drawPixmap(window.rect.topLeft() - united.topLeft(), pixmap);
    }
    return true;
}

bool ScreenShareCapture::GetWindowPixByPrint(QPixmap &pixmap, HWND window, QRect &rect)
{
    DesktopWindows *windows = desktopWindows();
    if (!windows)
        return false;
    // The area of the rectangle in the window's own coordinates.
    const QRect outer = getWindowRect(*m_display, window);
    pixmap = QPixmap::fromImage(windows->printWindow(window, rect.translated(-outer.topLeft())));
    if (!IsAeroEnabled() && !pixmap.isNull())
        pixmap.setMask(pixmap.createHeuristicMask(true));
    return !pixmap.isNull();
}

bool ScreenShareCapture::GetWindowPixByThumbnail(QPixmap &pixmap, _AppSubWindows &window)
{
    DesktopWindows *windows = desktopWindows();
    if (!windows || !windows->isRedirected())
        return false;
    const QImage content = windows->windowContent(window.hwnd, window.rect.translated(-window.info.rcWindow.topLeft()));
    if (content.isNull())
        return false;
    pixmap = QPixmap::fromImage(content);
    return true;
}
