#pragma once

#include "kivwidgets_global.h"

#include "ClassGroupTransferData.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QVector>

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
    static constexpr int kMaxHeldKeys = 32;

signals:
    void linuxKey(int key);
    void linuxProcess(int x, int y, int button, bool press);
    void linuxWheel(int x, int y, int direction);

protected slots:
    void customDataTransferProcess(std::shared_ptr<KV::ClassGroupTransferData::Response> response);

private:
    QPoint coordinateTransform(const QPoint &p) const;
    void processMouseEvent(int type, const QPoint &pos, int button);
    void processKeyEvent(int type, int key);
    void processMouseWheelEvent(const QPoint &pos, const QPoint &pixelDelta, const QPoint &angleDelta);
    void insertLastKeyQueues(int key);
    bool isInLastKeyQueues(int key) const;

    int m_lastButton = -1;
    int m_lastType = -1;
    QVector<int> m_heldKeys;
    bool m_replayEnabled = true;
    QPointer<QWidget> m_widget;
    std::unique_ptr<CommandScreenShare> m_transport;
    QSize m_thresholdSize { 0, 0 };
    uint m_screenId = 0;
    quint64 m_sourceUid = 0;
};
