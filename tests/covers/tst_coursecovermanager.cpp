#include "CoverFixture.h"
#include "HostileHttpServer.h"
#include "KivTestUtils.h"
#include "MessageCapture.h"

#include "covers/CatalogueFetch_p.h"

#include "CoreEngine.h"
#include "KivBaseUtils.h"
#include "KivSettings.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using Items = std::vector<std::shared_ptr<CourseCoverItem>>;
using Packages = std::vector<std::shared_ptr<CourseCoverPackage>>;
using Response = LocalHttpServer::Response;

Q_DECLARE_METATYPE(LocalHttpServer::Delivery)

namespace {

const QString kCatalogue = QStringLiteral("/sysshare/custom/clientCourseCover.json");

QColor colourOf(int id, bool small)
{
    return QColor(QColor::fromHsv((id * 37) % 360, small ? 120 : 255, 200).rgb());
}

// Every new store logs its missing table-version table once.
QStringList unexpectedProblems(const MessageCapture &capture)
{
    QStringList problems = capture.problems();
    problems.removeAll(QStringLiteral("sql fail: no such table: TableVersion"));
    return problems;
}

#define VERIFY_NO_OTHER_PROBLEMS(capture)                                                                              \
    QVERIFY2(unexpectedProblems(capture).isEmpty(), qPrintable(unexpectedProblems(capture).join(QLatin1Char('\n'))))

// Two packages: 1 with covers 1 and 2, 2 with cover 3 and the disabled 4.
QJsonArray twoPackages()
{
    return QJsonArray { CoverFixture::group(1, 0, { CoverFixture::cover(1), CoverFixture::cover(2) }),
        CoverFixture::group(2, 1, { CoverFixture::cover(3), CoverFixture::cover(4, false) }) };
}

// What the manager told, as seen on the GUI thread.
class Recorder : public QObject
{
public:
    explicit Recorder(CourseCoverManager *manager)
    {
        connect(manager, &CourseCoverManager::startGetPackInfo, this, [this] { ++starts; });
        connect(manager, &CourseCoverManager::sendPkgInfo, this,
            [this](int pkgId, int pkgSize, int itemSize, QVector<int> itemIds, QString name) {
                QStringList list;
                for (int id : itemIds)
                    list << QString::number(id);
                infos
                    << QStringLiteral("%1/%2/%3/%4/%5").arg(pkgId).arg(pkgSize).arg(itemSize).arg(list.join(','), name);
                afterFinish = afterFinish || !finished.isEmpty();
            });
        connect(manager, &CourseCoverManager::downLoadItemFinished, this,
            [this](int itemId, QPixmap spixmap, QString surl, QPixmap pixmap, QString url) {
                done << itemId;
                doneSmallNull[itemId] = spixmap.isNull();
                doneLargeNull[itemId] = pixmap.isNull();
                doneUrls[itemId] = surl + QLatin1Char('|') + url;
                afterFinish = afterFinish || !finished.isEmpty();
            });
        connect(manager, &CourseCoverManager::requestPackagesFinished, this, [this](bool value) { finished << value; });
    }

    QList<int> sortedDone() const
    {
        QList<int> list = done;
        std::sort(list.begin(), list.end());
        return list;
    }

    int starts = 0;
    QStringList infos;
    QList<int> done;
    QMap<int, bool> doneSmallNull;
    QMap<int, bool> doneLargeNull;
    QMap<int, QString> doneUrls;
    QList<bool> finished;
    bool afterFinish = false;
};

} // namespace

class TestCourseCoverManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pass_data();
    void pass();
    void staticAddressKeepsHost_data();
    void staticAddressKeepsHost();
    void halfDownloadIsRepairedNextStart_data();
    void halfDownloadIsRepairedNextStart();
    void interruptedPassKeepsOldCatalogue();
    void atMostFivePicturesAtOnce();
    void silentPictureEndsAtTimeout();
    void idInTwoPackagesDownloadsBoth();
    void hostileCatalogueEndsWithinBound_data();
    void hostileCatalogueEndsWithinBound();
    void hostilePictureEndsWithinBound_data();
    void hostilePictureEndsWithinBound();
    void addressesAreLoggedWithoutQueries();
    void releaseRefusesLaterRequests();
    void pendingTableJoinsBothPictures();

