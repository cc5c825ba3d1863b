#include "KivMirrorControl.h"

#include "KivLogging_p.h"
#include "MirrorFullScreenPlayer.h"

#include "AISignals.h"
#include "AccessClient.h"
#include "CoreEngine.h"
#include "KivBaseUtils.h"
#include "KivLbServerInfo.h"
#include "KivNetworkUtil.h"
#include "KivSettings.h"
#include "KivTouch.h"
#include "KivUtilsWeb.h"
#include "Model.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QtDebug>

namespace {

QVariant setting(const QString &key, const QVariant &fallback)
{
    return KivSettings::instance()->getSetting(key, fallback);
}

bool settingFlag(const QString &key, bool fallback)
{
    return setting(key, fallback).toBool();
}

} // namespace

KivMirrorControl *KivMirrorControl::instance()
{
    static KivMirrorControl control;
    return &control;
}

KivMirrorControl::KivMirrorControl()
{
    qRegisterMetaType<KivAirPlayerSenderConnectionInfo>("KivAirPlayerSenderConnectionInfo");
    if (QPointer<Model> model = Model::getInstance()) {
        connect(model, &Model::logInStatusChange, this, [this](bool) {
            if (setting("AllowMirrorSetting", 1).toInt() != 0 || m_mirrorWindowFlag)
                return;
            deInit();
            QTimer::singleShot(kRestartDelayMs, this, [this] {
                const QPointer<Model> m = Model::getInstance();
                qCInfo(lcKivScreenshare) << "init" << (m ? m->getClassroomId() : 0) << Model::getLocalUserId()
                                         << m_mirrorWindowFlag;
                init(Model::getLocalUserId(), m_mirrorWindowFlag, false);
            });
        });
    }
    connect(
        &AISignals::instance(), &AISignals::isMirrorSupportOrderTurning, this,
        [this](bool &mirroring, bool &fullScreen) {
            mirroring = isMirroring();
            fullScreen = isShowFullScreen();
        },
        Qt::DirectConnection);
}

KivMirrorControl::~KivMirrorControl()
{
    if (m_audioPlayer)
        DeleleAudioPlayer(m_audioPlayer);
}

void KivMirrorControl::init(quint64 userId, bool windowFlag, bool initFlag)
{
    m_mirrorWindowFlag = windowFlag;
    resetOpenFromFlags();
    if (userId != m_userId) {
        m_userId = userId;
        initAirPlayer(initFlag);
    } else if (!m_player) {
        initAirPlayer(initFlag);
    }
}

