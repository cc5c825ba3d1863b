/*
 * Runs the avatar manager against a local HTTP server and checks three things after each fetch:
 * the pixmaps that reach the callbacks, the server's request log and the files in the cache
 * folder. Fetches go through the process-wide instance and are answered later, so a test queues
 * its calls, spins the event loop with QTRY_* and only then compares. The cache root is pointed at
 * one temporary directory for the whole run, while init() registers a fresh red picture before
 * each test or data row. Tests that look at the disk drain the global thread pool first. Tests
 * that change a process-wide time limit put it back at their end.
 */
#include "assistant/agents/AgentAvatarManager.h"

#include "HostileHttpServer.h"
#include "KivBaseUtils.h"
#include "KivNetworkAccessManager.h"
#include "KivReplyLimits.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

namespace {

// The buffer writes straight into bytes, so the array holds the whole encoded file once save()
// returns. PNG is lossless, which lets tests compare decoded colours exactly.
QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Equal arguments give equal bytes within a run; fileEqualsBodyAndNoTemporaryRemains() relies on
// this when it calls the function again to rebuild the body the server sent.
QByteArray squarePng(const QColor &colour, int side = 64)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    return pngOf(image);
}

// Collects what the callbacks of one receiver got, in order.
struct Results {
    // Passed to fetchAvatar() as the receiver. It dies with the struct, so when a failed check
    // leaves a test early, a late answer is skipped instead of being written into a dead list.
    QObject receiver;
    QList<QPixmap> pixmaps;
    // The lambda keeps a pointer to this struct, so the struct must stay where it is while answers
    // are pending. The QObject member already forbids copying it.
    std::function<void(QPixmap)> callback()
    {
        return [this](const QPixmap &pixmap) { pixmaps << pixmap; };
    }
};

} // namespace

class TestAgentAvatarManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void twentyWaitersOneRequest();
    void ratiosShareOneDownload();
    void notFoundGivesEmptyInOrderAndAsksAgain();
    void newSizeReadsTheDiskFile();
    void silentServerEndsEmptyThenAsksAgain();
    void hostileServerGivesEmptyPicture_data();
    void hostileServerGivesEmptyPicture();
    void groupsByFuzzyRatio();
    void memoryHitServedWithoutFileOrRequest();
    void callbackNeverInsideFetch();
    void deletedReceiverSkipped();
    void fileEqualsBodyAndNoTemporaryRemains();
    void undecodableBytesLeaveNoFile();
    void fileNames_data();
    void fileNames();
    void circularImage();
    void circularImageKeepsMiddleStripe();
    void keySizes_data();
    void keySizes();

private:
    QString url(const QString &path) const { return m_server.baseUrl().toString() + path; }
    int requestsTo(const QString &path) const { return m_server.requests(path).size(); }
    // Blocks without running the event loop, so no queued callback is delivered during the wait.
    // Call it after the callback has arrived and before touching the cache file.
    void waitForPool() { QThreadPool::globalInstance()->waitForDone(); }

    HostileHttpServer m_server;
    // Holds the cache files of all tests in this run and is removed with the test object, so one
    // test can see files left by an earlier one.
    QTemporaryDir m_root;
    // Goes up once per init() call, and Qt Test calls init() before each data row too, so every
    // row gets an address of its own.
    int m_serial = 0;
    QString m_path;
};

void TestAgentAvatarManager::initTestCase()
{
    QVERIFY(m_server.listen());
    KivBaseUtils::setServer2path(m_root.path());
}

void TestAgentAvatarManager::init()
{
    // Every test asks for addresses of its own: the manager's memory lives for the process.
    m_path = QStringLiteral("/avatar/%1/a.png").arg(++m_serial);
    // The handler answers as often as it is asked and counts nothing; repeated downloads show up
    // only in the server's request log, read through requestsTo().
    m_server.on("GET", m_path, [](const LocalHttpServer::Request &) {
        return LocalHttpServer::reply(200, squarePng(Qt::red), LocalHttpServer::Delivery::Whole, "image/png");
    });
}

void TestAgentAvatarManager::cleanupTestCase()
{
    // silentServerEndsEmptyThenAsksAgain() restores this limit on its last line, but a failed
    // QVERIFY or QCOMPARE returns from the test before reaching it.
    KivNetworkAccessManager::setRequestIdleTimeout(KivNetworkAccessManager::kRequestIdleTimeoutMs);
}