private:
    void servePictures();
    void serveCatalogue(const QByteArray &body);
    // Starts a manager and waits for its first pass.
    bool start();
    bool requestAndWait();
    QString storeSummary();
    QStringList requestedPaths() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<HostileHttpServer> m_server;
    std::unique_ptr<ExposedManager> m_manager;
    std::unique_ptr<Recorder> m_recorder;
};

void TestCourseCoverManager::initTestCase()
{
    KivSettings::instance()->setUiLang(QStringLiteral("en_US"));
}

void TestCourseCoverManager::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    KivBaseUtils::setServer2path(m_dir->filePath(QStringLiteral("server")));
    m_server = std::make_unique<HostileHttpServer>();
    QVERIFY(m_server->listen());
    KivEngine::CoreEngine::instance()->setServerAddresses(QUrl(), m_server->baseUrl(), QUrl());
    servePictures();
}

void TestCourseCoverManager::cleanup()
{
    m_recorder.reset();
    m_manager.reset();
    m_server.reset();
    KivCatalogueFetch::setTimeoutMs(0);
    KivBaseUtils::setServer2path(QString());
    m_dir.reset();
}

void TestCourseCoverManager::servePictures()
{
    for (int id = 1; id <= 40; ++id) {
        for (bool small : { true, false }) {
            const QByteArray body = CoverFixture::png(colourOf(id, small));
            m_server->on("GET", QStringLiteral("/%1%2.png").arg(small ? "s" : "l").arg(id),
                [body](const LocalHttpServer::Request &) {
                    return LocalHttpServer::reply(200, body, LocalHttpServer::Delivery::Whole, "image/png");
                });
        }
    }
}

void TestCourseCoverManager::serveCatalogue(const QByteArray &body)
{
    m_server->on(
        "GET", kCatalogue, [body](const LocalHttpServer::Request &) { return LocalHttpServer::reply(200, body); });
}

bool TestCourseCoverManager::start()
{
    m_recorder.reset();
    m_manager = std::make_unique<ExposedManager>();
    m_recorder = std::make_unique<Recorder>(m_manager.get());
    return KivTest::waitUntil([this] { return !m_recorder->finished.isEmpty(); });
}

bool TestCourseCoverManager::requestAndWait()
{
    m_recorder = std::make_unique<Recorder>(m_manager.get());
    m_manager->requestPackages();
    // The queued start of the request comes after the pass has begun.
    return KivTest::waitUntil([this] { return !m_recorder->finished.isEmpty() && m_recorder->starts == 2; });
}

QStringList TestCourseCoverManager::requestedPaths() const
{
    QStringList paths;
    for (const auto &request : m_server->requests())
        paths << request.path;
    std::sort(paths.begin(), paths.end());
    return paths;
}

// "snap; package ids; per package the enabled covers as id:small:large; the
// covers lacking a picture"
QString TestCourseCoverManager::storeSummary()
{
    quint64 snap = 0;
    m_manager->querySnapTime(snap);
    Packages packages;
    m_manager->queryCourseCoverPackages(packages);
    QStringList parts { QString::number(snap) };
    QStringList packageIds;
    QStringList covers;
    for (const auto &package : packages) {
        packageIds << QString::number(package->id);
        Items items;
        m_manager->queryCourseCoverItems(package->id, items);
        for (const auto &item : items) {
            const auto picture = [&](const QPixmap &pixmap, bool small) {
                if (pixmap.isNull())
                    return QStringLiteral("-");
                return pixmap.toImage().pixelColor(0, 0) == colourOf(item->id, small) ? QStringLiteral("ok")
                                                                                      : QStringLiteral("?");
            };
            covers
                << QStringLiteral("%1:%2:%3").arg(item->id).arg(picture(item->sIcon, true), picture(item->icon, false));
        }
    }
    Items defects;
    m_manager->queryCourseCoverItemsWidhtdefect(defects);
    QStringList defectIds;
    for (const auto &item : defects)
        defectIds << QString::number(item->id);
    defectIds.sort();
    parts << packageIds.join(',') << covers.join(',') << defectIds.join(',');
    return parts.join(';');
}