void KivMirrorControl::initAirPlayer(bool initFlag)
{
    if (!m_codeTimer) {
        m_codeTimer = new QTimer(this);
        m_codeTimer->setInterval(kCodeRefreshMs);
        connect(m_codeTimer, &QTimer::timeout, this, [this] { getMirrorCode(m_netAdapterInfo); });
    }

    if (m_audioPlayer)
        DeleleAudioPlayer(m_audioPlayer);
    m_audioPlayer = CreateAudioPlayer(6, "KivMirrorWidget", 1.0f, nullptr, 0, false, true);
    const QPointer<Model> model = Model::getInstance();
    if (model)
        m_audioPlayer->setUserId(Model::getLocalUserId());

    KivAirPlayerInitParams params;
    params.reserved1 = 0;
    params.reserved2 = 14;
    params.userId = m_userId;
    params.outputWidth = 1920;
    params.outputHeight = 1080;
    params.reserved9 = 1;
    params.reserved11 = 3;
    params.hotspot = settingFlag("DisableHotspot", false) ? false : KivTouch::hasKivDisplay();
    params.deviceName = getMyMirrorDeviceName();
    params.reserved17 = 1;
    params.reserved19 = 1;
    params.reserved20 = initFlag;
    const bool local = model && model->isLocalClassroom();
    params.mediaForwarding = model && !local;
    qCInfo(lcKivScreenshare).nospace() << "initAirPlayer media forwarding enabled=" << params.mediaForwarding
                                       << " hasModel=" << bool(model) << " isLocalClassroom=" << local;

    m_player.reset();
    m_player = std::make_unique<KivAirPlayer>(params);
    KivAirPlayer *player = m_player.get();
    // Signals still queued from a receiver that has been replaced are dropped.
    const quint64 gen = ++m_generation;
    const auto live = [this, gen] { return gen == m_generation; };
    connect(player, &KivAirPlayer::imageReady, this, [=](const QImage &frame) {
        if (live())
            emit imageReady(frame);
    });
    connect(player, &KivAirPlayer::error, this, [=](_KivCameraError err) {
        if (live())
            emit error(err);
    });
    connect(player, &KivAirPlayer::isFindNetAdaperHotspot, this, [=](bool find) {
        if (!live())
            return;
        emit isFindNetAdaperHotspot(find);
        m_hotspotFound = find;
        if (find)
            emit findHotDot(true);
    });
    connect(player, &KivAirPlayer::recvExtendedCmd, this, [=](const QByteArray &data, const QString &uuid) {
        if (!live())
            return;
        emit recvExtendedCmd(data, uuid);
        const QSize size = extendedCommandSize(data);
        qCInfo(lcKivScreenshare).noquote()
            << "recvExtendedCmd" << data.toHex() << uuid << size.width() << size.height();
    });
    connect(player, &KivAirPlayer::StartupActivePullMode, this, [=](bool enable) {
        if (live())
            emit StartupActivePullMode(enable);
    });
    connect(player, &KivAirPlayer::requestOneImage, this, [=] {
        if (live())
            emit requestOneImage();
    });
    connect(player, &KivAirPlayer::sigSetCodeNum, this, [=](const QString &code) {
        if (live())
            emit sigSetCodeNum(code);
    });
    connect(player, &KivAirPlayer::serverStarted, this, [=](ushort tcp, ushort udp) {
        if (live())
            onServerStarted(tcp, udp);
    });
    connect(player, &KivAirPlayer::started, this, [=] {
        if (live())
            onStarted();
    });
    connect(player, &KivAirPlayer::stopped, this, [=] {
        if (live())
            onStopped();
    });
    connect(player, &KivAirPlayer::netAdaperInfoNotify, this, [=](const QString &info) {
        if (live())
            onNetAdaperInfoNotify(info);
    });
    connect(player, &KivAirPlayer::connectionAddedNotify, this, [=](const KivAirPlayerSenderConnectionInfo &info) {
        if (live())
            onConnectionAdded(info);
    });
    connect(player, &KivAirPlayer::connectionRemovedNotify, this, [=](const QString &uuid) {
        if (live())
            onConnectionRemoved(uuid);
    });
    connect(this, &KivMirrorControl::sendRemoteCtrlCmd, player, &KivAirPlayer::sendRemoteCtrlCmd);

    player->initialize();
    initSoundState();

    bool isInt = false;
    m_usePullModel = setting("MirrorUsePullModel", 1).toInt(&isInt) == 1 && isInt;
    if (m_usePullModel) {
        emit player->StartupActivePullMode(true);
        if (!m_pullTimer) {
            m_pullTimer = new QTimer(this);
            m_pullTimer->setInterval(kPullIntervalMs);
            connect(m_pullTimer, &QTimer::timeout, this, [this] {
                if (m_player)
                    emit m_player->requestOneImage();
            });
        }
    }
}

void KivMirrorControl::deInit()
{
    emit clear();
    ++m_generation;
    m_currentSender.clear();
    resetOpenFromFlags();
    if (m_audioPlayer) {
        DeleleAudioPlayer(m_audioPlayer);
        m_audioPlayer = nullptr;
    }
    m_player.reset();
    delete m_codeTimer;
    m_codeTimer = nullptr;
    delete m_pullTimer;
    m_pullTimer = nullptr;
    if (m_fullScreenPlayer) {
        m_fullScreenPlayer->close();
        delete m_fullScreenPlayer;
    }
    m_senders.clear();
    m_mirrorCode.clear();
    m_netAdapterInfo.clear();
    m_qrAddress.clear();
    m_hotspotFound = false;
}

