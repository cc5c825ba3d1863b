#include "KivAirPlayer.h"

#include <QBuffer>
#include <QDebug>
#include <QHash>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>

namespace {

// One message on the control connection: u8 kind, u32 big-endian length, payload.
enum Kind : quint8 { Hello = 1, Frame = 2, Extended = 3, RemoteControl = 4, FrameRequest = 5 };
constexpr int kHeaderBytes = 5;
constexpr quint32 kMaxPayload = 32 * 1024 * 1024;

// What the receiver grants a peer before and after it says hello.
constexpr quint32 kMaxHelloBytes = 4096;
constexpr int kHelloTimeoutMs = 5000;
constexpr int kMaxConnections = 32;
// Frames are scaled to the output by the players; a sender's picture may
// differ from the output, but never by this much.
constexpr int kMaxFrameSide = 4096;
// After the process ran out of descriptors, accepting is retried this late.
constexpr int kAcceptRetryMs = 1000;

// A PNG starts with its signature and the IHDR chunk: length, "IHDR", width, height.
constexpr int kPngHeaderBytes = 24;

QByteArray encodeMessage(Kind kind, const QByteArray &payload)
{
    QByteArray bytes(kHeaderBytes, Qt::Uninitialized);
    bytes[0] = char(kind);
    qToBigEndian(quint32(payload.size()), bytes.data() + 1);
    return bytes + payload;
}

enum class Take { Incomplete, Ok, Bad };

Take takeMessage(QByteArray &buffer, quint8 &kind, QByteArray &payload)
{
    if (buffer.size() < kHeaderBytes)
        return Take::Incomplete;
    const quint32 length = qFromBigEndian<quint32>(buffer.constData() + 1);
    if (length > kMaxPayload)
        return Take::Bad;
    if (quint32(buffer.size()) < kHeaderBytes + length)
        return Take::Incomplete;
    kind = quint8(buffer[0]);
    payload = buffer.mid(kHeaderBytes, int(length));
    buffer.remove(0, kHeaderBytes + int(length));
    return Take::Ok;
}

// The picture size a frame's PNG header declares; false when the payload
// does not start like a PNG.
bool pngSize(const QByteArray &payload, quint32 &width, quint32 &height)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (payload.size() < kPngHeaderBytes || !payload.startsWith(signature) || payload.mid(12, 4) != "IHDR")
        return false;
    width = qFromBigEndian<quint32>(payload.constData() + 16);
    height = qFromBigEndian<quint32>(payload.constData() + 20);
    return true;
}

QMutex g_latestLock;
KivAirPlayer *g_latestPlayer = nullptr;
AudioPlayer *g_latestAudio = nullptr;
int g_audioCount = 0;

} // namespace

namespace KivAirPlayerDetail {

// Lives on the receiver's thread with every socket.
class Server : public QObject
{
public:
    explicit Server(KivAirPlayer *player) : m_player(player) { }

    void start()
    {
        m_tcp = new QTcpServer(this);
        m_udp = new QUdpSocket(this);
        if (!m_tcp->listen(QHostAddress::LocalHost, 0) || !m_udp->bind(QHostAddress(QHostAddress::LocalHost), 0)) {
            emit m_player->error(KivCamera_ServerError);
            return;
        }
        connect(m_tcp, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_tcp->nextPendingConnection())
                accept(socket);
        });
        // Without descriptors every accept fails at once: wait for some to
        // be freed instead of trying again and again.
        connect(m_tcp, &QTcpServer::acceptError, this, [this](QAbstractSocket::SocketError error) {
            qWarning() << "mirroring receiver: accepting paused after" << error;
            m_tcp->pauseAccepting();
            QTimer::singleShot(kAcceptRetryMs, m_tcp, [this] { m_tcp->resumeAccepting(); });
        });
        const quint16 udpPort = m_udp->localPort();
        emit m_player->serverStarted(m_tcp->serverPort(), udpPort);
        const QJsonObject adapters { { "sport", int(udpPort) }, { "pv", 1 }, { "extp", "lo" } };
        emit m_player->netAdaperInfoNotify(QString::fromUtf8(QJsonDocument(adapters).toJson(QJsonDocument::Compact)));
        emit m_player->started();
    }

    void setProjected(const QString &uuid) { m_projected = uuid; }

    // To the projected sender, or to every sender while none is.
    void send(Kind kind, const QByteArray &payload)
    {
        const QByteArray bytes = encodeMessage(kind, payload);
        for (auto it = m_peers.constBegin(); it != m_peers.constEnd(); ++it) {
            if (!it.value().isEmpty() && (m_projected.isEmpty() || it.value() == m_projected))
                it.key()->write(bytes);
        }
    }