void TestCourseCoverManager::pass_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<LocalHttpServer::Delivery>("delivery");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QStringList>("infos");
    QTest::addColumn<QList<int>>("done");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<QString>("store");

    const QByteArray first = CoverFixture::catalogue(10, twoPackages());
    const QStringList allPictures { kCatalogue, "/l1.png", "/l2.png", "/l3.png", "/l4.png", "/s1.png", "/s2.png",
        "/s3.png", "/s4.png" };
    const QStringList infos { "1/2/2/1,2/Pack 1", "2/2/1/3/Pack 2" };
    const QString firstStore = QStringLiteral("10;1,2;1:ok:ok,2:ok:ok,3:ok:ok;");
    const QString untouched = QStringLiteral("0;;;");
    const auto none = LocalHttpServer::Delivery::Whole;

    QTest::newRow("first start") << QByteArray() << 200 << QByteArray() << first << none << allPictures << infos
                                 << QList<int> { 1, 2, 3, 4 } << true << firstStore;
    QTest::newRow("unchanged") << first << 200 << QByteArray() << first << none << QStringList { kCatalogue }
                               << QStringList() << QList<int>() << false << firstStore;
    QTest::newRow("unchanged, a small picture missing")
        << QByteArray("drop small 2") << 200 << QByteArray() << first << none
        << QStringList { kCatalogue, "/l2.png", "/s2.png" } << infos << QList<int> { 2 } << true << firstStore;

    QJsonArray moved = twoPackages();
    QJsonObject group1 = moved[0].toObject();
    QJsonArray covers1 = group1["items"].toArray();
    covers1[0] = CoverFixture::cover(1, "/c1.png", "/s9.png", "/l9.png");
    group1["items"] = covers1;
    moved[0] = group1;
    QTest::newRow("same src, new picture addresses")
        << first << 200 << QByteArray() << CoverFixture::catalogue(11, moved) << none << QStringList { kCatalogue }
        << infos << QList<int>() << true << QStringLiteral("11;1,2;1:ok:ok,2:ok:ok,3:ok:ok;");

    const QJsonArray noLarge { CoverFixture::group(5, 0, { CoverFixture::cover(5, "/c5.png", "/s5.png", "") }) };
    QTest::newRow("empty src_300") << QByteArray() << 200 << QByteArray() << CoverFixture::catalogue(3, noLarge) << none
                                   << QStringList { kCatalogue, "/s5.png" } << QStringList { "5/1/1/5/Pack 5" }
                                   << QList<int> { 5 } << true << QStringLiteral("3;5;5:ok:-;5");

    const QStringList redirected = QStringList(allPictures) << "/moved.json";
    for (int code : { 301, 302, 303, 305, 307 }) {
        QTest::newRow(qPrintable(QStringLiteral("redirect %1").arg(code)))
            << QByteArray() << code << QByteArray("/moved.json") << QByteArray() << none << redirected << infos
            << QList<int> { 1, 2, 3, 4 } << true << firstStore;
    }
    QTest::newRow("relative redirect") << QByteArray() << 302 << QByteArray("../../moved.json") << QByteArray() << none
                                       << redirected << infos << QList<int> { 1, 2, 3, 4 } << true << firstStore;
    QTest::newRow("308 with a catalogue is no answer")
        << QByteArray() << 308 << QByteArray("/moved.json") << CoverFixture::catalogue(10, twoPackages()) << none
        << QStringList { kCatalogue } << QStringList() << QList<int>() << true << untouched;
    QTest::newRow("catalogue 500") << QByteArray() << 500 << QByteArray() << first << none << QStringList { kCatalogue }
                                   << QStringList() << QList<int>() << true << untouched;
    QTest::newRow("catalogue 500 keeps the store")
        << first << 500 << QByteArray() << first << none << QStringList { kCatalogue } << QStringList() << QList<int>()
        << true << firstStore;
    QTest::newRow("refused") << QByteArray("refuse") << 200 << QByteArray() << first << none << QStringList()
                             << QStringList() << QList<int>() << true << firstStore;
    QTest::newRow("cut short") << first << 200 << QByteArray() << CoverFixture::catalogue(20, twoPackages())
                               << LocalHttpServer::Delivery::CutHalfway << QStringList { kCatalogue } << QStringList()
                               << QList<int>() << true << firstStore;
    QTest::newRow("not JSON") << first << 200 << QByteArray() << QByteArray("<html>") << none
                              << QStringList { kCatalogue } << QStringList() << QList<int>() << true << firstStore;
    QTest::newRow("no groups") << QByteArray("drop small 2") << 200 << QByteArray() << QByteArray("{\"updateTime\":99}")
                               << none << QStringList { kCatalogue } << QStringList() << QList<int>() << true
                               << QStringLiteral("10;1,2;1:ok:ok,2:-:ok,3:ok:ok;2");
}

