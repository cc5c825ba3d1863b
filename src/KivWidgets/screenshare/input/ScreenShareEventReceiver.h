#pragma once

#include "kivwidgets_global.h"

#include "ClassGroupTransferData.h"
#include "RemoteInputReplay.h"

#include <QObject>
#include <QSize>

#include <memory>

class CommandScreenShare;
class QWidget;

// Sharer side: replays the input packets of the one viewer allowed to operate
// the shared screen through the installed ScreenShareInputInjector.
class KIVWIDGETS_EXPORT ScreenShareEventReceiver : public QObject
{
    Q_OBJECT
public:
    ScreenShareEventReceiver(QWidget *parent, uint screenId);
    ~ScreenShareEventReceiver() override;

    void setThresholdSize(const QSize &size);
    // true lets packets through, false stops them.
    void pause(bool replay);
    // The viewer whose packets are replayed; 0, the start, replays nobody's.
    void setSourceUid(quint64 uid);

    // Most keys held down at once that a release is remembered for.
    static constexpr int kMaxHeldKeys = RemoteInputReplay::kMaxHeldKeys;

signals:
    void linuxKey(int key);
    void linuxProcess(int x, int y, int button, bool press);
    void linuxWheel(int x, int y, int direction);

protected slots:
    void customDataTransferProcess(std::shared_ptr<KV::ClassGroupTransferData::Response> response);

private:
    // The class's monitors, as the newest receiver found them.
    static RemoteInputMonitors s_monitors;

    RemoteInputReplay m_replay;
    bool m_replayEnabled = true;
    std::unique_ptr<CommandScreenShare> m_transport;
    uint m_screenId = 0;
    quint64 m_sourceUid = 0;
};