private:
    void accept(QTcpSocket *socket)
    {
        socket->setParent(this);
        if (m_peers.size() >= kMaxConnections) {
            qWarning("mirroring receiver: refused a connection, %d are open", kMaxConnections);
            socket->abort();
            socket->deleteLater();
            return;
        }
        m_peers.insert(socket, QString());
        m_buffers.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { drop(socket); });
        QTimer::singleShot(kHelloTimeoutMs, socket, [this, socket] {
            if (m_peers.value(socket).isEmpty()) {
                qWarning("mirroring receiver: closed a connection that said no hello");
                socket->abort();
            }
        });
    }

    // What may be refused from a message's first bytes, before the rest of
    // it is waited for: anything but a small hello first, and frames that
    // are no PNG or too large a picture.
    bool acceptableStart(QTcpSocket *socket, const QByteArray &buffer) const
    {
        if (buffer.size() < kHeaderBytes)
            return true;
        const quint8 kind = quint8(buffer[0]);
        const quint32 length = qFromBigEndian<quint32>(buffer.constData() + 1);
        if (m_peers.value(socket).isEmpty()) {
            if (kind == Hello && length <= kMaxHelloBytes)
                return true;
            qWarning("mirroring receiver: refused a first message of kind %u and %u bytes", unsigned(kind),
                unsigned(length));
            return false;
        }
        if (kind != Frame || buffer.size() < kHeaderBytes + kPngHeaderBytes)
            return true;
        quint32 width = 0;
        quint32 height = 0;
        if (!pngSize(buffer.mid(kHeaderBytes, kPngHeaderBytes), width, height)) {
            qWarning("mirroring receiver: refused a frame that is no PNG");
            return false;
        }
        if (width > quint32(kMaxFrameSide) || height > quint32(kMaxFrameSide)) {
            qWarning("mirroring receiver: refused a frame of %ux%u", unsigned(width), unsigned(height));
            return false;
        }
        return true;
    }

    void read(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        quint8 kind = 0;
        QByteArray payload;
        for (;;) {
            // Aborting drops the buffer: nothing of it is touched afterwards.
            if (!acceptableStart(socket, buffer)) {
                socket->abort();
                return;
            }
            const Take t = takeMessage(buffer, kind, payload);
            if (t == Take::Incomplete)
                return;
            if (t == Take::Bad || !handle(socket, kind, payload)) {
                socket->abort();
                return;
            }
        }
    }

    bool connected(const QString &uuid) const
    {
        for (auto it = m_peers.constBegin(); it != m_peers.constEnd(); ++it) {
            if (it.value() == uuid)
                return true;
        }
        return false;
    }

    bool handle(QTcpSocket *socket, quint8 kind, const QByteArray &payload)
    {
        const QString uuid = m_peers.value(socket);
        if (kind == Hello) {
            const QJsonObject hello = QJsonDocument::fromJson(payload).object();
            KivAirPlayerSenderConnectionInfo info;
            info.uuid = hello.value("uuid").toString();
            info.name = hello.value("name").toString();
            info.address = QString("%1:%2").arg(socket->peerAddress().toString()).arg(socket->peerPort());
            info.type = 0;
            if (!uuid.isEmpty() || info.uuid.isEmpty())
                return false;
            // The sender that is connected keeps its place; the second one
            // would be removed in its stead when either of them goes.
            if (connected(info.uuid)) {
                qWarning().noquote() << "mirroring receiver: refused a second connection of sender" << info.uuid;
                return false;
            }
            m_peers[socket] = info.uuid;
            emit m_player->connectionAddedNotify(info);
            return true;
        }
        if (uuid.isEmpty())
            return false;
        if (kind == Frame) {
            // Its size was checked when its header arrived.
            const QImage frame = QImage::fromData(payload, "PNG");
            if (frame.isNull())
                return false;
            emit m_player->imageReady(frame);
            return true;
        }
        if (kind == Extended) {
            emit m_player->recvExtendedCmd(payload, uuid);
            return true;
        }
        return false;
    }

    void drop(QTcpSocket *socket)
    {
        const QString uuid = m_peers.take(socket);
        m_buffers.remove(socket);
        socket->deleteLater();
        if (!uuid.isEmpty())
            emit m_player->connectionRemovedNotify(uuid);
    }

    KivAirPlayer *m_player;
    QTcpServer *m_tcp = nullptr;
    QUdpSocket *m_udp = nullptr;
    QHash<QTcpSocket *, QString> m_peers;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QString m_projected;
};

} // namespace KivAirPlayerDetail

KivAirPlayer::KivAirPlayer(const KivAirPlayerInitParams &params) : m_params(params)
{
    qRegisterMetaType<KivAirPlayerSenderConnectionInfo>("KivAirPlayerSenderConnectionInfo");
    qRegisterMetaType<_KivCameraError>("_KivCameraError");
    m_thread = new QThread;
    m_thread->setObjectName("KivAirPlayer");
    m_server = new KivAirPlayerDetail::Server(this);
    m_server->moveToThread(m_thread);
    m_thread->start();
    KivAirPlayerDetail::Server *server = m_server;
    connect(this, &KivAirPlayer::requestOneImage, m_server, [server] { server->send(FrameRequest, QByteArray()); });
    connect(this, &KivAirPlayer::StartupActivePullMode, this, [this](bool enable) { m_pullMode = enable; });
    QMutexLocker locker(&g_latestLock);
    g_latestPlayer = this;
}