void TestAgentAvatarManager::twentyWaitersOneRequest()
{
    // All twenty calls are made before the event loop runs again, so they are all waiting when the
    // first answer is delivered.
    Results results;
    for (int i = 0; i < 20; ++i)
        AgentAvatarManager::instance().fetchAvatar(
            url(m_path), QSize(24, 24), 1.0, &results.receiver, results.callback());
    QTRY_COMPARE(results.pixmaps.size(), 20);
    QCOMPARE(requestsTo(m_path), 1);
    for (const QPixmap &pixmap : qAsConst(results.pixmaps)) {
        QCOMPARE(pixmap.size(), QSize(24, 24));
        // Copies of a QPixmap share one cacheKey(), while a pixmap built separately has another.
        // Equal keys therefore show that the picture was made once and handed to all twenty.
        QCOMPARE(pixmap.cacheKey(), results.pixmaps.first().cacheKey());
    }
}

void TestAgentAvatarManager::ratiosShareOneDownload()
{
    Results one;
    Results two;
    AgentAvatarManager::instance().fetchAvatar(url(m_path), QSize(24, 24), 1.0, &one.receiver, one.callback());
    AgentAvatarManager::instance().fetchAvatar(url(m_path), QSize(24, 24), 2.0, &two.receiver, two.callback());
    QTRY_VERIFY(one.pixmaps.size() == 1 && two.pixmaps.size() == 1);
    QCOMPARE(requestsTo(m_path), 1);
    QCOMPARE(one.pixmaps.first().size(), QSize(24, 24));
    // size() counts device pixels: 24 x 2.0 = 48. The ratio travels with the pixmap, so it still
    // paints as 24 x 24 logical pixels.
    QCOMPARE(two.pixmaps.first().size(), QSize(48, 48));
    QCOMPARE(two.pixmaps.first().devicePixelRatio(), 2.0);
}