void TestCourseCoverManager::pass()
{
    QFETCH(QByteArray, before);
    QFETCH(int, status);
    QFETCH(QByteArray, location);
    QFETCH(QByteArray, body);
    QFETCH(LocalHttpServer::Delivery, delivery);
    QFETCH(QStringList, requests);
    QFETCH(QStringList, infos);
    QFETCH(QList<int>, done);
    QFETCH(bool, finished);
    QFETCH(QString, store);

    MessageCapture capture;
    const bool prepared = !before.isEmpty();
    if (prepared) {
        serveCatalogue(CoverFixture::catalogue(10, twoPackages()));
        QVERIFY(start());
        if (before == "drop small 2") {
            std::shared_ptr<CourseCoverItem> cover;
            m_manager->queryCourseCoverItem(1, 2, cover);
            QVERIFY(cover);
            cover->sIcon = QPixmap();
            QVERIFY(m_manager->updateCourseCoverItems({ cover }));
        }
        m_server->clearRequests();
    }
    if (before == "refuse") {
        // Nothing listens there any more.
        const QUrl base = m_server->baseUrl();
        m_server.reset();
        KivEngine::CoreEngine::instance()->setServerAddresses(QUrl(), base, QUrl());
    } else {
        const QString target
            = location.isEmpty() ? QString() : m_server->baseUrl().toString() + QString::fromLatin1(location);
        m_server->on("GET", kCatalogue, [=](const LocalHttpServer::Request &) {
            Response response = LocalHttpServer::reply(status, body, delivery);
            if (!location.isEmpty())
                response.headers.append({ "Location", location.startsWith('/') ? target.toUtf8() : location });
            return response;
        });
        m_server->on("GET", "/moved.json", [](const LocalHttpServer::Request &) {
            return LocalHttpServer::reply(200, CoverFixture::catalogue(10, twoPackages()));
        });
    }

    if (prepared)
        QVERIFY(requestAndWait());
    else
        QVERIFY(start());
    // A new manager's pass may announce its start before the recorder listens.
    const int starts = prepared ? 2 : 1;
    QVERIFY(KivTest::waitUntil([&] { return m_recorder->starts >= starts; }));
    KivTest::spinEventLoop(50);

    std::sort(requests.begin(), requests.end());
    if (m_server)
        QCOMPARE(requestedPaths(), requests);
    if (prepared)
        QCOMPARE(m_recorder->starts, 2);
    QCOMPARE(m_recorder->infos, infos);
    QCOMPARE(m_recorder->sortedDone(), done);
    QCOMPARE(m_recorder->finished, QList<bool> { finished });
    QVERIFY(!m_recorder->afterFinish);
    QVERIFY(m_manager->isLoaded());
    QCOMPARE(storeSummary(), store);
    if (!location.isEmpty() && status != 308)
        QVERIFY(capture.containsPart(QtInfoMsg, QStringLiteral("Redirection: ")));
    if (QTest::currentDataTag() == QLatin1String("unchanged"))
        QVERIFY(capture.contains(QtInfoMsg, QStringLiteral("no need update course cover: 10 10")));
    VERIFY_NO_OTHER_PROBLEMS(capture);
}

void TestCourseCoverManager::staticAddressKeepsHost_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("requested");
    QTest::newRow("rooted") << "/s1.png"
                            << "/s1.png";
    QTest::newRow("bare") << "s1.png"
                          << "/s1.png";
    QTest::newRow("network path") << "//other.host/x"
                                  << "other.host/x";
    QTest::newRow("user info") << "@other.host/x"
                               << "/@other.host/x";
    QTest::newRow("absolute") << "http://other.host/x"
                              << "/http://other.host/x";
}

