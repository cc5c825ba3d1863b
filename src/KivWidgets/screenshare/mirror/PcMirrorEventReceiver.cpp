/*
 * Decodes each packet handed in with this receiver's id and, unless replay is paused, passes it to
 * the replay object, whose key callback comes back out as linuxKey.
 */
#include "PcMirrorEventReceiver.h"

#include "screenshare/input/RemoteInputPacket.h"

#include <QWidget>

namespace pcmirror {

RemoteInputMonitors PcMirrorEventReceiver::s_monitors;

PcMirrorEventReceiver::PcMirrorEventReceiver(QWidget *parent, uint id)
    : QObject(parent), m_replay(parent, s_monitors), m_id(id)
{
    // The monitor list is static, so constructing another receiver refreshes the one list of the
    // whole class.
    s_monitors.refresh();
}

void PcMirrorEventReceiver::customDataTransferProcess(QByteArray data)
{
    if (!m_replayEnabled)
        return;
    RemoteInputPacket packet;
    if (packet.read(data, m_id, false) != RemoteInputPacket::ReadResult::Ok)
        return;
    m_replay.replay(packet, [this](int key) { emit linuxKey(key); });
}

void PcMirrorEventReceiver::setThresholdSize(const QSize &size)
{
    m_replay.setThresholdSize(size);
}

void PcMirrorEventReceiver::pause(bool replay)
{
    m_replayEnabled = replay;
}

} // namespace pcmirror
