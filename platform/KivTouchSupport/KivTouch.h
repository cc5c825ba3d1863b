#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KivTouch();

    int m_deviceType = MouseDevice;
    bool m_watching = false;
    QPointer<QWidget> m_webEdit;
};
