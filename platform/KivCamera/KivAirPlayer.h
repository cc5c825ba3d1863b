#pragma once

#include <QByteArray>
#include <QImage>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class QThread;
class QTcpSocket;

// What the mirroring receiver is started with.
struct KivAirPlayerInitParams {
    quint32 reserved1;
    quint32 reserved2;
    quint64 userId;
    quint8 reserved4 = 0;
    quint8 reserved5 = 0;
    quint16 outputWidth = 0;
    quint16 outputHeight = 1080;
    QString reserved8;
    quint8 reserved9 = 0;
    quint8 reserved10 = 0;
    qint32 reserved11 = -1;
    bool hotspot = false;
    QString reserved13;
    QString reserved14;
    QString deviceName;
    quint16 reserved16 = 9999;
    quint8 reserved17 = 0;
    quint32 reserved18 = 0;
    quint32 reserved19 = 0;
    bool reserved20 = false;
    bool mediaForwarding = true;
};

struct KivAirPlayerOutputParams {
    quint16 width = 0;
    quint16 height = 1080;
    bool enAudio = false;
};

// One connected sender; uuid keys the receiver's senders.
struct KivAirPlayerSenderConnectionInfo {
    QString name;
    QString address;
    QString uuid;
    qint32 type = -1;
};
Q_DECLARE_METATYPE(KivAirPlayerSenderConnectionInfo)

enum _KivCameraError { KivCamera_NoError = 0, KivCamera_ServerError = 1, KivCamera_SenderError = 2 };
Q_DECLARE_METATYPE(_KivCameraError)

namespace KivAirPlayerDetail {
class Server;
}

// The mirroring receiver: on this machine a loopback one. initialize() opens
// a TCP control port and a UDP data port on 127.0.0.1; senders connect to
// the TCP port (KivAirPlayerLocalSender). Its signals come from its own thread.
class KivAirPlayer : public QObject
{
    Q_OBJECT
public:
    explicit KivAirPlayer(const KivAirPlayerInitParams &params);
    ~KivAirPlayer() override;

    void initialize();
    void requestScreenProjection(const QString &uuid);
    void changeOutput(const KivAirPlayerOutputParams &params);
    void switchLocalAudioPlayStatus(bool play);
    void switchAudioPopulate(bool populate);

    // What the receiver was told, for hosts and tests that check it.
    KivAirPlayerInitParams initParams() const { return m_params; }
    KivAirPlayerOutputParams output() const { return m_output; }
    bool localAudioPlaying() const { return m_localAudio; }
    bool audioPopulating() const { return m_audioPopulate; }
    QString projectedSender() const { return m_projected; }
    bool pullMode() const { return m_pullMode; }
    // The receiver made last, while it lives.
    static KivAirPlayer *latest();

signals:
    void serverStarted(ushort tcp_ctrl_port, ushort udp_data_port);
    void started();
    void stopped();
    // The network adapters as JSON: {"sport", "pv", "extp"}.
    void netAdaperInfoNotify(QString info);
    void connectionAddedNotify(KivAirPlayerSenderConnectionInfo info);
    void connectionRemovedNotify(QString uuid);
    void imageReady(QImage image);
    void recvExtendedCmd(QByteArray data, QString uuid);
    void error(_KivCameraError err);
    void isFindNetAdaperHotspot(bool find);
    void sigSetCodeNum(QString qsNum);
    // Raised by the receiver's owner: pull mode on or off, one frame wanted.
    void StartupActivePullMode(bool enable);
    void requestOneImage();

public slots:
    // Remote-control bytes for the projected sender (every sender when none is).
    void sendRemoteCtrlCmd(QByteArray data);

private:
    KivAirPlayerInitParams m_params;
    KivAirPlayerOutputParams m_output;
    bool m_localAudio = false;
    bool m_audioPopulate = false;
    bool m_pullMode = false;
    QString m_projected;
    QThread *m_thread = nullptr;
    KivAirPlayerDetail::Server *m_server = nullptr;
};

// A mirroring sender on this machine: connects to a receiver's TCP port,
// announces itself, sends frames (pushed, or one per request with a frame
// source) and extended commands, and reports the remote control it gets.
class KivAirPlayerLocalSender : public QObject
{
    Q_OBJECT
public:
    KivAirPlayerLocalSender(const QString &uuid, const QString &name, QObject *parent = nullptr);
    ~KivAirPlayerLocalSender() override;

    void connectToReceiver(quint16 tcpPort);
    void disconnectFromReceiver();
    bool isConnected() const;
    void pushFrame(const QImage &frame);
    // Answers the receiver's frame requests; without one they go unanswered.
    void setFrameSource(std::function<QImage()> source);
    void sendExtendedCmd(const QByteArray &data);

signals:
    void connected();
    void disconnected();
    void remoteControl(QByteArray data);
    void frameRequested();

private:
    void readMessages();

    QString m_uuid;
    QString m_name;
    QTcpSocket *m_socket = nullptr;
    QByteArray m_buffer;
    std::function<QImage()> m_source;
};

// The local sound output of the mirrored senders.
class AudioPlayer
{
public:
    virtual ~AudioPlayer();
    void setUserId(quint64 userId) { m_userId = userId; }
    quint64 userId() const { return m_userId; }
    void start(const QString &device, int sampleRate, int channels);
    void stop();
    bool isPlaying() const { return m_playing; }

    // Players made and not yet deleted, for checks of their release.
    static int liveCount();
    static AudioPlayer *latest();

private:
    friend AudioPlayer *CreateAudioPlayer(int, const char *, float, const char *, int, bool, bool);
    AudioPlayer();

    quint64 m_userId = 0;
    bool m_playing = false;
};

AudioPlayer *CreateAudioPlayer(
    int type, const char *name, float volume, const char *device, int flags, bool shared, bool enabled);
void DeleleAudioPlayer(AudioPlayer *player);
