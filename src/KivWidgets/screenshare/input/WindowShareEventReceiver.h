#pragma once

#include "kivwidgets_global.h"

#include "ClassGroupTransferData.h"

#include <QObject>
#include <QPointer>
#include <QVector>

#include <memory>

class CommandScreenShare;
class KivWebView;
class RemoteInputPacket;

// The Windows virtual key the window-share table gives a Qt key; 0 for keys it lacks.
KIVWIDGETS_AUTOTEST_EXPORT quint32 windowShareVirtualKey(int qtKey);

// Sharer side of a shared web window: replays the one allowed viewer's
// packets as Qt events on the view's page, leaving the sharer's own mouse
// and keyboard free.
class KIVWIDGETS_EXPORT WindowShareEventReceiver : public QObject
{
    Q_OBJECT
public:
    WindowShareEventReceiver(KivWebView *view, uint screenId);
    ~WindowShareEventReceiver() override;

    // The viewer whose packets are replayed; 0, the start, replays nobody's.
    void setSourceUid(quint64 uid);

    static constexpr int kMaxHeldKeys = 32;

protected slots:
    void customDataTransferProcess(std::shared_ptr<KV::ClassGroupTransferData::Response> response);

protected:
    void insertLastKeyQueues(int key);
    bool isInLastKeyQueues(int key) const;

private:
    void replay(const RemoteInputPacket &packet);

    QPointer<KivWebView> m_view;
    std::unique_ptr<CommandScreenShare> m_transport;
    uint m_screenId = 0;
    QVector<int> m_heldKeys;
    quint64 m_sourceUid = 0;
};
