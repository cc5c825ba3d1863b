#pragma once

#include <QMap>
#include <QObject>
#include <QString>

// Where microphone objects learn the devices and the selected one. Nothing
// is listed until the host (or a test) fills it in.
class KivMicrophoneSource : public QObject
{
    Q_OBJECT

public:
    static KivMicrophoneSource *instance();

    // Device id (guid) to shown name.
    QMap<QString, QString> devices() const;
    QString currentDevice() const;

    void setDevices(const QMap<QString, QString> &devices);
    // Emits currentDeviceChanged when the device differs.
    void setCurrentDevice(const QString &deviceId);

signals:
    void currentDeviceChanged(const QString &deviceId);

private:
    QMap<QString, QString> m_devices;
    QString m_current;
};

// The microphone of one audio channel of the session.
class KivMicrophone : public QObject
{
    Q_OBJECT

public:
    KivMicrophone(int channel, bool exclusive, QObject *parent = nullptr);

    int channel() const { return m_channel; }
    // Device id to name, ordered by id.
    QMap<QString, QString> getDeviceList() const;
    QString getCurrentDevice() const;
    QString getCurrentDeviceName() const;

signals:
    void currentMicChanged(const QString &deviceId, bool byUser, bool available);

private:
    const int m_channel;
};
