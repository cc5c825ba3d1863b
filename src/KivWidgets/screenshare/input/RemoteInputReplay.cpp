#include "RemoteInputReplay.h"

#include "KivLogging_p.h"
#include "RemoteInputPacket.h"
#include "ScreenShareInput.h"

#include "DisplayMonitors.h"
#include "HighDpi.h"
#include "OperatingSystem.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtDebug>

#include <cmath>

void RemoteInputMonitors::refresh()
{
    monitors.clear();
    primary = 0;
    for (const DisplayMonitor &d : enumDisplayMonitors()) {
        logDisplayMonitor(d);
        MonitorInfo m;
        m.monitor = d.handle;
        m.rect = d.rect;
        m.size = QSize(d.desktopHorzres, d.desktopVertres);
        m.scale = float(d.scale);
        m.primary = d.primary;
        monitors.append(m);
    }
    for (int i = 0; i < monitors.size(); ++i) {
        if (monitors[i].primary) {
            primary = i;
            break;
        }
    }
}

QPoint remoteInputMonitorPoint(const QPoint &p, const QPoint &widgetOrigin, const QRect &monitorRect, float scale)
{
    const float originX = float(monitorRect.x()) + std::trunc(float(widgetOrigin.x() - monitorRect.x()) * scale);
    const float originY = float(monitorRect.y()) + std::trunc(float(widgetOrigin.y() - monitorRect.y()) * scale);
    return QPoint(int(std::trunc(float(p.x()) * scale) + originX), int(std::trunc(float(p.y()) * scale) + originY));
}

QPoint remoteInputNormalized(const QPoint &native, const QSize &primary)
{
    if (primary.width() <= 0 || primary.height() <= 0)
        return QPoint();
    return QPoint(
        int(65535.0 / primary.width() * (native.x() + 1)), int(65535.0 / primary.height() * (native.y() + 1)));
}

RemoteInputReplay::RemoteInputReplay(QWidget *widget, const RemoteInputMonitors &monitors)
    : m_widget(widget), m_monitors(monitors)
{ }

void RemoteInputReplay::replay(const RemoteInputPacket &packet, const std::function<void(int)> &keyReplayed)
{
    if (RemoteInputPacket::isMouseType(packet.type))
        processMouseEvent(packet.type, coordinateTransform(packet.pos), packet.button);
    else if (RemoteInputPacket::isKeyType(packet.type))
        processKeyEvent(packet.type, packet.key, keyReplayed);
    else if (packet.type == RemoteInputPacket::Wheel)
        processMouseWheelEvent(packet.pos, packet.pixelDelta, packet.angleDelta);
}

int RemoteInputReplay::GetMonitorIndexByPoint(const QPoint &p) const
{
    const HMONITOR monitor = monitorFromPoint(p);
    for (int i = 0; i < m_monitors.monitors.size(); ++i) {
        if (m_monitors.monitors[i].monitor == monitor)
            return i;
    }
    return 0;
}

QPoint RemoteInputReplay::coordinateTransform(const QPoint &p) const
{
    if (!m_widget)
        return p;
    const QPoint scaled = screenShareScaleToWidget(p, m_widget->size(), m_thresholdSize);
    if (QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling)) {
        const QScreen *screen = m_widget->screen();
        const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
        return HighDpi::toNativePixel(m_widget->mapToGlobal(scaled), m_widget->devicePixelRatioF(), origin);
    }
    const QPoint origin = m_widget->mapToGlobal(QPoint(0, 0));
    if (m_monitors.monitors.isEmpty())
        return origin + scaled;
    const MonitorInfo &m = m_monitors.monitors[GetMonitorIndexByPoint(origin)];
    const QPoint native = remoteInputMonitorPoint(scaled, origin, m.rect, m.scale);
    qCInfo(lcKivScreenshare).nospace() << "coordinateTransform x " << native.x() << " y " << native.y();
    return native;
}

QSize RemoteInputReplay::primarySize() const
{
    if (QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling)) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        if (!screen)
            return QSize();
        const qreal r = screen->devicePixelRatio();
        return QSize(qRound(screen->size().width() * r), qRound(screen->size().height() * r));
    }
    if (m_monitors.monitors.isEmpty())
        return QSize();
    return m_monitors.monitors[m_monitors.primary].size;
}

void RemoteInputReplay::inject(const QPoint &native, quint32 flags) const
{
    ScreenShareInputInjector::instance()->injectMouse(native, remoteInputNormalized(native, primarySize()), flags);
}

void RemoteInputReplay::processMouseEvent(int type, const QPoint &pos, int button)
{
    const quint32 flags = screenShareMouseFlags(button, type);
    // A second press or release in a row: the one between was lost.
    if (button == m_lastButton && type == m_lastType && type != RemoteInputPacket::MouseMove)
        inject(pos, screenShareOppositeMouseFlags(button, type));
    m_lastButton = button;
    m_lastType = type;
    inject(pos, flags);
    // Windows 11 may drop the first press of an injected click; press again after a small move.
    if (type == RemoteInputPacket::MousePress && OperatingSystem::getVersion().startsWith(QLatin1String("11"))) {
        inject(pos - QPoint(0, kPressNudge), flags);
        inject(pos, flags);
    }
}

void RemoteInputReplay::processKeyEvent(int type, int key, const std::function<void(int)> &keyReplayed)
{
    const bool release = type == RemoteInputPacket::KeyRelease;
    if (!release)
        insertLastKeyQueues(key);
    const ScreenShareVirtualKey vk = screenShareVirtualKey(key);
    if (vk.vk != 0) {
        ScreenShareInputInjector *injector = ScreenShareInputInjector::instance();
        if (release && !isInLastKeyQueues(key))
            injector->injectKey(key, vk, false);
        injector->injectKey(key, vk, release);
    }
    if (keyReplayed)
        keyReplayed(key);
    if (release)
        m_heldKeys.removeAll(key);
}

void RemoteInputReplay::processMouseWheelEvent(const QPoint &pos, const QPoint &pixelDelta, const QPoint &angleDelta)
{
    const QPoint native = coordinateTransform(pos);
    inject(native, ScreenShareMouseFlag::AbsoluteMove);
    ScreenShareInputInjector *injector = ScreenShareInputInjector::instance();
    if (pixelDelta.y() != 0 || angleDelta.y() != 0)
        injector->injectWheel(native, false, pixelDelta.y() != 0 ? pixelDelta.y() : angleDelta.y());
    if (pixelDelta.x() != 0 || angleDelta.x() != 0)
        injector->injectWheel(native, true, pixelDelta.x() != 0 ? pixelDelta.x() : angleDelta.x());
}

void RemoteInputReplay::insertLastKeyQueues(int key)
{
    if (!isInLastKeyQueues(key) && m_heldKeys.size() < kMaxHeldKeys)
        m_heldKeys.append(key);
}

bool RemoteInputReplay::isInLastKeyQueues(int key) const
{
    return m_heldKeys.contains(key);
}
