#pragma once

#include "kivwidgets_global.h"

#include "RemoteInputSender.h"

#include <memory>

class CommandScreenShare;

// Viewer side of a shared web window: turns the events of the widget that
// shows it into input packets of the relative layout for the sharer.
class KIVWIDGETS_EXPORT WindowShareEventSender : public RemoteInputSender
{
    Q_OBJECT
public:
    WindowShareEventSender(QObject *parent, uint screenId, quint64 targetUid);
    ~WindowShareEventSender() override;

private:
    // The transform applies to wheel positions only; mouse positions travel as fractions.
    bool EventProcess(QObject *watched, QEvent *event) override;

    std::unique_ptr<CommandScreenShare> m_transport;
    uint m_screenId = 0;
};
