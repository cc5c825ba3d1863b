#pragma once

#include <QObject>

// Which kind of device the user works with right now, judged by the last
// press the application saw.
class KivTouch : public QObject
{
    Q_OBJECT

public:
    enum DeviceType { MouseDevice = 0, PenDevice = 1, TouchDevice = 2 };
    Q_ENUM(DeviceType)

    static KivTouch *instance();

    int deviceType() const { return m_deviceType; }
    void setDeviceType(int type);

signals:
    void deviceTypeChanged(int type);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KivTouch();

    int m_deviceType = MouseDevice;
    bool m_watching = false;
};
