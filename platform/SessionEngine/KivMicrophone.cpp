/*
 * A single source object stores the device list and the selected id; each microphone reads through
 * to it and relays its change signal, so all microphones show the same selection.
 */
#include "KivMicrophone.h"

KivMicrophoneSource *KivMicrophoneSource::instance()
{
    static KivMicrophoneSource source;
    return &source;
}

QMap<QString, QString> KivMicrophoneSource::devices() const
{
    return m_devices;
}

QString KivMicrophoneSource::currentDevice() const
{
    return m_current;
}

void KivMicrophoneSource::setDevices(const QMap<QString, QString> &devices)
{
    m_devices = devices;
}

void KivMicrophoneSource::setCurrentDevice(const QString &deviceId)
{
    // Selecting the same id again emits nothing.
    if (m_current == deviceId)
        return;
    m_current = deviceId;
    emit currentDeviceChanged(deviceId);
}

KivMicrophone::KivMicrophone(int channel, bool, QObject *parent) : QObject(parent), m_channel(channel)
{
    KivMicrophoneSource *source = KivMicrophoneSource::instance();
    // Availability is looked up when the signal arrives, so the device list should be filled
    // before the selection changes. With this as context, the connection ends with the microphone.
    connect(source, &KivMicrophoneSource::currentDeviceChanged, this, [this, source](const QString &deviceId) {
        emit currentMicChanged(deviceId, false, source->devices().contains(deviceId));
    });
}

QMap<QString, QString> KivMicrophone::getDeviceList() const
{
    return KivMicrophoneSource::instance()->devices();
}

QString KivMicrophone::getCurrentDevice() const
{
    return KivMicrophoneSource::instance()->currentDevice();
}

QString KivMicrophone::getCurrentDeviceName() const
{
    // Gives an empty name when the selected id is not in the list.
    return getDeviceList().value(getCurrentDevice());
}
