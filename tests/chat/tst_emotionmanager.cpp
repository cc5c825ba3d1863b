/*
 * Runs the sticker manager against a local HTTP server and checks what it requests, stores and
 * signals. A pass reads the catalogue, downloads the pictures and content it needs, writes the
 * result to a store and ends with requestPackagesFinished. Constructing the manager already starts
 * the first pass, so a test sets up its catalogue and files before startManager(). It may then
 * change the server's answers, call runPass() for another pass, and read the store back through
 * the query functions.
 */
#include "HostileHttpServer.h"
#include "MessageCapture.h"
#include "TestEmotionManager.h"

#include "chat/EmotionManager_p.h"

#include "CoreEngine.h"
#include "KivBaseUtils.h"
#include "KivTestUtils.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// Encodes a 6 by 6 picture of one colour, so a test can recognise by a single pixel which file was
// stored. JPEG may shift colours slightly, so the exact colour checks use PNG.
QByteArray pictureBytes(const char *format, QColor colour)
{
    QImage image(6, 6, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The id also serves as the index, so rising ids give rising positions. No package id is written,
// because the manager has to take it from the enclosing group.
QJsonObject sticker(int id, const QString &thumb, const QString &source)
{
    return QJsonObject { { QStringLiteral("id"), id }, { QStringLiteral("index"), id },
        { QStringLiteral("thumb_src"), thumb }, { QStringLiteral("source_src"), source } };
}

QJsonObject group(int id, const QString &icon, const QJsonArray &items)
{
    return QJsonObject { { QStringLiteral("groupId"), id }, { QStringLiteral("groupIndex"), id },
        { QStringLiteral("groupIcon_src"), icon }, { QStringLiteral("items"), items } };
}

const QString kCataloguePath = QStringLiteral("/sysshare/custom/clientEmotions.json");

} // namespace

// Each test gets a fresh directory and server from init(), so neither stored stickers nor request
// counts carry over. The managers are local to the tests and are gone before cleanup() stops the
// server.
class TestEmotionManagerPasses : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstStartFetchesEverything();
    void unchangedPassFetchesOnlyPackageIcons();
    void changedThumbnailKeepsContent();
    void vanishedPackageKeepsItsStickers();
    void missingUpdateTimeWritesZero();
    void invalidIconAddressSendsNothing();
    void halfDownloadsStoreNothing_data();
    void halfDownloadsStoreNothing();
    void unreadableCatalogueKeepsPackages();
    void catalogueWithoutAnswerStillFinishes();
    void catalogueErrorFinishesUntouched();
    void hostileCatalogueEndsWithinBound_data();
    void hostileCatalogueEndsWithinBound();
    void hostilePictureEndsWithinBound_data();
    void hostilePictureEndsWithinBound();
    void itemTaskFetchesBothParts();
    void itemTaskIgnoresIncompleteRequests();
    void itemTaskFailuresStillWriteAndSignal();
    void releasedManagerRunsNothing();

private:
    void serveCatalogue(const QJsonArray &groups, const QJsonValue &updateTime = QJsonValue(1000));
    void serveFile(const QString &path, const QByteArray &body, const QByteArray &type = "image/png");
    // Constructs the manager and waits for the pass it starts; null when
    // that pass did not end.
    std::unique_ptr<TestEmotionManager> startManager();
    bool runPass(TestEmotionManager &manager);
    int hits(const QString &path) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<HostileHttpServer> m_server;
    // The server reads this on each catalogue request, so assigning it between two passes changes
    // what the next pass sees.
    QByteArray m_catalogue;
};