void KivMirrorControl::setMirrorWindowFlag(bool flag)
{
    m_mirrorWindowFlag = flag;
    m_mirrorMinimizedFlag = false;
    if (!flag) {
        const int allow = setting("AllowMirrorSetting", 1).toInt();
        deInit();
        if (allow == 0)
            init(m_userId, false, false);
        return;
    }
    if (!m_qrAddress.isEmpty() && !m_mirrorCode.isEmpty())
        emit setInfos(m_qrAddress, m_mirrorCode);
    if (m_hotspotFound)
        emit findHotDot(true);
    for (const KivAirPlayerSenderConnectionInfo &info : qAsConst(m_senders))
        emit connectionAddedNotify(info);
    if (!m_senders.isEmpty())
        onStarted();
}

void KivMirrorControl::setMirrorMinimizedFlag(bool flag)
{
    m_mirrorMinimizedFlag = flag;
}

void KivMirrorControl::resetOpenFromFlags()
{
    m_openFromClosed = false;
    m_openFromMinimized = false;
}

bool KivMirrorControl::isMirrorWindowFlag() const
{
    return m_mirrorWindowFlag;
}

void KivMirrorControl::requestScreenProjection(QString uuid)
{
    if (uuid == m_currentSender)
        return;
    m_currentSender = uuid;
    if (m_player)
        m_player->requestScreenProjection(uuid);
}

void KivMirrorControl::onConnectionAdded(const KivAirPlayerSenderConnectionInfo &info)
{
    const QString key = info.uuid;
    if (m_senders.contains(key))
        return;
    m_senders.insert(key, info);
    const QPointer<Model> model = Model::getInstance();
    if (!model)
        return;
    if (m_mirrorWindowFlag)
        emit connectionAddedNotify(info);
    if (m_mirrorWindowFlag && !m_mirrorMinimizedFlag)
        return;
    m_openFromClosed = !m_mirrorWindowFlag;
    m_openFromMinimized = m_mirrorWindowFlag && m_mirrorMinimizedFlag;
    if (model->isLocalClassroom()) {
        showWindow();
        showFullScreen();
    } else {
        showWindow();
        QTimer::singleShot(kMaximiseDelayMs, this, [this] { emit sigShowMaximized(); });
    }
}

void KivMirrorControl::onConnectionRemoved(const QString &uuid)
{
    if (m_currentSender == uuid)
        m_currentSender.clear();
    m_senders.remove(uuid);
    if (m_senders.isEmpty()) {
        onStopped();
        emit sigNoConnect();
        if (m_openFromMinimized)
            emit sigShowMinimized();
        if (m_openFromClosed)
            emit sigCloseWindow();
    }
    emit connectionRemovedNotify(uuid);
}

void KivMirrorControl::onStarted()
{
    emit sendPlayState(true);
    if (m_usePullModel && m_pullTimer)
        m_pullTimer->start();
}

void KivMirrorControl::onStopped()
{
    if (m_usePullModel && m_pullTimer)
        m_pullTimer->stop();
    emit sendPlayState(false);
}

QSize KivMirrorControl::extendedCommandSize(const QByteArray &data)
{
    const auto byte = [&data](int i) { return i < data.size() ? int(quint8(data[i])) : 0; };
    return QSize((byte(0) << 8) | byte(1), (byte(2) << 8) | byte(3));
}

QString KivMirrorControl::mirrorKey(const QString &address, ushort tcpPort, ushort udpPort)
{
    QByteArray bytes;
    for (const QString &part : address.split('.'))
        bytes.append(char(part.toUInt() & 0xFF));
    bytes.append(char(tcpPort >> 8)).append(char(tcpPort & 0xFF));
    bytes.append(char(udpPort >> 8)).append(char(udpPort & 0xFF));
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding));
}

void KivMirrorControl::onServerStarted(ushort tcpPort, ushort udpPort)
{
    QString address;
    if (KV::AccessClient *client = KV::AccessClient::getInstance())
        address = client->getLocalAddress().toString();
    if (address.isEmpty())
        address = getFirstNonLocalHostIPv4Address();
    m_qrAddress = KivLbServerInfo::getDomainUrlByLbServer(true, true)
        + "/client/tembrixscreen/index.html?key=" + mirrorKey(address, tcpPort, udpPort);
    qCInfo(lcKivScreenshare).noquote() << "mirror QR url:" << KivUtils::loggableAddress(QUrl(m_qrAddress));
    emit sendPlayState(false);
}

