/*
 * Talks to the mirroring receiver over raw local TCP sockets and checks which peers and frames it
 * accepts and which it refuses. Helper functions build the messages byte by byte, so a test can
 * announce one length and send another. The receiver reports from its own thread through queued
 * signals, which the fixture collects in lists; these fill up only while this thread's event loop
 * runs. A fresh player is started for each test, and refusals are recognised by the closed socket
 * together with the logged warning.
 */
#include "KivAirPlayer.h"
#include "MessageCapture.h"

#include <QBuffer>
#include <QDir>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QtEndian>
#include <QtTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

enum Kind : quint8 { Hello = 1, Frame = 2, Extended = 3 };

// One message of the control connection: kind, big-endian length, payload.
// The length may announce more than the payload that follows.
QByteArray message(quint8 kind, const QByteArray &payload, qint64 announced = -1)
{
    // Five header bytes: one for the kind and four for the length. A Frame with a payload of three
    // bytes starts 02 00 00 00 03.
    QByteArray bytes(5, Qt::Uninitialized);
    bytes[0] = char(kind);
    // A negative announced length stands for the real payload size. Any other value goes out as
    // given, so a header can promise 32 MB with nothing behind it.
    qToBigEndian(quint32(announced < 0 ? payload.size() : announced), bytes.data() + 1);
    return bytes + payload;
}

QByteArray hello(const QString &uuid)
{
    return message(Hello, QJsonDocument(QJsonObject { { "uuid", uuid }, { "name", "raw" } }).toJson());
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The pixels do not matter, just size and format. With Format_Mono, at one bit a pixel, an
// 8192x8192 image takes 8 MB instead of 256 MB at four bytes a pixel.
QImage filled(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    image.fill(0);
    return image;
}

// The first bytes of a PNG: signature and an IHDR chunk declaring the size.
QByteArray pngStart(quint32 width, quint32 height)
{
    // The length is passed explicitly because the literal contains zero bytes and would otherwise
    // end at the first of them. Signature, chunk length and chunk type fill 16 bytes, so the width
    // goes to offset 16 and the height to 20.
    QByteArray bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    bytes.resize(24);
    qToBigEndian(width, bytes.data() + 16);
    qToBigEndian(height, bytes.data() + 20);
    return bytes;
}

// Counts the entries of /proc/self/fd, which include the descriptor opened to read that directory.
int openDescriptors()
{
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size();
}

} // namespace

class TestKivAirPlayer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void wellFormedSenderMirrors();
    void peerWithoutHelloClosed_data();
    void peerWithoutHelloClosed();
    void frameRefusedBeforeDecoding_data();
    void frameRefusedBeforeDecoding();
    void secondSenderOfOneUuidRefused();
    void connectionsBounded();
    void acceptingResumesAfterDescriptorsRunOut();

private:
    std::unique_ptr<QTcpSocket> connectRaw();
    // Connects and says hello; null when the receiver did not add the sender.
    std::unique_ptr<QTcpSocket> connectSender(const QString &uuid);

    std::unique_ptr<KivAirPlayer> m_player;
    // Zero until the receiver reports its port; init() waits for that, so the tests can connect
    // straight away.
    quint16 m_port = 0;
    QStringList m_added;
    QStringList m_removed;
    QList<QImage> m_frames;
    // Which player the notifications are of: a closed sender's removal may
    // still be queued from the previous player when the next test starts.
    int m_generation = 0;
};

void TestKivAirPlayer::init()
{
    m_added.clear();
    m_removed.clear();
    m_frames.clear();
    m_port = 0;
    KivAirPlayerInitParams params {};
    m_player = std::make_unique<KivAirPlayer>(params);
    // Captured by value in the lambdas below. A notification left over from the previous player
    // carries a smaller number and is dropped.
    const int generation = ++m_generation;
    // Queued to this thread: the receiver emits from its own.
    connect(m_player.get(), &KivAirPlayer::serverStarted, this, [this](ushort tcp, ushort) { m_port = tcp; });
    connect(m_player.get(), &KivAirPlayer::connectionAddedNotify, this,
        [this, generation](const KivAirPlayerSenderConnectionInfo &info) {
            if (generation == m_generation)
                m_added.append(info.uuid);
        });
    connect(m_player.get(), &KivAirPlayer::connectionRemovedNotify, this, [this, generation](const QString &uuid) {
        if (generation == m_generation)
            m_removed.append(uuid);
    });
    connect(m_player.get(), &KivAirPlayer::imageReady, this, [this, generation](const QImage &frame) {
        if (generation == m_generation)
            m_frames.append(frame);
    });
    m_player->initialize();
    // The wait also runs the event loop, without which the queued serverStarted would never be
    // delivered.
    QTRY_VERIFY_WITH_TIMEOUT(m_port != 0, 30000);
}

void TestKivAirPlayer::cleanup()
{
    m_player.reset();
}

