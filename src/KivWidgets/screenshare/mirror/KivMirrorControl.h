#pragma once

#include "kivwidgets_global.h"

#include "KivAirPlayer.h"

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class AudioPlayer;
class MirrorFullScreenPlayer;
class QTimer;

// The process-wide controller of the screen-mirroring receiver: runs it,
// fetches the mirror code, builds the QR address, relays the receiver's
// signals to the host's mirror window and opens the full-screen window
// when a sender connects.
class KIVWIDGETS_EXPORT KivMirrorControl : public QObject
{
    Q_OBJECT
public:
    static KivMirrorControl *instance();
    ~KivMirrorControl() override;

    void init(quint64 userId, bool windowFlag, bool initFlag);
    void deInit();

    void setMirrorWindowFlag(bool flag);
    void setMirrorMinimizedFlag(bool flag);
    void resetOpenFromFlags();
    bool isMirrorWindowFlag() const;

    void requestScreenProjection(QString uuid);
    void showFullScreen();
    void showWindow();
    void closeFullScreen();
    bool isShowFullScreen() const;
    void setImageSize(int width, int height);

    void setPlayAudio(bool on);
    void setShareAudio(bool on);
    void changeOutput(int width, int height);

    // Whether a sender is connected.
    bool isMirroring() const;
    QString getCurrentSender() const;
    // The stored record of that sender; an empty one when none is stored.
    KivAirPlayerSenderConnectionInfo getSenderInfo(QString uuid) const;
    QString getMyMirrorDeviceName() const;

    // The receiver's discovery record: {"sport", "pv", "extp"}.
    struct Discovery {
        int sport = 0;
        int pv = 0;
        QString extp = "0";
    };
    static Discovery readDiscovery(const QString &info);
    // The picture size an extended command carries: two big-endian u16, a
    // missing byte counting as 0.
    static QSize extendedCommandSize(const QByteArray &data);
    // URL-safe Base64 of the address's dotted parts and both ports.
    static QString mirrorKey(const QString &address, ushort tcpPort, ushort udpPort);
    // One network interface as the address search sees it.
    struct Interface {
        bool up = false;
        bool loopback = false;
        QStringList ipv4;
    };
    static QString firstNonLocalHostIPv4(const QVector<Interface> &interfaces);

    static constexpr int kPullIntervalMs = 66;
    static constexpr int kCodeRefreshMs = 36000000;
    static constexpr int kRetryDelayMs = 200;
    static constexpr int kMaximiseDelayMs = 100;
    static constexpr int kRestartDelayMs = 10;

signals:
    void imageReady(QImage image);
    void sendPlayState(bool startPlay);
    void findHotDot(bool bFind);
    void setInfos(QString url, QString mirrorCode);
    void sigShowWindow();
    void sigCloseWindow();
    void sigShowMinimized();
    void sigShowMaximized();
    void sigWindowCanRecvImage(bool canRecv);
    void sigNoConnect();
    void clear();
    void fullScreenChanged(bool bFullScreen);
    void error(_KivCameraError err);
    void error();
    void serverStarted(ushort tcp_ctrl_port, ushort udp_data_port);
    void started();
    void stopped();
    void StartupActivePullMode(bool enable);
    void requestOneImage();
    void sigSetCodeNum(QString qsNum);
    void sendRemoteCtrlCmd(QByteArray data);
    void connectionAddedNotify(KivAirPlayerSenderConnectionInfo info);
    void connectionRemovedNotify(QString uuid);
    void stopScreenProjection();
    void netAdaperInfoNotify(QString info);
    void isFindNetAdaperHotspot(bool find);
    void recvExtendedCmd(QByteArray data, QString uuid);
    void exitFullScreen();

private:
    KivMirrorControl();

    void initAirPlayer(bool initFlag);
    void initSoundState();
    void onServerStarted(ushort tcpPort, ushort udpPort);
    void onStarted();
    void onStopped();
    void onNetAdaperInfoNotify(QString info);
    void getMirrorCode(QString info);
    QString getFirstNonLocalHostIPv4Address() const;
    void onConnectionAdded(const KivAirPlayerSenderConnectionInfo &info);
    void onConnectionRemoved(const QString &uuid);

    std::unique_ptr<KivAirPlayer> m_player;
    bool m_mirrorWindowFlag = false;
    bool m_mirrorMinimizedFlag = false;
    bool m_openFromClosed = false;
    bool m_openFromMinimized = false;
    quint64 m_userId = 0;
    QString m_qrAddress;
    QString m_mirrorCode;
    QTimer *m_pullTimer = nullptr;
    bool m_usePullModel = true;
    QString m_netAdapterInfo;
    QTimer *m_codeTimer = nullptr;
    bool m_hotspotFound = false;
    AudioPlayer *m_audioPlayer = nullptr;
    QPointer<MirrorFullScreenPlayer> m_fullScreenPlayer;
    QMap<QString, KivAirPlayerSenderConnectionInfo> m_senders;
    QString m_currentSender;
    int m_codeRetryCount = 0;
    // Raised by deInit and by each new receiver: what was queued or waiting
    // for an earlier one ends.
    quint64 m_generation = 0;
};