QString KivMirrorControl::firstNonLocalHostIPv4(const QVector<Interface> &interfaces)
{
    QString remembered;
    for (const Interface &i : interfaces) {
        if (!i.up || i.loopback)
            continue;
        for (const QString &text : i.ipv4) {
            if (text.startsWith("127.0.0.1"))
                break;
            if (text.startsWith("192.168.")) {
                remembered = text;
                break;
            }
            if (!text.isEmpty())
                return text;
        }
    }
    return remembered.isEmpty() ? QStringLiteral("0.0.0.0") : remembered;
}

QString KivMirrorControl::getFirstNonLocalHostIPv4Address() const
{
    QVector<Interface> interfaces;
    for (const QNetworkInterface &ni : QNetworkInterface::allInterfaces()) {
        Interface i;
        i.up = ni.flags().testFlag(QNetworkInterface::IsUp);
        i.loopback = ni.flags().testFlag(QNetworkInterface::IsLoopBack);
        for (const QNetworkAddressEntry &entry : ni.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                i.ipv4.append(entry.ip().toString());
        }
        interfaces.append(i);
    }
    return firstNonLocalHostIPv4(interfaces);
}

void KivMirrorControl::initSoundState()
{
    const bool play = settingFlag("MirroPlaySound", true);
    const bool share = settingFlag("MirroShareSound", true);
    setPlayAudio(play);
    setShareAudio(share);
    if (m_player) {
        KivAirPlayerOutputParams output;
        output.width = 1920;
        output.height = 1080;
        output.enAudio = play || share;
        m_player->changeOutput(output);
    }
}

void KivMirrorControl::setPlayAudio(bool on)
{
    qCInfo(lcKivScreenshare) << "setPlayAudio" << on;
    if (m_audioPlayer) {
        if (on)
            m_audioPlayer->start(QString(), 0, 0);
        else
            m_audioPlayer->stop();
    }
    if (m_player)
        m_player->switchLocalAudioPlayStatus(on);
}

void KivMirrorControl::setShareAudio(bool on)
{
    qCInfo(lcKivScreenshare) << "setShareAudio" << on;
    if (m_player)
        m_player->switchAudioPopulate(on);
}

void KivMirrorControl::changeOutput(int width, int height)
{
    KivAirPlayerOutputParams params;
    params.width = quint16(width);
    params.height = quint16(height);
    params.enAudio = settingFlag("MirroPlaySound", true) || settingFlag("MirroShareSound", true);
    if (m_player)
        m_player->changeOutput(params);
    qCInfo(lcKivScreenshare) << "params.width is : " << params.width << "params.height : " << params.height
                             << "params.enAudio : " << params.enAudio;
}

KivMirrorControl::Discovery KivMirrorControl::readDiscovery(const QString &info)
{
    Discovery d;
    const QJsonObject o = QJsonDocument::fromJson(info.toUtf8()).object();
    d.sport = o.value("sport").toInt(0);
    d.pv = o.value("pv").toInt(0);
    const QJsonValue extp = o.value("extp");
    if (extp.isString())
        d.extp = extp.toString();
    else if (extp.isDouble())
        d.extp = QString::number(extp.toDouble(), 'g', 17);
    return d;
}

void KivMirrorControl::onNetAdaperInfoNotify(QString info)
{
    qCInfo(lcKivScreenshare).noquote() << "onNetAdaperInfoNotify" << info;
    m_netAdapterInfo = info;
    const Discovery d = readDiscovery(info);
    if (!m_qrAddress.isEmpty()) {
        QUrl url(m_qrAddress);
        QUrlQuery query(url);
        for (const char *name : { "sport", "pv", "extp" })
            query.removeAllQueryItems(name);
        query.addQueryItem("sport", QString::number(d.sport));
        query.addQueryItem("pv", QString::number(d.pv));
        query.addQueryItem("extp", d.extp);
        url.setQuery(query);
        m_qrAddress = url.toString(QUrl::FullyEncoded);
        qCInfo(lcKivScreenshare).noquote()
            << "mirror QR url updated with SRT discovery info:" << KivUtils::loggableAddress(QUrl(m_qrAddress));
    }
    m_codeRetryCount = 0;
    getMirrorCode(m_netAdapterInfo);
    if (m_codeTimer)
        m_codeTimer->start();
}