void TestCourseCoverManager::staticAddressKeepsHost()
{
    QFETCH(QString, path);
    QFETCH(QString, requested);
    const QUrl url = KivCatalogueFetch::staticUrl(m_server->baseUrl().toString(), QUrl(path).toString());
    QCOMPARE(url.host(), m_server->baseUrl().host());
    QCOMPARE(url.port(), m_server->baseUrl().port());
    // A real request, made on another thread as the passes make it.
    auto result
        = std::async(std::launch::async, [url] { return KivCatalogueFetch::get(url, KivReplyLimits::Catalogue); });
    QVERIFY(KivTest::waitUntil([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    // Qt sends a path beginning with "//" with one "/"; either way it reaches the static server.
    QCOMPARE(requestedPaths().size(), 1);
    QVERIFY2(requestedPaths().first().endsWith(requested), qPrintable(requestedPaths().first()));
}

void TestCourseCoverManager::hostileCatalogueEndsWithinBound_data()
{
    HostileHttpServer::addRows(HostileHttpServer::networkKinds());
}

void TestCourseCoverManager::hostileCatalogueEndsWithinBound()
{
    QFETCH(HostileHttpServer::Kind, hostile);
    KivCatalogueFetch::setTimeoutMs(HostileHttpServer::endsByTime(hostile) ? 1500 : 0);
    m_server->serveHostile(kCatalogue, hostile);
    const QUrl url = KivCatalogueFetch::staticUrl(m_server->baseUrl().toString(), kCatalogue);
    QElapsedTimer clock;
    clock.start();
    auto result
        = std::async(std::launch::async, [url] { return KivCatalogueFetch::get(url, KivReplyLimits::Catalogue); });
    QVERIFY(KivTest::waitUntil(
        [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 30000));
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    const KivCatalogueFetch::Result fetched = result.get();
    QCOMPARE(fetched.error, HostileHttpServer::expectedError(hostile));
    QVERIFY(fetched.body.isEmpty());

    // A pass over such a catalogue ends like any failed request: finished, store untouched.
    QVERIFY(start());
    QCOMPARE(m_recorder->finished, QList<bool> { true });
    QCOMPARE(storeSummary(), QStringLiteral("0;;;"));
}

void TestCourseCoverManager::hostilePictureEndsWithinBound_data()
{
    HostileHttpServer::addRows(HostileHttpServer::networkKinds() << HostileHttpServer::Kind::PictureBomb);
}

void TestCourseCoverManager::hostilePictureEndsWithinBound()
{
    QFETCH(HostileHttpServer::Kind, hostile);
    KivCatalogueFetch::setTimeoutMs(HostileHttpServer::endsByTime(hostile) ? 1500 : 0);
    serveCatalogue(CoverFixture::catalogue(10, twoPackages()));
    m_server->serveHostile(QStringLiteral("/l1.png"), hostile);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(start());
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(m_recorder->finished, QList<bool> { true });
    // Cover 1 is stored without its large picture, so the next pass tries it again.
    QCOMPARE(storeSummary(), QStringLiteral("10;1,2;1:ok:-,2:ok:ok,3:ok:ok;1"));
}

void TestCourseCoverManager::addressesAreLoggedWithoutQueries()
{
    const QJsonArray packages { CoverFixture::group(
        1, 0, { CoverFixture::cover(1, "/c1.png", "/s1.png", "/gone.png?token=secret") }) };
    m_server->on("GET", kCatalogue, [this](const LocalHttpServer::Request &) {
        Response response = LocalHttpServer::reply(302, QByteArray());
        response.headers.append(
            { "Location", m_server->baseUrl().toEncoded() + "/moved.json?access_token=secret&sig=secret" });
        return response;
    });
    m_server->on("GET", "/moved.json", [packages](const LocalHttpServer::Request &) {
        return LocalHttpServer::reply(200, CoverFixture::catalogue(10, packages));
    });
    MessageCapture capture;
    QVERIFY(start());
    QVERIFY(capture.contains(QtInfoMsg, QStringLiteral("Redirection: http://127.0.0.1/moved.json")));
    QVERIFY(capture.contains(QtWarningMsg, QStringLiteral("downlaod error /gone.png")));
    for (const MessageCapture::Entry &entry : capture.entries())
        QVERIFY2(!entry.text.contains(QLatin1String("secret")), qPrintable(entry.text));
}

void TestCourseCoverManager::halfDownloadIsRepairedNextStart_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<LocalHttpServer::Delivery>("delivery");
    QTest::newRow("500") << 500 << LocalHttpServer::Delivery::Whole;
    QTest::newRow("reset") << 200 << LocalHttpServer::Delivery::ResetHalfway;
    QTest::newRow("cut short") << 200 << LocalHttpServer::Delivery::CutHalfway;
}

void TestCourseCoverManager::halfDownloadIsRepairedNextStart()
{
    QFETCH(int, status);
    QFETCH(LocalHttpServer::Delivery, delivery);
    MessageCapture capture;
    const QByteArray good = CoverFixture::png(colourOf(2, true), 64);
    m_server->on("GET", "/s2.png",
        [=](const LocalHttpServer::Request &) { return LocalHttpServer::reply(status, good, delivery, "image/png"); });
    serveCatalogue(CoverFixture::catalogue(10, twoPackages()));
    QVERIFY(start());
    QCOMPARE(m_recorder->sortedDone(), QList<int>({ 1, 3, 4 }));
    QCOMPARE(storeSummary(), QStringLiteral("10;1,2;1:ok:ok,2:-:ok,3:ok:ok;2"));
    QCOMPARE(unexpectedProblems(capture), QStringList { QStringLiteral("downlaod error /s2.png") });
    capture.clear();

    m_server->on("GET", "/s2.png", [=](const LocalHttpServer::Request &) {
        return LocalHttpServer::reply(200, good, LocalHttpServer::Delivery::Whole, "image/png");
    });
    m_server->clearRequests();
    QVERIFY(requestAndWait());
    QCOMPARE(m_recorder->finished, QList<bool> { true });
    QCOMPARE(m_recorder->sortedDone(), QList<int> { 2 });
    QCOMPARE(requestedPaths(), QStringList({ "/l2.png", "/s2.png", kCatalogue }));
    QCOMPARE(storeSummary(), QStringLiteral("10;1,2;1:ok:ok,2:ok:ok,3:ok:ok;"));
    VERIFY_NO_OTHER_PROBLEMS(capture);
}

void TestCourseCoverManager::interruptedPassKeepsOldCatalogue()
{
    serveCatalogue(CoverFixture::catalogue(10, twoPackages()));
    QVERIFY(start());
    const QString before = storeSummary();

    // A newer catalogue whose pictures hang until released.
    QJsonArray groups { CoverFixture::group(7, 0, { CoverFixture::cover(30), CoverFixture::cover(31) }) };
    serveCatalogue(CoverFixture::catalogue(20, groups));
    for (const char *path : { "/s30.png", "/l30.png", "/s31.png", "/l31.png" }) {
        m_server->on("GET", path, [](const LocalHttpServer::Request &) {
            Response response = LocalHttpServer::reply(
                200, CoverFixture::png(Qt::red), LocalHttpServer::Delivery::Whole, "image/png");
            response.delayMs = 1500;
            return response;
        });
    }
    m_recorder = std::make_unique<Recorder>(m_manager.get());
    m_manager->requestPackages();
    QVERIFY(KivTest::waitUntil([this] { return m_server->openRequests() > 0; }));
    QCOMPARE(storeSummary(), before);
    QVERIFY(KivTest::waitUntil([this] { return !m_recorder->finished.isEmpty(); }));
    QCOMPARE(storeSummary(), QStringLiteral("20;7;30:?:?,31:?:?;"));
}

void TestCourseCoverManager::atMostFivePicturesAtOnce()
{
    QJsonArray covers;
    for (int id = 1; id <= 5; ++id)
        covers.append(CoverFixture::cover(id));
    serveCatalogue(CoverFixture::catalogue(1, { CoverFixture::group(1, 0, covers) }));
    for (int id = 1; id <= 5; ++id) {
        for (const char *kind : { "s", "l" }) {
            const QByteArray body = CoverFixture::png(colourOf(id, *kind == 's'));
            m_server->on(
                "GET", QStringLiteral("/%1%2.png").arg(kind).arg(id), [body](const LocalHttpServer::Request &) {
                    Response response
                        = LocalHttpServer::reply(200, body, LocalHttpServer::Delivery::Whole, "image/png");
                    response.delayMs = 300;
                    return response;
                });
        }
    }
    QVERIFY(start());
    QCOMPARE(m_server->requests().size(), 11);
    QCOMPARE(m_server->maxOpenRequests(), 5);
    QCOMPARE(m_recorder->sortedDone(), QList<int>({ 1, 2, 3, 4, 5 }));
}

void TestCourseCoverManager::silentPictureEndsAtTimeout()
{
    KivCatalogueFetch::setTimeoutMs(800);
    MessageCapture capture;
    m_server->on("GET", "/l2.png", [](const LocalHttpServer::Request &) {
        return LocalHttpServer::reply(200, QByteArray(), LocalHttpServer::Delivery::Never);
    });
    serveCatalogue(CoverFixture::catalogue(10, twoPackages()));
    // The pass ends within the wait, far below the default time-out of
    // 300 s: the lowered one ended the silent picture's download. (Timing
    // the pass would time the store's set-up too.)
    QVERIFY(start());
    QCOMPARE(m_recorder->sortedDone(), QList<int>({ 1, 3, 4 }));
    QCOMPARE(storeSummary(), QStringLiteral("10;1,2;1:ok:ok,2:ok:-,3:ok:ok;2"));
    QCOMPARE(unexpectedProblems(capture), QStringList { QStringLiteral("downlaod error /l2.png") });
}

void TestCourseCoverManager::idInTwoPackagesDownloadsBoth()
{
    const QJsonArray groups { CoverFixture::group(1, 0, { CoverFixture::cover(6) }),
        CoverFixture::group(2, 1, { CoverFixture::cover(6) }) };
    serveCatalogue(CoverFixture::catalogue(4, groups));
    QVERIFY(start());
    QCOMPARE(m_server->requests("/s6.png").size(), 2);
    QCOMPARE(storeSummary(), QStringLiteral("4;1,2;6:ok:ok,6:ok:ok;"));
    // One pending entry per id: the second package's downloads reset the first's.
    QVERIFY(m_recorder->done.size() >= 1);
    QCOMPARE(m_recorder->doneUrls.value(6), QStringLiteral("/c6.png|/c6.png"));
}

void TestCourseCoverManager::releaseRefusesLaterRequests()
{
    serveCatalogue(CoverFixture::catalogue(10, twoPackages()));
    QVERIFY(start());
    MessageCapture capture;
    m_manager->release();
    m_server->clearRequests();
    m_recorder = std::make_unique<Recorder>(m_manager.get());
    m_manager->requestPackages();
    QVERIFY(KivTest::waitUntil([this] { return m_recorder->starts == 1; }));
    KivTest::spinEventLoop(200);
    QVERIFY(m_server->requests().isEmpty());
    QVERIFY(m_recorder->finished.isEmpty());
    QVERIFY(capture.contains(QtInfoMsg, QStringLiteral("task pool is stoped")));
}

void TestCourseCoverManager::pendingTableJoinsBothPictures()
{
    serveCatalogue(CoverFixture::catalogue(10, twoPackages()));
    QVERIFY(start());
    QCOMPARE(m_recorder->doneUrls.value(1), QStringLiteral("/c1.png|/c1.png"));
    QVERIFY(!m_recorder->doneSmallNull.value(1));
    QVERIFY(!m_recorder->doneLargeNull.value(1));
    // A further arrival for a completed id emits again; an unknown id nothing.
    Recorder again(m_manager.get());
    emit m_manager->downLoadItemSIconFinised(1, QPixmap(), QStringLiteral("/c1.png"));
    emit m_manager->downLoadItemSIconFinised(77, QPixmap(), QStringLiteral("/c77.png"));
    QCOMPARE(again.done, QList<int> { 1 });
    QVERIFY(again.doneSmallNull.value(1));
}

QTEST_MAIN(TestCourseCoverManager)
#include "tst_coursecovermanager.moc"
