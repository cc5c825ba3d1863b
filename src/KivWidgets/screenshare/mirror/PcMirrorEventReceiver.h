#pragma once

#include "kivwidgets_global.h"

#include "screenshare/input/RemoteInputReplay.h"

#include <QByteArray>
#include <QObject>
#include <QSize>

class QWidget;

namespace pcmirror {

// The mirrored computer's end: replays the packets its caller passes in as
// system input, as the screen-share receiver does, without transport.
class KIVWIDGETS_EXPORT PcMirrorEventReceiver : public QObject
{
    Q_OBJECT
public:
    PcMirrorEventReceiver(QWidget *parent, uint id);

    // One packet exactly as the mirror sender emitted it.
    void customDataTransferProcess(QByteArray data);
    void setThresholdSize(const QSize &size);
    // true lets packets through, false stops them.
    void pause(bool replay);

signals:
    void linuxKey(int key);
    void linuxProcess(int x, int y, int button, bool press);
    void linuxWheel(int x, int y, int direction);

private:
    // The class's monitors, as the newest receiver found them.
    static RemoteInputMonitors s_monitors;

    RemoteInputReplay m_replay;
    bool m_replayEnabled = true;
    uint m_id = 0;
};

} // namespace pcmirror
