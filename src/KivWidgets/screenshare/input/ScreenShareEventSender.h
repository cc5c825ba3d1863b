#pragma once

#include "kivwidgets_global.h"

#include "RemoteInputSender.h"

#include <QPoint>

#include <memory>

class CommandScreenShare;
class QEvent;
class ScreenShareTimer;

// Viewer side: turns mouse, key and wheel events on the widget that shows a
// shared screen into input packets for the sharer. Wheel events within
// kWheelSendIntervalMs of the first travel summed as one packet.
class KIVWIDGETS_EXPORT ScreenShareEventSender : public RemoteInputSender
{
    Q_OBJECT
public:
    ScreenShareEventSender(QObject *parent, uint screenId, quint64 targetUid);
    ~ScreenShareEventSender() override;

    // Sends a waiting wheel sum to the old target first.
    void SetTargetUID(quint64 uid) override;

private:
    bool EventProcess(QObject *watched, QEvent *event) override;
    void flushPendingWheelEvent();
    void sendCustomPayload(const QByteArray &payload, int type);

    static constexpr int kWheelSendIntervalMs = 50;

    std::unique_ptr<CommandScreenShare> m_transport;
    uint m_screenId = 0;
    std::unique_ptr<ScreenShareTimer> m_wheelTimer;
    bool m_wheelPending = false;
    QPoint m_wheelPos;
    QPoint m_wheelPixelSum;
    QPoint m_wheelAngleSum;
};