void TestAgentAvatarManager::notFoundGivesEmptyInOrderAndAsksAgain()
{
    const QString missing = QStringLiteral("/avatar/missing-%1.png").arg(m_serial);
    m_server.on("GET", missing, [](const LocalHttpServer::Request &) { return LocalHttpServer::reply(404, "no"); });
    QObject receiver;
    QStringList order;
    const QStringList names = { QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third") };
    for (int i = 0; i < names.size(); ++i) {
        const QString name = names.at(i);
        // The ratios are 1.0, 2.0 and 3.0, so the three waiters want different pictures from one
        // download. The answers must still come in the order of the calls, even across ratios.
        AgentAvatarManager::instance().fetchAvatar(url(missing), QSize(24, 24), 1.0 + i, &receiver,
            [&order, name](const QPixmap &pixmap) { order << (pixmap.isNull() ? name : QStringLiteral("picture")); });
    }
    QTRY_COMPARE(order, names);
    QCOMPARE(requestsTo(missing), 1);
    QVERIFY(!QFile::exists(AgentAvatarManager::instance().cacheFilePath(url(missing))));
    // A 404 is not remembered, so this fetch goes out again. The callback captures nothing because
    // the test ends once the request is logged, perhaps before its answer.
    AgentAvatarManager::instance().fetchAvatar(url(missing), QSize(24, 24), 1.0, &receiver, [](QPixmap) {});
    QTRY_COMPARE(requestsTo(missing), 2);
}

void TestAgentAvatarManager::newSizeReadsTheDiskFile()
{
    Results first;
    Results later;
    AgentAvatarManager::instance().fetchAvatar(url(m_path), QSize(24, 24), 1.0, &first.receiver, first.callback());
    QTRY_COMPARE(first.pixmaps.size(), 1);
    // The second fetch has to find the file on disk, so its writing must be over first.
    waitForPool();
    // The memory key contains the device size, so 30 x 30 misses the entry made for 24 x 24. With
    // the request count still at 1, the picture can only have come from the file.
    AgentAvatarManager::instance().fetchAvatar(url(m_path), QSize(30, 30), 1.0, &later.receiver, later.callback());
    QTRY_COMPARE(later.pixmaps.size(), 1);
    QCOMPARE(later.pixmaps.first().size(), QSize(30, 30));
    QCOMPARE(requestsTo(m_path), 1);
}

void TestAgentAvatarManager::silentServerEndsEmptyThenAsksAgain()
{
    const QString silent = QStringLiteral("/avatar/silent-%1.png").arg(m_serial);
    m_server.on("GET", silent, [](const LocalHttpServer::Request &) {
        LocalHttpServer::Response response;
        response.delivery = LocalHttpServer::Delivery::Never;
        return response;
    });
    // The server never answers this path, so only the idle limit can end the request. 300 ms fits
    // well inside the five seconds that QTRY_COMPARE waits by default.
    KivNetworkAccessManager::setRequestIdleTimeout(300);
    Results results;
    AgentAvatarManager::instance().fetchAvatar(url(silent), QSize(24, 24), 1.0, &results.receiver, results.callback());
    QTRY_COMPARE(results.pixmaps.size(), 1);
    QVERIFY(results.pixmaps.first().isNull());
    AgentAvatarManager::instance().fetchAvatar(url(silent), QSize(24, 24), 1.0, &results.receiver, results.callback());
    // Waits for the second request and then for its empty answer, so the short limit stays in
    // force until both fetches are over.
    QTRY_COMPARE(requestsTo(silent), 2);
    QTRY_COMPARE(results.pixmaps.size(), 2);
    KivNetworkAccessManager::setRequestIdleTimeout(KivNetworkAccessManager::kRequestIdleTimeoutMs);
}

void TestAgentAvatarManager::hostileServerGivesEmptyPicture_data()
{
    HostileHttpServer::addRows(HostileHttpServer::networkKinds() << HostileHttpServer::Kind::PictureBomb);
}

void TestAgentAvatarManager::hostileServerGivesEmptyPicture()
{
    QFETCH(HostileHttpServer::Kind, hostile);
    // Only the kinds that end by time get the 1500 ms limit. The others run with 0, the value that
    // is also put back at the end.
    KivReplyLimits::setTotalTimeout(HostileHttpServer::endsByTime(hostile) ? 1500 : 0);
    const QString path = QStringLiteral("/avatar/hostile-%1.png").arg(m_serial);
    m_server.serveHostile(path, hostile);
    Results results;
    QElapsedTimer clock;
    clock.start();
    AgentAvatarManager::instance().fetchAvatar(url(path), QSize(24, 24), 1.0, &results.receiver, results.callback());
    // The wait is longer than the 20 seconds allowed below, so an answer after 25 seconds fails
    // with its measured time instead of as a bare timeout.
    QTRY_COMPARE_WITH_TIMEOUT(results.pixmaps.size(), 1, 30000);
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(results.pixmaps.first().isNull());
    KivReplyLimits::setTotalTimeout(0);
    // Lets pool work from this row finish before the next row starts.
    waitForPool();
}

void TestAgentAvatarManager::groupsByFuzzyRatio()
{
    Results a;
    Results b;
    Results c;
    AgentAvatarManager::instance().fetchAvatar(url(m_path), QSize(24, 24), 1.0, &a.receiver, a.callback());
    // qFuzzyCompare() for doubles accepts a difference when difference x 1e12 is at most the
    // smaller value. Here that is 0.1 against 1, so the ratios match; for 1.01 it is 1e10, so they
    // do not.
    AgentAvatarManager::instance().fetchAvatar(url(m_path), QSize(24, 24), 1.0 + 1e-13, &b.receiver, b.callback());
    AgentAvatarManager::instance().fetchAvatar(url(m_path), QSize(24, 24), 1.01, &c.receiver, c.callback());
    QTRY_VERIFY(a.pixmaps.size() == 1 && b.pixmaps.size() == 1 && c.pixmaps.size() == 1);
    // 1.0 and 1.0 + 1e-13 share one job; 1.01 has its own, under the same key (24 px).
    QCOMPARE(a.pixmaps.first().cacheKey(), b.pixmaps.first().cacheKey());
    QVERIFY(a.pixmaps.first().cacheKey() != c.pixmaps.first().cacheKey());
    QCOMPARE(AgentAvatarManager::memCacheKey(url(m_path), QSize(24, 24), 1.01),
        AgentAvatarManager::memCacheKey(url(m_path), QSize(24, 24), 1.0));
}

void TestAgentAvatarManager::memoryHitServedWithoutFileOrRequest()
{
    Results results;
    AgentAvatarManager::instance().fetchAvatar(url(m_path), QSize(24, 24), 1.0, &results.receiver, results.callback());
    QTRY_COMPARE(results.pixmaps.size(), 1);
    // The file must be fully written before it is removed: remove() fails on a missing file, and a
    // later write would bring it back.
    waitForPool();
    QVERIFY(QFile::remove(AgentAvatarManager::instance().cacheFilePath(url(m_path))));
    AgentAvatarManager::instance().fetchAvatar(url(m_path), QSize(24, 24), 1.0, &results.receiver, results.callback());
    QTRY_COMPARE(results.pixmaps.size(), 2);
    // The file is gone and the server was asked only once, so memory is the one source left. The
    // equal cacheKey() below confirms that it is the same pixmap.
    QCOMPARE(requestsTo(m_path), 1);
    QCOMPARE(results.pixmaps.at(1).cacheKey(), results.pixmaps.at(0).cacheKey());
}

void TestAgentAvatarManager::callbackNeverInsideFetch()
{
    Results warm;
    AgentAvatarManager::instance().fetchAvatar(url(m_path), QSize(24, 24), 1.0, &warm.receiver, warm.callback());
    QTRY_COMPARE(warm.pixmaps.size(), 1);
    // Both addresses could be answered at once: the first is already in memory, the second is
    // empty and has nothing to download.
    for (const QString &address : { url(m_path), QString() }) {
        bool flag = false;
        bool seenInside = true;
        QObject receiver;
        // flag stays false until fetchAvatar() has returned, so a callback run inside the call
        // would copy that false into seenInside.
        AgentAvatarManager::instance().fetchAvatar(
            address, QSize(24, 24), 1.0, &receiver, [&](QPixmap) { seenInside = flag; });
        flag = true;
        QTRY_VERIFY(seenInside);
    }
}

void TestAgentAvatarManager::deletedReceiverSkipped()
{
    auto *gone = new QObject;
    int goneCalls = 0;
    Results kept;
    AgentAvatarManager::instance().fetchAvatar(
        url(m_path), QSize(24, 24), 1.0, gone, [&goneCalls](QPixmap) { ++goneCalls; });
    // Joins the same address after the receiver that is about to go. Answers come in call order,
    // so once this one has arrived the deleted receiver's turn has passed and a count of 0 is
    // final.
    AgentAvatarManager::instance().fetchAvatar(url(m_path), QSize(24, 24), 1.0, &kept.receiver, kept.callback());
    delete gone;
    QTRY_COMPARE(kept.pixmaps.size(), 1);
    QCOMPARE(goneCalls, 0);
}

void TestAgentAvatarManager::fileEqualsBodyAndNoTemporaryRemains()
{
    Results results;
    AgentAvatarManager::instance().fetchAvatar(url(m_path), QSize(24, 24), 1.0, &results.receiver, results.callback());
    QTRY_COMPARE(results.pixmaps.size(), 1);
    waitForPool();
    QFile file(AgentAvatarManager::instance().cacheFilePath(url(m_path)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared byte for byte with the server's body: the file holds the download itself, not the
    // scaled or rounded picture.
    QCOMPARE(file.readAll(), squarePng(Qt::red));
    // The folder also holds files from earlier tests, so the pattern checks their leftovers as
    // well. A temporary name with a further suffix, such as one ending in .png.Ab12Cd, has a
    // second dot and fails.
    const QStringList entries = QDir(m_root.path() + QStringLiteral("/agenticon")).entryList(QDir::Files);
    for (const QString &entry : entries)
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{32}\\.[A-Za-z0-9]{1,5}$")).match(entry).hasMatch(),
            qPrintable(entry));
}

void TestAgentAvatarManager::undecodableBytesLeaveNoFile()
{
    const QString broken = QStringLiteral("/avatar/broken-%1.png").arg(m_serial);
    m_server.on("GET", broken, [](const LocalHttpServer::Request &) {
        return LocalHttpServer::reply(200, "<html>error page</html>", LocalHttpServer::Delivery::Whole, "text/html");
    });
    Results results;
    AgentAvatarManager::instance().fetchAvatar(url(broken), QSize(24, 24), 1.0, &results.receiver, results.callback());
    QTRY_COMPARE(results.pixmaps.size(), 1);
    QVERIFY(results.pixmaps.first().isNull());
    waitForPool();
    QVERIFY(!QFile::exists(AgentAvatarManager::instance().cacheFilePath(url(broken))));
    // The same device size is answered empty from memory.
    AgentAvatarManager::instance().fetchAvatar(url(broken), QSize(24, 24), 1.0, &results.receiver, results.callback());
    QTRY_COMPARE(results.pixmaps.size(), 2);
    QVERIFY(results.pixmaps.at(1).isNull());
    // Still one request: a body that arrived but could not be decoded is remembered as empty,
    // whereas a 404 is asked for again.
    QCOMPARE(requestsTo(broken), 1);
}

// A name starting with a dot is compared as an ending only; otherwise the whole file name must
// match. The suffix comes from the decoded last path segment and must be one to five letters or
// digits, or .jpg is used.
void TestAgentAvatarManager::fileNames_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("name");
    QTest::newRow("png with query") << QStringLiteral("https://example.com/a/avatar.png?x=1")
                                    << QStringLiteral("bd5ee2b457cf02dac24a527ebc8697ff.png");
    QTest::newRow("no dot") << QStringLiteral("https://example.com/a/avatar")
                            << QStringLiteral("8cda236488371662f6b351d43411436b.jpg");
    // The only dot is in the folder a.b; the last segment, c, has no suffix of its own.
    QTest::newRow("dot in a folder") << QStringLiteral("https://example.com/a.b/c") << QStringLiteral(".jpg");
    QTest::newRow("trailing slash") << QStringLiteral("https://example.com/x/a.png/") << QStringLiteral(".jpg");
    QTest::newRow("decoded") << QStringLiteral("https://example.com/%E5%A4%B4.jpeg") << QStringLiteral(".jpeg");
    QTest::newRow("nul") << QStringLiteral("https://example.com/a.p%00ng") << QStringLiteral(".jpg");
    // Decoding turns %3A into a colon, so the text after the last dot is png:evil, which is not
    // purely letters and digits. The rows before and after do the same with NUL and a backslash.
    QTest::newRow("colon") << QStringLiteral("https://example.com/a.png%3Aevil") << QStringLiteral(".jpg");
    QTest::newRow("backslash") << QStringLiteral("https://example.com/a.p%5Cng") << QStringLiteral(".jpg");
    QTest::newRow("six letters") << QStringLiteral("https://example.com/a.abcdef") << QStringLiteral(".jpg");
}

void TestAgentAvatarManager::fileNames()
{
    QFETCH(QString, address);
    QFETCH(QString, name);
    const QString path = AgentAvatarManager::instance().cacheFilePath(address);
    // Checked for every row: whatever the address contains, the file stays directly inside the
    // agenticon folder.
    QCOMPARE(QFileInfo(path).path(), m_root.path() + QStringLiteral("/agenticon"));
    // For .jpg the file name must be 32 + 4 = 36 characters long, and for .jpeg 37, so nothing can
    // sit between the hash and the suffix.
    if (name.startsWith(QLatin1Char('.')))
        QVERIFY2(QFileInfo(path).fileName().endsWith(name) && QFileInfo(path).fileName().size() == 32 + name.size(),
            qPrintable(path));
    else
        QCOMPARE(QFileInfo(path).fileName(), name);
}

void TestAgentAvatarManager::circularImage()
{
    const QImage image = AgentAvatarManager::makeCircularImage(squarePng(Qt::blue), QSize(24, 24), 1.0);
    QCOMPARE(image.size(), QSize(24, 24));
    // The circle has radius 12 around the middle. The centre of the corner pixel lies about 16.3
    // away (11.5 x 1.41), so it must be fully transparent.
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(image.pixelColor(12, 12), QColor(Qt::blue));
    QVERIFY(AgentAvatarManager::makeCircularImage("not a picture", QSize(24, 24), 1.0).isNull());
}

void TestAgentAvatarManager::circularImageKeepsMiddleStripe()
{
    // Three stripes side by side, each as wide as the picture is high: only the middle one stays.
    QImage wide(300, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    for (int y = 0; y < 100; ++y) {
        for (int x = 100; x < 200; ++x)
            wide.setPixelColor(x, y, Qt::green);
    }
    const QImage image = AgentAvatarManager::makeCircularImage(pngOf(wide), QSize(24, 24), 1.0);
    QCOMPARE(image.pixelColor(12, 12), QColor(Qt::green));
    // Columns 2 and 21 tell cropping from squeezing. If all 300 columns were squeezed into 24,
    // each stripe would be 8 wide and both of these pixels would be red.
    QCOMPARE(image.pixelColor(2, 12), QColor(Qt::green));
    QCOMPARE(image.pixelColor(21, 12), QColor(Qt::green));
}

void TestAgentAvatarManager::keySizes_data()
{
    QTest::addColumn<double>("dpr");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("1.5") << 1.5 << QStringLiteral("@36x36");
    // 24 x 1.0625 = 25.5, which must round up to 26; cutting off the fraction would give 25. The
    // row above is exact: 24 x 1.5 = 36.
    QTest::newRow("1.0625") << 1.0625 << QStringLiteral("@26x26");
}

void TestAgentAvatarManager::keySizes()
{
    QFETCH(double, dpr);
    QFETCH(QString, suffix);
    QCOMPARE(AgentAvatarManager::memCacheKey(QStringLiteral("u"), QSize(24, 24), dpr), QStringLiteral("u") + suffix);
}

QTEST_MAIN(TestAgentAvatarManager)
#include "tst_agentavatarmanager.moc"
