#include "ScreenShareEventSender.h"

#include "KivLogging_p.h"
#include "RemoteInputPacket.h"
#include "screenshare/picture/ScreenShareClock.h"

#include "CommandScreenShare.h"

#include <QtDebug>

#include <atomic>

namespace {

// One move in three is sent, counted over every sender of the process.
std::atomic<quint64> g_moveCount { 0 };

} // namespace

ScreenShareEventSender::ScreenShareEventSender(QObject *parent, uint screenId, quint64 targetUid)
    : RemoteInputSender(parent, targetUid), m_transport(std::make_unique<CommandScreenShare>()), m_screenId(screenId)
{
    m_wheelTimer = ScreenShareClock::instance()->createTimer(this, [this] { flushPendingWheelEvent(); });
}

ScreenShareEventSender::~ScreenShareEventSender()
{
    flushPendingWheelEvent();
}

void ScreenShareEventSender::SetTargetUID(quint64 uid)
{
    flushPendingWheelEvent();
    m_targetUid = uid;
}

bool ScreenShareEventSender::EventProcess(QObject *, QEvent *event)
{
    RemoteInputPacket packet;
    bool built = RemoteInputPacket::fromInputEvent(event, m_transform, packet);
    if (built && packet.type == RemoteInputPacket::Wheel) {
        m_wheelPos = packet.pos;
        m_wheelPixelSum += packet.pixelDelta;
        m_wheelAngleSum += packet.angleDelta;
        m_wheelPending = true;
        if (!m_wheelTimer->isActive())
            m_wheelTimer->start(kWheelSendIntervalMs);
        return true;
    }
    if (built && packet.type == RemoteInputPacket::MouseMove && g_moveCount.fetch_add(1) % 3 != 0)
        built = false;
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
    qCInfo(lcKivScreenshare).nospace() << "Send screen share event to " << m_targetUid << " event type " << type;
    m_transport->sendCustom(m_targetUid, payload);
}
