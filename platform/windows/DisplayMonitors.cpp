#include "DisplayMonitors.h"

#include "XcbDisplay.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtDebug>

#include <cmath>

QVector<DisplayMonitor> enumDisplayMonitors()
{
    QVector<DisplayMonitor> monitors;
    const bool highDpi = QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling);
    QScreen *primary = QGuiApplication::primaryScreen();
    HDC root = 0;
    if (XcbDisplay::sessionIsX11()) {
        XcbDisplay display;
        root = display.root();
    }
    for (QScreen *screen : QGuiApplication::screens()) {
        DisplayMonitor m;
        m.handle = screen;
        m.dc = root;
        m.primary = screen == primary;
        const QRect geometry = screen->geometry();
        const double ratio = screen->devicePixelRatio();
        // Qt keeps a screen's native top-left as its logical top-left.
        const QSize device(int(std::lround(geometry.width() * ratio)), int(std::lround(geometry.height() * ratio)));
        m.desktopHorzres = device.width();
        m.desktopVertres = device.height();
        if (highDpi) {
            m.rect = QRect(geometry.topLeft(), device);
            m.horzres = device.width();
            m.vertres = device.height();
            m.scale = 1.0;
        } else {
            m.rect = geometry;
            m.horzres = geometry.width();
            m.vertres = geometry.height();
            m.scale = ratio;
        }
        monitors.append(m);
    }
    return monitors;
}

HMONITOR monitorFromPoint(const QPoint &point)
{
    QScreen *screen = QGuiApplication::screenAt(point);
    return screen ? screen : QGuiApplication::primaryScreen();
}

void logDisplayMonitor(const DisplayMonitor &m)
{
    qInfo().noquote() << QString::asprintf("Monitor flag 0x%x left %d top %d width %d height %d", m.primary ? 1u : 0u,
        m.rect.left(), m.rect.top(), m.rect.width(), m.rect.height());
    qInfo().noquote() << QString::asprintf("Monitor horzres %d vertres %d desktophorzres %d desktopvertres %d",
        m.horzres, m.vertres, m.desktopHorzres, m.desktopVertres);
}
