#pragma once

#include "kivwidgets_global.h"

#include "screenshare/input/RemoteInputSender.h"

#include <QByteArray>

namespace pcmirror {

// Turns mouse, key and wheel events of the mirror window into input packets
// for the mirrored computer, each emitted as sendCtrlData. Escape stays with
// the window; wheel events go at once. The target is only stored: packets
// leave through sendCtrlData whoever it is.
class KIVWIDGETS_EXPORT PcMirrorEventSender : public RemoteInputSender
{
    Q_OBJECT
public:
    PcMirrorEventSender(QObject *parent, uint id, quint64 targetUid);

signals:
    void sendCtrlData(QByteArray data);

private:
    bool EventProcess(QObject *watched, QEvent *event) override;

    uint m_id = 0;
};

} // namespace pcmirror
