#pragma once

#include "kivwidgets_global.h"

#include <QObject>
#include <QPoint>
#include <QTransform>

#include <memory>

class CommandScreenShare;
class QEvent;
class ScreenShareTimer;

// Viewer side: turns mouse, key and wheel events on the widget that shows a
// shared screen into input packets for the sharer. Wheel events within
// kWheelSendIntervalMs of the first travel summed as one packet.
class KIVWIDGETS_EXPORT ScreenShareEventSender : public QObject
{
    Q_OBJECT
public:
    ScreenShareEventSender(QObject *parent, uint screenId, quint64 targetUid);
    ~ScreenShareEventSender() override;

    bool SendEvent(QObject *watched, QEvent *event);
    void SetTargetUID(quint64 uid);
    void setTransform(double sx, double sy);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool EventProcess(QObject *watched, QEvent *event);
    void flushPendingWheelEvent();
    void sendCustomPayload(const QByteArray &payload, int type);

    static constexpr int kWheelSendIntervalMs = 50;

    QTransform m_transform = QTransform::fromScale(1.0, 1.0);
    quint64 m_targetUid = 0;
    std::unique_ptr<CommandScreenShare> m_transport;
    uint m_screenId = 0;
    std::unique_ptr<ScreenShareTimer> m_wheelTimer;
    bool m_wheelPending = false;
    QPoint m_wheelPos;
    QPoint m_wheelPixelSum;
    QPoint m_wheelAngleSum;
};
