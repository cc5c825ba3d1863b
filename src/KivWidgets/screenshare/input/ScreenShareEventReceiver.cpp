#include "ScreenShareEventReceiver.h"

#include "RemoteInputPacket.h"
#include "ScreenShareInput.h"

#include "CommandScreenShare.h"

#include <QWidget>

RemoteInputMonitors ScreenShareEventReceiver::s_monitors;

ScreenShareEventReceiver::ScreenShareEventReceiver(QWidget *parent, uint screenId)
    : QObject(parent), m_replay(parent, s_monitors), m_transport(std::make_unique<CommandScreenShare>()),
      m_screenId(screenId)
{
    connect(m_transport.get(), &CommandScreenShare::responseTransferData, this,
        &ScreenShareEventReceiver::customDataTransferProcess, Qt::DirectConnection);
    s_monitors.refresh();
}

ScreenShareEventReceiver::~ScreenShareEventReceiver() = default;

void ScreenShareEventReceiver::setThresholdSize(const QSize &size)
{
    m_replay.setThresholdSize(size);
}

void ScreenShareEventReceiver::pause(bool replay)
{
    m_replayEnabled = replay;
}

void ScreenShareEventReceiver::setSourceUid(quint64 uid)
{
    m_sourceUid = uid;
}

void ScreenShareEventReceiver::customDataTransferProcess(std::shared_ptr<KV::ClassGroupTransferData::Response> response)
{
    if (!m_replayEnabled || !response)
        return;
    if (!screenShareInputAllowed(*response, m_sourceUid, m_transport->userId()))
        return;
    RemoteInputPacket packet;
    if (packet.read(response->GetData().toByteArray(), m_screenId, true) != RemoteInputPacket::ReadResult::Ok)
        return;
    m_replay.replay(packet, [this](int key) { emit linuxKey(key); });
}