void TestEmotionManagerPasses::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The path must be set before a manager is constructed, so that its store lies in the
    // temporary directory and not among real user data.
    KivBaseUtils::setServer2path(m_dir->path());
    KivEngine::CoreEngine::instance()->setCurrentUserId(7);
    m_server = std::make_unique<HostileHttpServer>();
    QVERIFY(m_server->listen());
    KivEngine::CoreEngine::instance()->setServerAddresses(QUrl(), m_server->baseUrl(), QUrl());
    // The handler captures this object and not the text, so later calls of serveCatalogue() take
    // effect without registering the route again.
    m_server->on("GET", kCataloguePath,
        [this](const LocalHttpServer::Request &) { return LocalHttpServer::reply(200, m_catalogue); });
    KivEmotionFetch::setTimeoutMs(5000);
}

// Time-out and path are settings of the whole process and outlive the test, so both are put back
// here.
void TestEmotionManagerPasses::cleanup()
{
    m_server.reset();
    KivEmotionFetch::setTimeoutMs(0);
    KivBaseUtils::setServer2path(QString());
}

void TestEmotionManagerPasses::serveCatalogue(const QJsonArray &groups, const QJsonValue &updateTime)
{
    QJsonObject root { { QStringLiteral("version"), QStringLiteral("v1") }, { QStringLiteral("groups"), groups } };
    // An undefined value leaves the key out of the document, which differs from sending 0 or null.
    if (!updateTime.isUndefined())
        root.insert(QStringLiteral("updateTime"), updateTime);
    m_catalogue = QJsonDocument(root).toJson();
}

void TestEmotionManagerPasses::serveFile(const QString &path, const QByteArray &body, const QByteArray &type)
{
    // Body and type are captured by value, because the handler runs long after this function has
    // returned.
    m_server->on("GET", path,
        [body, type](const LocalHttpServer::Request &) { return LocalHttpServer::reply(200, body, {}, type); });
}

std::unique_ptr<TestEmotionManager> TestEmotionManagerPasses::startManager()
{
    // The store's set-up (a key derivation per thread) takes seconds under
    // the sanitizers on a loaded machine.
    auto manager = std::make_unique<TestEmotionManager>();
    if (!KivTest::waitForSignal(manager.get(), &EmotionManager::requestPackagesFinished))
        return nullptr;
    return manager;
}

// Asks for a further pass and waits for its end. False means the signal did not come within the
// wait.
bool TestEmotionManagerPasses::runPass(TestEmotionManager &manager)
{
    manager.requestPackages();
    return KivTest::waitForSignal(&manager, &EmotionManager::requestPackagesFinished);
}

// Counts the requests for one path since the server started or clearRequests() was last called.
int TestEmotionManagerPasses::hits(const QString &path) const
{
    return m_server->requests(path).size();
}

