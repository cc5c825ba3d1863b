#include "ScreenShareEventSender.h"

#include "RemoteInputPacket.h"
#include "ScreenShareClock.h"

#include "CommandScreenShare.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QtDebug>

#include <atomic>

namespace {

// One move in three is sent, counted over every sender of the process.
std::atomic<quint64> g_moveCount { 0 };

} // namespace

ScreenShareEventSender::ScreenShareEventSender(QObject *parent, uint screenId, quint64 targetUid)
    : QObject(parent), m_targetUid(targetUid), m_transport(std::make_unique<CommandScreenShare>()), m_screenId(screenId)
{
    m_wheelTimer = ScreenShareClock::instance()->createTimer(this, [this] { flushPendingWheelEvent(); });
}

ScreenShareEventSender::~ScreenShareEventSender()
{
    flushPendingWheelEvent();
}

bool ScreenShareEventSender::SendEvent(QObject *watched, QEvent *event)
{
    return EventProcess(watched, event);
}

void ScreenShareEventSender::SetTargetUID(quint64 uid)
{
    flushPendingWheelEvent();
    m_targetUid = uid;
}

void ScreenShareEventSender::setTransform(double sx, double sy)
{
    m_transform = QTransform::fromScale(sx, sy);
}

bool ScreenShareEventSender::eventFilter(QObject *watched, QEvent *event)
{
    if (EventProcess(watched, event))
        return true;
    return QObject::eventFilter(watched, event);
}

bool ScreenShareEventSender::EventProcess(QObject *, QEvent *event)
{
    if (!event)
        return false;
    RemoteInputPacket packet;
    packet.type = event->type();
    bool built = false;
    switch (event->type()) {
    case QEvent::MouseMove:
        if (g_moveCount.fetch_add(1) % 3 != 0)
            break;
        Q_FALLTHROUGH();
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        packet.pos = m_transform.map(mouse->pos());
        packet.button = mouse->button();
        built = true;
        break;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        packet.key = static_cast<QKeyEvent *>(event)->key();
        built = true;
        break;
    case QEvent::Wheel: {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        m_wheelPos = m_transform.map(wheel->position().toPoint());
        m_wheelPixelSum += wheel->pixelDelta();
        m_wheelAngleSum += RemoteInputPacket::wheelDegrees(wheel->angleDelta());
        m_wheelPending = true;
        if (!m_wheelTimer->isActive())
            m_wheelTimer->start(kWheelSendIntervalMs);
        return true;
    }
    default:
        break;
    }
    flushPendingWheelEvent();
    if (built)
        sendCustomPayload(packet.write(m_screenId, true), packet.type);
    return built;
}

void ScreenShareEventSender::flushPendingWheelEvent()
{
    if (!m_wheelPending)
        return;
    m_wheelTimer->stop();
    RemoteInputPacket packet;
    packet.type = RemoteInputPacket::Wheel;
    packet.pos = m_wheelPos;
    packet.pixelDelta = m_wheelPixelSum;
    packet.angleDelta = m_wheelAngleSum;
    m_wheelPending = false;
    m_wheelPixelSum = QPoint();
    m_wheelAngleSum = QPoint();
    sendCustomPayload(packet.write(m_screenId, true), packet.type);
}

void ScreenShareEventSender::sendCustomPayload(const QByteArray &payload, int type)
{
    if (m_targetUid == 0)
        return;
    qInfo().nospace() << "Send screen share event to " << m_targetUid << " event type " << type;
    m_transport->sendCustom(m_targetUid, payload);
}
