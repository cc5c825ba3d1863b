#pragma once

#include "kivwidgets_global.h"

#include <QByteArray>
#include <QObject>
#include <QTransform>

class QEvent;

namespace pcmirror {

// Turns mouse, key and wheel events of the mirror window into input packets
// for the mirrored computer, each emitted as sendCtrlData. Escape stays with
// the window; wheel events go at once.
class KIVWIDGETS_EXPORT PcMirrorEventSender : public QObject
{
    Q_OBJECT
public:
    PcMirrorEventSender(QObject *parent, uint id, quint64 targetUid);

    bool SendEvent(QObject *watched, QEvent *event);
    // Only stored: packets leave through sendCtrlData whoever the target is.
    void SetTargetUID(quint64 uid);
    void setTransform(double sx, double sy);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void sendCtrlData(QByteArray data);

private:
    bool EventProcess(QObject *watched, QEvent *event);

    QTransform m_transform = QTransform::fromScale(1.0, 1.0);
    quint64 m_targetUid = 0;
    uint m_id = 0;
};

} // namespace pcmirror