// With an empty store everything has to be fetched: one catalogue, two package icons, two
// thumbnails and two contents, each exactly once.
void TestEmotionManagerPasses::firstStartFetchesEverything()
{
    serveCatalogue({ group(1, QStringLiteral("g/1.png"),
                         { sticker(10, QStringLiteral("/t/10.png"), QStringLiteral("s/10.gif")),
                             sticker(11, QStringLiteral("/t/11.png"), QStringLiteral("s/11.gif")) }),
        group(2, QStringLiteral("/g/2.png"), {}) });
    serveFile(QStringLiteral("/g/1.png"), pictureBytes("PNG", Qt::red));
    serveFile(QStringLiteral("/g/2.png"), pictureBytes("PNG", Qt::green));
    serveFile(QStringLiteral("/t/10.png"), pictureBytes("PNG", Qt::blue));
    serveFile(QStringLiteral("/t/11.png"), pictureBytes("PNG", Qt::blue));
    serveFile(QStringLiteral("/s/10.gif"), "GIF89a-ten", "image/gif");
    serveFile(QStringLiteral("/s/11.gif"), "GIF89a-eleven", "image/gif");

    auto manager = startManager();
    QVERIFY(manager);
    QCOMPARE(hits(kCataloguePath), 1);
    // The three address forms as built: "g/1.png" gains a slash, "/g/2.png"
    // and "/t/10.png" keep theirs, content always gets one.
    for (const char *target : { "/g/1.png", "/g/2.png", "/t/10.png", "/t/11.png", "/s/10.gif", "/s/11.gif" }) {
        const auto requests = m_server->requests(QString::fromLatin1(target));
        QVERIFY2(requests.size() == 1, target);
        QCOMPARE(requests.first().target, QByteArray(target));
    }

    std::vector<std::shared_ptr<EmotionPackage>> packages;
    manager->queryEmotionPackages(packages);
    QCOMPARE(packages.size(), size_t(2));
    // Time and version stand at the root of the catalogue, not in the group, and are copied to
    // each package.
    QCOMPARE(packages[0]->timeTag, quint64(1000));
    QCOMPARE(packages[0]->version, QStringLiteral("v1"));
    QCOMPARE(packages[0]->icon.toImage().pixelColor(1, 1), QColor(Qt::red));
    std::vector<PEmotionItem> items;
    manager->queryEmotionItems(1, items);
    QCOMPARE(items.size(), size_t(2));
    // The sticker's JSON has no package id; the 1 comes from the group that lists it.
    QCOMPARE(items[0]->pkgId, 1);
    // The text is no real GIF, so the match shows that content is stored byte for byte without
    // being decoded.
    QCOMPARE(items[0]->data.data(), QByteArray("GIF89a-ten"));
    QCOMPARE(items[1]->data.data(), QByteArray("GIF89a-eleven"));
    QVERIFY(!items[0]->icon.isNull());
}

// When nothing changed, a second pass takes thumbnail and content from the store, but it does
// request the package icon again.
void TestEmotionManagerPasses::unchangedPassFetchesOnlyPackageIcons()
{
    serveCatalogue({ group(
        1, QStringLiteral("g/1.png"), { sticker(10, QStringLiteral("t/10.jpg"), QStringLiteral("s/10.gif")) }) });
    serveFile(QStringLiteral("/g/1.png"), pictureBytes("PNG", Qt::red));
    // A JPEG thumbnail is stored and reused like any other picture.
    serveFile(QStringLiteral("/t/10.jpg"), pictureBytes("JPEG", Qt::white), "image/jpeg");
    serveFile(QStringLiteral("/s/10.gif"), "GIF89a-ten", "image/gif");
    auto manager = startManager();
    QVERIFY(manager);
    // Forgetting the first pass's requests lets the counts below speak for the second one alone.
    m_server->clearRequests();

    QVERIFY(runPass(*manager));
    QCOMPARE(hits(QStringLiteral("/g/1.png")), 1);
    QCOMPARE(hits(QStringLiteral("/t/10.jpg")), 0);
    QCOMPARE(hits(QStringLiteral("/s/10.gif")), 0);
    PEmotionItem stored;
    manager->queryEmotionItem(1, 10, stored);
    QVERIFY(stored);
    QVERIFY(!stored->icon.isNull());
    QCOMPARE(stored->data.data(), QByteArray("GIF89a-ten"));
}

// Thumbnail and content are judged separately, each by its own address. The thumbnail moves from
// t/a.png to t/b.png and is fetched, while the content address stays the same and the stored bytes
// are reused. The new update time of 2000 is written to the sticker as well.
void TestEmotionManagerPasses::changedThumbnailKeepsContent()
{
    serveCatalogue({ group(1, QString(), { sticker(10, QStringLiteral("t/a.png"), QStringLiteral("s/10.gif")) }) });
    serveFile(QStringLiteral("/t/a.png"), pictureBytes("PNG", Qt::red));
    serveFile(QStringLiteral("/t/b.png"), pictureBytes("PNG", Qt::green));
    serveFile(QStringLiteral("/s/10.gif"), "GIF89a-ten", "image/gif");
    auto manager = startManager();
    QVERIFY(manager);
    m_server->clearRequests();

    serveCatalogue(
        { group(1, QString(), { sticker(10, QStringLiteral("t/b.png"), QStringLiteral("s/10.gif")) }) }, 2000);
    QVERIFY(runPass(*manager));
    QCOMPARE(hits(QStringLiteral("/t/b.png")), 1);
    QCOMPARE(hits(QStringLiteral("/s/10.gif")), 0);
    PEmotionItem stored;
    manager->queryEmotionItem(1, 10, stored);
    QCOMPARE(stored->icon.toImage().pixelColor(1, 1), QColor(Qt::green));
    QCOMPARE(stored->data.data(), QByteArray("GIF89a-ten"));
    QCOMPARE(stored->timeTag, quint64(2000));
}