void KivMirrorControl::getMirrorCode(QString info)
{
    const Discovery d = readDiscovery(info);
    QMap<QString, QVariant> fields;
    fields.insert("clientUuid", KivBaseUtils::getMachineUniqueFlag());
    fields.insert("clientData", info);
    fields.insert("sport", QString::number(d.sport));
    fields.insert("pv", QString::number(d.pv));
    fields.insert("extp", d.extp);

    const quint64 generation = m_generation;
    const QString cdn = KivEngine::CoreEngine::instance()->cdnAddress();
    if (cdn.isEmpty()) {
        qCWarning(lcKivScreenshare) << "get cdn url is empty";
        QTimer::singleShot(kRetryDelayMs, this, [this, generation] {
            if (generation == m_generation)
                getMirrorCode(m_netAdapterInfo);
        });
        return;
    }
    qCWarning(lcKivScreenshare).noquote() << "get cdn url is " << KivUtils::loggableAddress(QUrl(cdn));
    const QString url = KivNetworkUtil::buildApiUrl("client-base-api/getClientScreenCode", "");
    KivNetworkUtil::instance()
        ->postUrlEncoded(url, RequestParams(fields))
        ->run(this, [this, generation](KivNetworkResultPtr result) {
            if (!m_player || generation != m_generation)
                return;
            if (result && result->isSuccess()) {
                m_codeRetryCount = 0;
                m_mirrorCode = result->getDataJsonObject().value("screenCode").toString();
            } else {
                qCWarning(lcKivScreenshare).noquote()
                    << "requestGetPreparation err retry times:" << m_codeRetryCount << m_netAdapterInfo;
                ++m_codeRetryCount;
                if (m_codeRetryCount < 2) {
                    QTimer::singleShot(kRetryDelayMs, this, [this, generation] {
                        if (generation == m_generation)
                            getMirrorCode(m_netAdapterInfo);
                    });
                }
                m_mirrorCode = "...";
            }
            emit m_player->sigSetCodeNum(m_mirrorCode);
            emit setInfos(m_qrAddress, m_mirrorCode);
        });
}

QString KivMirrorControl::getMyMirrorDeviceName() const
{
    const QString raw = setting("MirrorDeviceName", QString()).toString();
    QString name = raw;
    if (!raw.isEmpty()) {
        const QString decoded = QString::fromUtf8(QByteArray::fromBase64(raw.toLatin1()));
        if (!decoded.isEmpty() && !decoded.contains(QChar(0))) {
            name = decoded;
            qCInfo(lcKivScreenshare) << "Device name decoded successfully from BASE64";
        } else {
            qCInfo(lcKivScreenshare) << "Device name is not BASE64 encoded, using as plain text";
        }
    }
    qCInfo(lcKivScreenshare).noquote() << "getMyMirrorDeviceName:" << name;
    if (name.isEmpty())
        name = QSysInfo::machineHostName();
    return name;
}

void KivMirrorControl::showFullScreen()
{
    if (!m_fullScreenPlayer) {
        m_fullScreenPlayer = new MirrorFullScreenPlayer;
        m_fullScreenPlayer->setWindowFlags(Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
    }
    m_fullScreenPlayer->showFullScreen();
    emit sigWindowCanRecvImage(false);
    emit fullScreenChanged(true);
}

void KivMirrorControl::showWindow()
{
    if (!Model::getInstance())
        return;
    emit sigShowWindow();
    emit sigWindowCanRecvImage(true);
}

void KivMirrorControl::closeFullScreen()
{
    emit sigCloseWindow();
}

bool KivMirrorControl::isShowFullScreen() const
{
    return m_fullScreenPlayer && m_fullScreenPlayer->isVisible() && m_fullScreenPlayer->isFullScreen();
}

void KivMirrorControl::setImageSize(int width, int height)
{
    if (m_fullScreenPlayer)
        m_fullScreenPlayer->setImageSize(width, height);
}

bool KivMirrorControl::isMirroring() const
{
    return !m_senders.isEmpty();
}

QString KivMirrorControl::getCurrentSender() const
{
    return m_currentSender;
}

KivAirPlayerSenderConnectionInfo KivMirrorControl::getSenderInfo(QString uuid) const
{
    return m_senders.value(uuid);
}