std::unique_ptr<QTcpSocket> TestKivAirPlayer::connectRaw()
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, m_port);
    // Success means that the system completed the connection, not that the receiver accepted it.
    // Tests of refused peers therefore still get a socket here and see it closed afterwards.
    if (!socket->waitForConnected(30000))
        return nullptr;
    return socket;
}

std::unique_ptr<QTcpSocket> TestKivAirPlayer::connectSender(const QString &uuid)
{
    auto socket = connectRaw();
    if (!socket)
        return nullptr;
    socket->write(hello(uuid));
    socket->flush();
    // Still in time after the write: the notification is queued to this thread and can arrive only
    // in the wait below. Comparing with this count, not with zero, lets a uuid that was added
    // before connect again.
    const int before = m_added.count(uuid);
    if (!QTest::qWaitFor([&] { return m_added.count(uuid) > before; }, 30000))
        return nullptr;
    return socket;
}

void TestKivAirPlayer::wellFormedSenderMirrors()
{
    auto sender = connectSender(QStringLiteral("phone-1"));
    QVERIFY(sender);
    sender->write(message(Frame, encoded(filled(64, 48, QImage::Format_RGB32), "PNG")));
    QTRY_COMPARE_WITH_TIMEOUT(m_frames.size(), 1, 30000);
    QCOMPARE(m_frames.first().size(), QSize(64, 48));
    sender->disconnectFromHost();
    QTRY_COMPARE_WITH_TIMEOUT(m_removed, QStringList { QStringLiteral("phone-1") }, 30000);
}

void TestKivAirPlayer::peerWithoutHelloClosed_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("warning");
    // Only a header is sent: the refusal must not wait for the payload.
    const QString refused = QStringLiteral("refused a first message");
    QTest::newRow("frame before hello") << message(Frame, QByteArray(), 32 * 1024 * 1024) << refused;
    QTest::newRow("hello of 32 MB") << message(Hello, QByteArray(), 32 * 1024 * 1024) << refused;
    // Must end in the refusal as well. Were 4097 let through, the receiver would wait for a
    // payload that never comes.
    QTest::newRow("hello just too large") << message(Hello, QByteArray(), 4097) << refused;
    QTest::newRow("unknown kind") << message(9, QByteArray(), 1000) << refused;
    const QString silent = QStringLiteral("closed a connection that said no hello");
    QTest::newRow("nothing") << QByteArray() << silent;
    // Twelve bytes are the whole header and seven bytes of JSON: a proper start that is never
    // finished.
    QTest::newRow("half a hello") << hello(QStringLiteral("slow")).left(12) << silent;
}

void TestKivAirPlayer::peerWithoutHelloClosed()
{
    QFETCH(QByteArray, sent);
    QFETCH(QString, warning);
    // In place before the socket connects, so that the receiver's warning cannot be missed.
    MessageCapture capture;
    auto socket = connectRaw();
    QVERIFY(socket);
    socket->write(sent);
    QVERIFY(socket->waitForDisconnected(30000));
    QVERIFY2(capture.containsPart(QtWarningMsg, QStringLiteral("mirroring receiver: ") + warning),
        qPrintable(capture.messages(QtWarningMsg).join('\n')));
    QVERIFY(m_added.isEmpty());
    // A sender that does say hello is still welcome.
    QVERIFY(connectSender(QStringLiteral("prompt")));
}

void TestKivAirPlayer::frameRefusedBeforeDecoding_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("warning");
    // At four bytes a pixel this picture would take 1.6 GB decoded. What is sent is 24 bytes of
    // it, with 400000 announced, so the refusal cannot depend on the rest arriving.
    const QByteArray bomb = pngStart(20000, 20000);
    // The header of a large picture, and no more of it: refused from the header.
    QTest::newRow("declares 20000x20000") << message(Frame, bomb, 400000) << "refused a frame of 20000x20000";
    QTest::newRow("8192x8192 picture") << message(Frame, encoded(filled(8192, 8192, QImage::Format_Mono), "PNG"))
                                       << "refused a frame of 8192x8192";
    // Few pixels in all, but one side over 4096: the limit holds for each side, not just for the
    // area.
    QTest::newRow("one side too long") << message(Frame, encoded(filled(4097, 8, QImage::Format_Mono), "PNG"))
                                       << "refused a frame of 4097x8";
    // A complete and readable picture in another format, refused for its format and not for its
    // size.
    QTest::newRow("no PNG") << message(Frame, encoded(filled(8, 8, QImage::Format_RGB32), "BMP"))
                            << "refused a frame that is no PNG";
}