// A package that is gone from the catalogue is removed from the package list, but its stickers
// stay in the store and can still be queried by its id.
void TestEmotionManagerPasses::vanishedPackageKeepsItsStickers()
{
    serveCatalogue({ group(1, QString(), { sticker(10, QString(), QString()) }), group(2, QString(), {}) });
    auto manager = startManager();
    QVERIFY(manager);
    serveCatalogue({ group(2, QString(), {}) });
    QVERIFY(runPass(*manager));
    std::vector<std::shared_ptr<EmotionPackage>> packages;
    manager->queryEmotionPackages(packages);
    QCOMPARE(packages.size(), size_t(1));
    QCOMPARE(packages[0]->id, 2);
    std::vector<PEmotionItem> items;
    manager->queryEmotionItems(1, items);
    QCOMPARE(items.size(), size_t(1));
}

// Without an update time, package and sticker are still written, with 0 as their time.
void TestEmotionManagerPasses::missingUpdateTimeWritesZero()
{
    serveCatalogue({ group(1, QString(), { sticker(10, QString(), QString()) }) }, QJsonValue(QJsonValue::Undefined));
    auto manager = startManager();
    QVERIFY(manager);
    std::shared_ptr<EmotionPackage> package;
    manager->queryEmotionPackage(1, package);
    QVERIFY(package);
    QCOMPARE(package->timeTag, quint64(0));
    PEmotionItem stored;
    manager->queryEmotionItem(1, 10, stored);
    QCOMPARE(stored->timeTag, quint64(0));
}

void TestEmotionManagerPasses::invalidIconAddressSendsNothing()
{
    // The IPv6 bracket is never closed, so this does not parse as a URL.
    serveCatalogue({ group(1, QStringLiteral("http://[::1"), {}) });
    auto manager = startManager();
    QVERIFY(manager);
    // The single request is the one for the catalogue, so nothing was sent for the icon.
    QCOMPARE(m_server->requests().size(), 1);
    std::shared_ptr<EmotionPackage> package;
    manager->queryEmotionPackage(1, package);
    QVERIFY(package);
    QVERIFY(package->icon.isNull());
}

// The three rows fail in different ways. The first delivers its body in full, so just the status
// marks it as failed; the other two report success but break off halfway. The delivery kind
// travels as an int and is cast back in the test.
void TestEmotionManagerPasses::halfDownloadsStoreNothing_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("delivery");
    QTest::newRow("server error") << 500 << int(LocalHttpServer::Delivery::Whole);
    QTest::newRow("cut short") << 200 << int(LocalHttpServer::Delivery::CutHalfway);
    QTest::newRow("reset") << 200 << int(LocalHttpServer::Delivery::ResetHalfway);
}

