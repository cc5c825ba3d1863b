#include "PcMirrorEventSender.h"

#include "screenshare/input/RemoteInputPacket.h"

#include <QKeyEvent>

#include <atomic>

namespace pcmirror {

namespace {

// One move in three is sent, counted over every mirror sender of the process.
std::atomic<quint64> g_moveCount { 0 };

} // namespace

PcMirrorEventSender::PcMirrorEventSender(QObject *parent, uint id, quint64 targetUid)
    : RemoteInputSender(parent, targetUid), m_id(id)
{ }

bool PcMirrorEventSender::EventProcess(QObject *, QEvent *event)
{
    RemoteInputPacket packet;
    if (!RemoteInputPacket::fromInputEvent(event, m_transform, packet))
        return false;
    if (RemoteInputPacket::isKeyType(packet.type) && packet.key == Qt::Key_Escape)
        return false;
    if (packet.type == RemoteInputPacket::MouseMove && g_moveCount.fetch_add(1) % 3 != 0)
        return false;
    emit sendCtrlData(packet.write(m_id, false));
    return true;
}

} // namespace pcmirror