void TestKivAirPlayer::frameRefusedBeforeDecoding()
{
    QFETCH(QByteArray, sent);
    QFETCH(QString, warning);
    MessageCapture capture;
    auto sender = connectSender(QStringLiteral("bomber"));
    QVERIFY(sender);
    sender->write(sent);
    QVERIFY(sender->waitForDisconnected(30000));
    QVERIFY2(capture.containsPart(QtWarningMsg, QStringLiteral("mirroring receiver: ") + warning),
        qPrintable(capture.messages(QtWarningMsg).join('\n')));
    QTRY_COMPARE_WITH_TIMEOUT(m_removed, QStringList { QStringLiteral("bomber") }, 30000);
    QVERIFY(m_frames.isEmpty());
    // The largest picture allowed still passes.
    auto next = connectSender(QStringLiteral("fair"));
    QVERIFY(next);
    // One pixel narrower than the refused 4097x8, which pins the limit from both sides.
    next->write(message(Frame, encoded(filled(4096, 8, QImage::Format_Mono), "PNG")));
    QTRY_COMPARE_WITH_TIMEOUT(m_frames.size(), 1, 30000);
    QCOMPARE(m_frames.first().size(), QSize(4096, 8));
}

void TestKivAirPlayer::secondSenderOfOneUuidRefused()
{
    MessageCapture capture;
    auto first = connectSender(QStringLiteral("twin"));
    QVERIFY(first);
    auto second = connectRaw();
    QVERIFY(second);
    second->write(hello(QStringLiteral("twin")));
    QVERIFY(second->waitForDisconnected(30000));
    QVERIFY(capture.containsPart(QtWarningMsg, QStringLiteral("refused a second connection of sender twin")));
    // The first one still mirrors, and goes once.
    first->write(message(Frame, encoded(filled(8, 8, QImage::Format_RGB32), "PNG")));
    QTRY_COMPARE_WITH_TIMEOUT(m_frames.size(), 1, 30000);
    first->disconnectFromHost();
    // Exactly one removal: the refused twin must not report the shared uuid as gone, either when
    // it is closed or later.
    QTRY_COMPARE_WITH_TIMEOUT(m_removed, QStringList { QStringLiteral("twin") }, 30000);
    QCOMPARE(m_added, QStringList { QStringLiteral("twin") });
}

void TestKivAirPlayer::connectionsBounded()
{
    // Holds the sockets open, since a destroyed socket would give its place back.
    std::vector<std::unique_ptr<QTcpSocket>> senders;
    for (int i = 0; i < 32; ++i) {
        senders.push_back(connectSender(QStringLiteral("s%1").arg(i)));
        QVERIFY(senders.back());
    }
    MessageCapture capture;
    auto extra = connectRaw();
    QVERIFY(extra);
    QVERIFY(extra->waitForDisconnected(30000));
    QVERIFY(capture.containsPart(QtWarningMsg, QStringLiteral("refused a connection, 32 are open")));
    // A place freed is a place for the next sender.
    senders.front()->disconnectFromHost();
    // The removal has to be seen before the next sender tries, or its connection could arrive
    // while the place is still taken.
    QTRY_COMPARE_WITH_TIMEOUT(m_removed, QStringList { QStringLiteral("s0") }, 30000);
    QVERIFY(connectSender(QStringLiteral("late")));
}

void TestKivAirPlayer::acceptingResumesAfterDescriptorsRunOut()
{
    rlimit original {};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &original), 0);
    std::vector<int> spare;
    // Gives back the descriptors and the limit. It runs before the checks that may fail, because a
    // failing QVERIFY leaves the function at once and would keep the process starved for the tests
    // that follow.
    const auto release = [&] {
        for (int fd : spare)
            close(fd);
        spare.clear();
        setrlimit(RLIMIT_NOFILE, &original);
    };
    rlimit low = original;
    // Lowers the soft limit alone, which can be raised again up to the hard one without
    // privileges. Sixteen above the present count keeps the filling loop short.
    low.rlim_cur = rlim_t(openDescriptors() + 16);
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &low), 0);
    MessageCapture capture;
    // Every descriptor taken but the one the sender's socket needs.
    for (int fd = open("/dev/null", O_RDONLY); fd >= 0; fd = open("/dev/null", O_RDONLY))
        spare.push_back(fd);
    // The client socket takes this last descriptor. The receiver lives in the same process, so
    // none is left for its end of the connection.
    close(spare.back());
    spare.pop_back();
    // Connects even though the receiver cannot accept, because the system completes the handshake
    // for a listening socket by itself.
    auto sender = connectRaw();
    if (!sender)
        release();
    QVERIFY(sender);
    // Waits in the socket's buffer until the connection is accepted, so nothing has to be sent
    // again later.
    sender->write(hello(QStringLiteral("patient")));
    sender->flush();
    // The outcome is kept and checked after release(), so that a failure does not leave the limit
    // low.
    const bool paused = QTest::qWaitFor(
        [&] { return capture.containsPart(QtWarningMsg, QStringLiteral("mirroring receiver: accepting paused")); },
        30000);
    release();
    QVERIFY(paused);
    // No new connection is made here: the receiver must take up the pending one on its own once
    // descriptors are free.
    QTRY_COMPARE_WITH_TIMEOUT(m_added, QStringList { QStringLiteral("patient") }, 30000);
}

QTEST_MAIN(TestKivAirPlayer)
#include "tst_kivairplayer.moc"