void TestEmotionManagerPasses::halfDownloadsStoreNothing()
{
    QFETCH(int, status);
    QFETCH(int, delivery);
    const QByteArray content(4096, 'g');
    // The handler holds this flag by reference, so clearing it later mends the same address
    // without a new route.
    bool broken = true;
    m_server->on("GET", QStringLiteral("/s/10.gif"), [&](const LocalHttpServer::Request &) {
        return broken ? LocalHttpServer::reply(status, content, LocalHttpServer::Delivery(delivery), "image/gif")
                      : LocalHttpServer::reply(200, content, LocalHttpServer::Delivery::Whole, "image/gif");
    });
    serveFile(QStringLiteral("/t/10.png"), pictureBytes("PNG", Qt::red));
    serveCatalogue({ group(1, QString(), { sticker(10, QStringLiteral("t/10.png"), QStringLiteral("s/10.gif")) }) });
    auto manager = startManager();
    QVERIFY(manager);
    PEmotionItem stored;
    manager->queryEmotionItem(1, 10, stored);
    QVERIFY(stored);
    QVERIFY2(stored->data.data().isEmpty(), "a broken body must not be stored");
    // The thumbnail arrived intact and is kept although the content failed.
    QVERIFY(!stored->icon.isNull());

    // The catalogue has not changed, yet the next pass asks for the content again, because the
    // store has none for this sticker. This is how a failed download is made good.
    broken = false;
    QVERIFY(runPass(*manager));
    manager->queryEmotionItem(1, 10, stored);
    QCOMPARE(stored->data.data(), content);
}

// The page arrives with status 200, so just the failed parse shows that it is no catalogue. The
// pass must log one warning and leave the packages alone; taking the page for an empty catalogue
// would delete them.
void TestEmotionManagerPasses::unreadableCatalogueKeepsPackages()
{
    serveCatalogue({ group(1, QString(), {}) });
    auto manager = startManager();
    QVERIFY(manager);
    m_catalogue = "<html>maintenance</html>";
    MessageCapture capture;
    QVERIFY(runPass(*manager));
    QCOMPARE(capture.messages(QtWarningMsg).size(), 1);
    std::vector<std::shared_ptr<EmotionPackage>> packages;
    manager->queryEmotionPackages(packages);
    QCOMPARE(packages.size(), size_t(1));
}

void TestEmotionManagerPasses::catalogueWithoutAnswerStillFinishes()
{
    serveCatalogue({});
    auto manager = startManager();
    QVERIFY(manager);
    // This replaces the route from init(). It does so after the first pass, which needs a normal
    // answer to finish.
    m_server->on("GET", kCataloguePath, [](const LocalHttpServer::Request &) {
        return LocalHttpServer::reply(200, QByteArray(), LocalHttpServer::Delivery::Never);
    });
    KivEmotionFetch::setTimeoutMs(300);
    // The pass's wait is far shorter than the default time-out of 300 s: the
    // lowered one ended it.
    QVERIFY(runPass(*manager));
    // One request came from the first pass and one from this one, so the silent request was not
    // repeated.
    QCOMPARE(hits(kCataloguePath), 2);
}

// The body "{}" is valid JSON without groups, so the status has to stop the pass. Reading the body
// anyway would look like an empty catalogue and remove the package.
void TestEmotionManagerPasses::catalogueErrorFinishesUntouched()
{
    serveCatalogue({ group(1, QString(), {}) });
    auto manager = startManager();
    QVERIFY(manager);
    m_server->on("GET", kCataloguePath,
        [](const LocalHttpServer::Request &) { return LocalHttpServer::reply(404, QByteArray("{}")); });
    QVERIFY(runPass(*manager));
    std::vector<std::shared_ptr<EmotionPackage>> packages;
    manager->queryEmotionPackages(packages);
    QCOMPARE(packages.size(), size_t(1));
}

void TestEmotionManagerPasses::hostileCatalogueEndsWithinBound_data()
{
    HostileHttpServer::addRows(HostileHttpServer::networkKinds());
}

