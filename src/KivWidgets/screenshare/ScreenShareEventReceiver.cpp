#include "ScreenShareEventReceiver.h"

#include "RemoteInputPacket.h"
#include "ScreenShareInput.h"

#include "CommandScreenShare.h"

#include <QWidget>
#include <QtDebug>

ScreenShareEventReceiver::ScreenShareEventReceiver(QWidget *parent, uint screenId)
    : QObject(parent), m_widget(parent), m_transport(std::make_unique<CommandScreenShare>()), m_screenId(screenId)
{
    connect(m_transport.get(), &CommandScreenShare::responseTransferData, this,
        &ScreenShareEventReceiver::customDataTransferProcess, Qt::DirectConnection);
}

ScreenShareEventReceiver::~ScreenShareEventReceiver() = default;

void ScreenShareEventReceiver::setThresholdSize(const QSize &size)
{
    m_thresholdSize = size;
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
    // Input is taken only from the named viewer and only when meant for us.
    if (m_sourceUid == 0 || response->GetSourceUID() != m_sourceUid)
        return;
    if (response->GetTargetUID() != m_transport->userId())
        return;
    RemoteInputPacket packet;
    if (packet.read(response->GetData().toByteArray(), m_screenId, true) != RemoteInputPacket::ReadResult::Ok)
        return;
    if (RemoteInputPacket::isMouseType(packet.type))
        processMouseEvent(packet.type, coordinateTransform(packet.pos), packet.button);
    else if (RemoteInputPacket::isKeyType(packet.type))
        processKeyEvent(packet.type, packet.key);
    else
        processMouseWheelEvent(packet.pos, packet.pixelDelta, packet.angleDelta);
}

QPoint ScreenShareEventReceiver::coordinateTransform(const QPoint &p) const
{
    if (!m_widget)
        return p;
    const QPoint scaled = screenShareScaleToWidget(p, m_widget->size(), m_thresholdSize);
    return m_widget->mapToGlobal(scaled);
}

void ScreenShareEventReceiver::processMouseEvent(int type, const QPoint &pos, int button)
{
    ScreenShareInputInjector *injector = ScreenShareInputInjector::instance();
    // A second press or release in a row: the one between was lost.
    if (button == m_lastButton && type == m_lastType && type != RemoteInputPacket::MouseMove)
        injector->injectMouse(pos, screenShareOppositeMouseFlags(button, type));
    m_lastButton = button;
    m_lastType = type;
    injector->injectMouse(pos, screenShareMouseFlags(button, type));
}

void ScreenShareEventReceiver::processKeyEvent(int type, int key)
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
    emit linuxKey(key);
    if (release)
        m_heldKeys.removeAll(key);
}

void ScreenShareEventReceiver::processMouseWheelEvent(
    const QPoint &pos, const QPoint &pixelDelta, const QPoint &angleDelta)
{
    const QPoint global = coordinateTransform(pos);
    ScreenShareInputInjector *injector = ScreenShareInputInjector::instance();
    injector->injectMouse(global, ScreenShareMouseFlag::AbsoluteMove);
    if (pixelDelta.y() != 0 || angleDelta.y() != 0)
        injector->injectWheel(global, false, pixelDelta.y() != 0 ? pixelDelta.y() : angleDelta.y());
    if (pixelDelta.x() != 0 || angleDelta.x() != 0)
        injector->injectWheel(global, true, pixelDelta.x() != 0 ? pixelDelta.x() : angleDelta.x());
}

void ScreenShareEventReceiver::insertLastKeyQueues(int key)
{
    if (!isInLastKeyQueues(key) && m_heldKeys.size() < kMaxHeldKeys)
        m_heldKeys.append(key);
}

bool ScreenShareEventReceiver::isInLastKeyQueues(int key) const
{
    return m_heldKeys.contains(key);
}