KivAirPlayer::~KivAirPlayer()
{
    {
        QMutexLocker locker(&g_latestLock);
        if (g_latestPlayer == this)
            g_latestPlayer = nullptr;
    }
    // The sockets close on their own thread before it ends.
    KivAirPlayerDetail::Server *server = m_server;
    QMetaObject::invokeMethod(
        m_server, [server] { delete server; }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

KivAirPlayer *KivAirPlayer::latest()
{
    QMutexLocker locker(&g_latestLock);
    return g_latestPlayer;
}

void KivAirPlayer::initialize()
{
    KivAirPlayerDetail::Server *server = m_server;
    QMetaObject::invokeMethod(m_server, [server] { server->start(); });
}

void KivAirPlayer::requestScreenProjection(const QString &uuid)
{
    m_projected = uuid;
    KivAirPlayerDetail::Server *server = m_server;
    QMetaObject::invokeMethod(m_server, [server, uuid] { server->setProjected(uuid); });
}

void KivAirPlayer::changeOutput(const KivAirPlayerOutputParams &params)
{
    m_output = params;
}

void KivAirPlayer::switchLocalAudioPlayStatus(bool play)
{
    m_localAudio = play;
}

void KivAirPlayer::switchAudioPopulate(bool populate)
{
    m_audioPopulate = populate;
}

void KivAirPlayer::sendRemoteCtrlCmd(QByteArray data)
{
    KivAirPlayerDetail::Server *server = m_server;
    QMetaObject::invokeMethod(m_server, [server, data] { server->send(RemoteControl, data); });
}

KivAirPlayerLocalSender::KivAirPlayerLocalSender(const QString &uuid, const QString &name, QObject *parent)
    : QObject(parent), m_uuid(uuid), m_name(name)
{ }

KivAirPlayerLocalSender::~KivAirPlayerLocalSender() = default;

void KivAirPlayerLocalSender::connectToReceiver(quint16 tcpPort)
{
    delete m_socket;
    m_buffer.clear();
    m_socket = new QTcpSocket(this);
    connect(m_socket, &QTcpSocket::connected, this, [this] {
        const QJsonObject hello { { "uuid", m_uuid }, { "name", m_name } };
        m_socket->write(encodeMessage(Hello, QJsonDocument(hello).toJson(QJsonDocument::Compact)));
        emit connected();
    });
    connect(m_socket, &QTcpSocket::readyRead, this, &KivAirPlayerLocalSender::readMessages);
    connect(m_socket, &QTcpSocket::disconnected, this, &KivAirPlayerLocalSender::disconnected);
    m_socket->connectToHost(QHostAddress::LocalHost, tcpPort);
}

void KivAirPlayerLocalSender::disconnectFromReceiver()
{
    if (m_socket)
        m_socket->disconnectFromHost();
}

bool KivAirPlayerLocalSender::isConnected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void KivAirPlayerLocalSender::pushFrame(const QImage &frame)
{
    if (!isConnected() || frame.isNull())
        return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    frame.save(&buffer, "PNG");
    m_socket->write(encodeMessage(Frame, png));
}

void KivAirPlayerLocalSender::setFrameSource(std::function<QImage()> source)
{
    m_source = std::move(source);
}

void KivAirPlayerLocalSender::sendExtendedCmd(const QByteArray &data)
{
    if (isConnected())
        m_socket->write(encodeMessage(Extended, data));
}

void KivAirPlayerLocalSender::readMessages()
{
    m_buffer += m_socket->readAll();
    quint8 kind = 0;
    QByteArray payload;
    for (;;) {
        const Take t = takeMessage(m_buffer, kind, payload);
        if (t == Take::Incomplete)
            return;
        if (t == Take::Bad) {
            m_socket->abort();
            return;
        }
        if (kind == RemoteControl) {
            emit remoteControl(payload);
        } else if (kind == FrameRequest) {
            emit frameRequested();
            if (m_source)
                pushFrame(m_source());
        }
    }
}

AudioPlayer::AudioPlayer()
{
    QMutexLocker locker(&g_latestLock);
    ++g_audioCount;
    g_latestAudio = this;
}

AudioPlayer::~AudioPlayer()
{
    QMutexLocker locker(&g_latestLock);
    --g_audioCount;
    if (g_latestAudio == this)
        g_latestAudio = nullptr;
}

void AudioPlayer::start(const QString &, int, int)
{
    m_playing = true;
}

void AudioPlayer::stop()
{
    m_playing = false;
}

int AudioPlayer::liveCount()
{
    QMutexLocker locker(&g_latestLock);
    return g_audioCount;
}

AudioPlayer *AudioPlayer::latest()
{
    QMutexLocker locker(&g_latestLock);
    return g_latestAudio;
}

AudioPlayer *CreateAudioPlayer(int, const char *, float, const char *, int, bool, bool)
{
    return new AudioPlayer;
}

void DeleleAudioPlayer(AudioPlayer *player)
{
    delete player;
}