// The first pass runs with a good catalogue, so there is a package to lose. The route then turns
// hostile, and the next pass must still end in under 10 seconds and keep that package.
void TestEmotionManagerPasses::hostileCatalogueEndsWithinBound()
{
    QFETCH(HostileHttpServer::Kind, hostile);
    serveCatalogue({ group(1, QString(), {}) });
    auto manager = startManager();
    // Kinds that end only by time get a short limit of 1.5 seconds, well inside the bound; the
    // others have to end without its help.
    KivEmotionFetch::setTimeoutMs(HostileHttpServer::endsByTime(hostile) ? 1500 : 0);
    m_server->serveHostile(kCataloguePath, hostile);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(runPass(*manager));
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    std::vector<std::shared_ptr<EmotionPackage>> packages;
    manager->queryEmotionPackages(packages);
    QCOMPARE(packages.size(), size_t(1));
}

void TestEmotionManagerPasses::hostilePictureEndsWithinBound_data()
{
    // Besides the network faults this adds a hostile picture, a kind the catalogue test has no row
    // for.
    HostileHttpServer::addRows(HostileHttpServer::networkKinds() << HostileHttpServer::Kind::PictureBomb);
}

// Here the very first pass meets the hostile answer, so time-out and routes are set before the
// manager exists. The measured time therefore includes setting up the store.
void TestEmotionManagerPasses::hostilePictureEndsWithinBound()
{
    QFETCH(HostileHttpServer::Kind, hostile);
    KivEmotionFetch::setTimeoutMs(HostileHttpServer::endsByTime(hostile) ? 1500 : 0);
    m_server->serveHostile(QStringLiteral("/t/10.png"), hostile);
    serveFile(QStringLiteral("/s/10.gif"), "GIF89a-ten", "image/gif");
    serveCatalogue({ group(1, QString(), { sticker(10, QStringLiteral("t/10.png"), QStringLiteral("s/10.gif")) }) });
    QElapsedTimer clock;
    clock.start();
    auto manager = startManager();
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    PEmotionItem stored;
    manager->queryEmotionItem(1, 10, stored);
    QVERIFY(stored);
    // The broken thumbnail stays empty, but the sticker is stored and its content is fetched all
    // the same.
    QVERIFY(stored->icon.isNull());
    QCOMPARE(stored->data.data(), QByteArray("GIF89a-ten"));
}

// Downloads one sticker outside a pass. Package 3 is not in the catalogue, which shows that the
// sticker is fetched and stored from its own fields alone.
void TestEmotionManagerPasses::itemTaskFetchesBothParts()
{
    serveCatalogue({});
    auto manager = startManager();
    QVERIFY(manager);
    serveFile(QStringLiteral("/t/5.png"), pictureBytes("PNG", Qt::red));
    serveFile(QStringLiteral("/s/5.gif"), "GIF89a-five", "image/gif");
    auto item = std::make_shared<EmotionItem>();
    item->id = 5;
    item->pkgId = 3;
    item->iconUrl = QUrl(QStringLiteral("t/5.png"));
    item->dataUrl = QUrl(QStringLiteral("s/5.gif"));

    QThread *deliveredOn = nullptr;
    PEmotionItem delivered;
    // Passing this object as the context makes Qt run the lambda on the test's thread even when
    // the signal comes from another one; the thread comparison below relies on that.
    connect(manager.get(), &EmotionManager::downloadEmotionItemFinished, this, [&](PEmotionItem done) {
        deliveredOn = QThread::currentThread();
        delivered = done;
    });
    manager->downloadEmotionItem(item);
    QVERIFY(KivTest::waitUntil([&] { return bool(delivered); }));
    // Comparing the pointers shows that the caller's own object is filled in and handed back, not
    // a copy.
    QCOMPARE(delivered.get(), item.get());
    QCOMPARE(deliveredOn, QThread::currentThread());
    QCOMPARE(hits(QStringLiteral("/t/5.png")), 1);
    QCOMPARE(item->data.data(), QByteArray("GIF89a-five"));
    PEmotionItem stored;
    manager->queryEmotionItem(3, 5, stored);
    QVERIFY(stored);
    QCOMPARE(stored->data.data(), QByteArray("GIF89a-five"));
    QVERIFY(!stored->icon.isNull());
}

