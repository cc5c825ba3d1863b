#pragma once

#include "kivwidgets_global.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class DWMScreenCapture;
class QThread;
class ScreenShareCapture;
class windowMoveWorker;

namespace Ui {
class Dialog;
}

// The hidden window the mouse hook posts its messages to while a screen is
// shared through the DWM back end: they pause and resume the capture and
// name the window to follow; a watcher on its own thread pauses sharing
// while that window is dragged.
class KIVWIDGETS_AUTOTEST_EXPORT hookMsgReceiver : public QDialog
{
    Q_OBJECT
public:
    static constexpr quint32 kStopCapture = 0x464; // WM_USER + 100
    static constexpr quint32 kStartCapture = 0x465;
    static constexpr quint32 kWinUpdate = 0x466;
    static constexpr quint32 kWinRelease = 0x467;

    explicit hookMsgReceiver(QWidget *parent);
    ~hookMsgReceiver() override;

    void setDWMCapture(DWMScreenCapture *capture);
    void setCapture(ScreenShareCapture *capture);
    void startWatcher();

public slots:
    void start();
    void stop();

signals:
    void startCapture();
    void stopCaptre();
    void updateWindowHwnd(int hwnd);
    void exit();
    void stopCheck();

protected:
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;

private:
    friend class TestWindowFollow;

    void continueCapturing();
    void discontinueCapturing();

    QThread *thread = nullptr;
    windowMoveWorker *worker = nullptr;
    std::unique_ptr<Ui::Dialog> ui;
    QPointer<DWMScreenCapture> dwmCapture;
    QPointer<ScreenShareCapture> capture;
    QList<QMetaObject::Connection> m_workerConnections;
};
