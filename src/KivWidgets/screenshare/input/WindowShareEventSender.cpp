#include "WindowShareEventSender.h"

#include "KivLogging_p.h"
#include "RemoteInputPacket.h"

#include "CommandScreenShare.h"

#include <QWidget>
#include <QtDebug>

#include <atomic>

namespace {

// One move in three is sent, counted over every window-share sender.
std::atomic<quint64> g_moveCount { 0 };

} // namespace

WindowShareEventSender::WindowShareEventSender(QObject *parent, uint screenId, quint64 targetUid)
    : RemoteInputSender(parent, targetUid), m_transport(std::make_unique<CommandScreenShare>()), m_screenId(screenId)
{ }

WindowShareEventSender::~WindowShareEventSender() = default;

bool WindowShareEventSender::EventProcess(QObject *watched, QEvent *event)
{
    const auto *widget = qobject_cast<const QWidget *>(watched);
    if (!widget)
        return false;
    RemoteInputPacket packet;
    if (!RemoteInputPacket::fromRelativeEvent(event, widget->size(), m_transform, packet))
        return false;
    if (packet.type == RemoteInputPacket::MouseMove && g_moveCount.fetch_add(1) % 3 != 0)
        return false;
    if (m_targetUid != 0) {
        qCInfo(lcKivScreenshare).nospace()
            << "Send screen share event to uid " << m_targetUid << " event type " << packet.type;
        m_transport->sendCustom(m_targetUid, packet.writeRelative(m_screenId));
    }
    return true;
}