// A null sticker, one without a thumbnail address and one without a content address are all
// dropped silently: no request, no signal.
void TestEmotionManagerPasses::itemTaskIgnoresIncompleteRequests()
{
    serveCatalogue({});
    auto manager = startManager();
    QVERIFY(manager);
    m_server->clearRequests();
    QSignalSpy done(manager.get(), &EmotionManager::downloadEmotionItemFinished);
    manager->downloadEmotionItem(PEmotionItem());
    auto noThumb = std::make_shared<EmotionItem>();
    noThumb->dataUrl = QUrl(QStringLiteral("s/1.gif"));
    manager->downloadEmotionItem(noThumb);
    auto noContent = std::make_shared<EmotionItem>();
    noContent->iconUrl = QUrl(QStringLiteral("t/1.png"));
    manager->downloadEmotionItem(noContent);
    // A pass queued behind them proves the worker went past where they would be.
    QVERIFY(runPass(*manager));
    QCOMPARE(done.count(), 0);
    // The one request is the catalogue of the pass above.
    QCOMPARE(m_server->requests().size(), 1);
}

// Neither file has a route, so both downloads fail. The task must still write the sticker and
// signal its end, or a caller waiting for the signal would never go on.
void TestEmotionManagerPasses::itemTaskFailuresStillWriteAndSignal()
{
    serveCatalogue({});
    auto manager = startManager();
    QVERIFY(manager);
    auto item = std::make_shared<EmotionItem>();
    item->id = 4;
    item->pkgId = 2;
    item->iconUrl = QUrl(QStringLiteral("t/missing.png"));
    // The query may hold a signature, which stays out of the log.
    item->dataUrl = QUrl(QStringLiteral("s/missing.gif?sig=secret"));
    // These bytes must survive, so a failed download may not clear what the sticker already holds.
    item->data.setData(QByteArray("kept"));
    MessageCapture capture;
    QSignalSpy done(manager.get(), &EmotionManager::downloadEmotionItemFinished);
    manager->downloadEmotionItem(item);
    QVERIFY(done.wait(KivTest::kWaitMs));
    QCOMPARE(done.first().first().value<PEmotionItem>().get(), item.get());
    const QStringList warnings = capture.messages(QtWarningMsg);
    // One warning belongs to the content and one to the thumbnail.
    QCOMPARE(warnings.size(), 2);
    // 203 is Qt's code for content not found, followed by package id 2 and sticker id 4. The
    // address ends before its question mark, which keeps the query out of the log.
    QCOMPARE(warnings.first(), QStringLiteral("downlaodGif error: 203 2 4 s/missing.gif"));
    PEmotionItem stored;
    manager->queryEmotionItem(2, 4, stored);
    QVERIFY(stored);
    QCOMPARE(stored->data.data(), QByteArray("kept"));
}

// After release() a request for a pass is turned away with an info message: nothing is sent and no
// finish signal comes. Code that waits for that signal must therefore not ask after a release.
void TestEmotionManagerPasses::releasedManagerRunsNothing()
{
    serveCatalogue({});
    auto manager = startManager();
    QVERIFY(manager);
    manager->release();
    m_server->clearRequests();
    MessageCapture capture;
    QSignalSpy finished(manager.get(), &EmotionManager::requestPackagesFinished);
    manager->requestPackages();
    // Nothing is expected to happen, so there is no signal to wait for; the loop runs for 200 ms
    // to give a stray request or signal time to show up.
    KivTest::spinEventLoop(200);
    QCOMPARE(finished.count(), 0);
    QVERIFY(m_server->requests().isEmpty());
    QVERIFY(capture.contains(QtInfoMsg, QStringLiteral("task pool is stoped")));
}

QTEST_MAIN(TestEmotionManagerPasses)
#include "tst_emotionmanager.moc"
