#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QMouseEvent;
class QWindow;

// Which kind of device the user works with right now, judged by the last
// press the application saw.
class KivTouch : public QObject
{
    Q_OBJECT

public:
    enum DeviceType { MouseDevice = 0, PenDevice = 1, TouchDevice = 2 };
    Q_ENUM(DeviceType)

    static KivTouch *instance();

    // Whether the machine drives a classroom display of the vendor.
    static bool hasKivDisplay();
    static void setHasKivDisplay(bool has);

    int deviceType() const { return m_deviceType; }
    void setDeviceType(int type);

    // The web page input that has the focus, for the touch keyboard.
    void onEnterWebEdit(QWidget *renderPage);
    void onLeaveWebEdit();
    QWidget *currentWebEdit() const { return m_webEdit; }

signals:
    void deviceTypeChanged(int type);
    // Once for every mouse press the application sees, with the window it
    // went to and its global position; synthesized tells a press the system
    // made from a touch.
    void mousePressed(QWindow *window, const QPoint &globalPos, bool synthesized);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KivTouch();

    void reportMousePress(QObject *watched, QMouseEvent *event);

    int m_deviceType = MouseDevice;
    // The last press reported: one press reaches the window, the widget and
    // the widget's parents.
    ulong m_lastPressTime = 0;
    QPoint m_lastPressPos;
    bool m_pressReported = false;
    bool m_watching = false;
    QPointer<QWidget> m_webEdit;
};
