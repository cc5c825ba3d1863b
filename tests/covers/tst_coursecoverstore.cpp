#include "CoverFixture.h"
#include "KivTestUtils.h"
#include "LocalHttpServer.h"
#include "MessageCapture.h"

#include "covers/CipherStore_p.h"
#include "covers/CourseCoverManager_p.h"

#include "CoreEngine.h"
#include "KivBaseUtils.h"
#include "KivSettings.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Items = std::vector<std::shared_ptr<CourseCoverItem>>;
using Packages = std::vector<std::shared_ptr<CourseCoverPackage>>;

namespace {

std::shared_ptr<CourseCoverItem> makeItem(
    int id, int pkgId, int pos, bool enable, const QColor &large, const QColor &small)
{
    auto item = std::make_shared<CourseCoverItem>();
    item->id = id;
    item->pkgId = pkgId;
    item->pos = pos;
    item->enable = enable;
    item->recommend = id % 2 == 0;
    item->isSaved = true;
    if (large.isValid())
        item->icon.loadFromData(CoverFixture::png(large));
    if (small.isValid())
        item->sIcon.loadFromData(CoverFixture::png(small));
    item->iconUrl = QUrl(QStringLiteral("/c%1.png").arg(id));
    item->sIconUrl = QUrl(QStringLiteral("/s%1.png").arg(id));
    item->mIconUrl = QUrl(QStringLiteral("/l%1.png").arg(id));
    item->lIconUrl = QUrl(QStringLiteral("/x%1.png").arg(id));
    return item;
}

std::shared_ptr<CourseCoverPackage> makePackage(int id, int pos, bool enable, const QString &zh, const QString &en)
{
    auto package = std::make_shared<CourseCoverPackage>();
    package->id = id;
    package->pos = pos;
    package->enable = enable;
    package->timeTag = 1700000000123ull;
    package->names[QLocale::Chinese] = zh;
    package->names[QLocale::English] = en;
    return package;
}

QList<int> ids(const Items &items)
{
    QList<int> list;
    for (const auto &item : items)
        list.append(item->id);
    return list;
}

} // namespace

class TestCourseCoverStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newStoreCreatesTablesOnce();
    void restartCreatesNothing();
    void packagesRoundTrip();
    void itemsRoundTrip();
    void defectQueryFindsDisabledCoverWithoutSmallPicture();
    void sameIdInTwoPackagesIsTwoRows();
    void removeTakesPackageAndId();
    void snapTime();
    void textWithQuotesStaysData();
    void unopenableStoreFailsQuietly();
    void damagedStoreIsMovedAsideAndRenewed_data();
    void damagedStoreIsMovedAsideAndRenewed();

private:
    std::unique_ptr<ExposedManager> start();
    QString storePath() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LocalHttpServer> m_server;
};

void TestCourseCoverStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    KivBaseUtils::setServer2path(m_dir->filePath(QStringLiteral("server")));
    m_server = std::make_unique<LocalHttpServer>();
    QVERIFY(m_server->listen());
    // No catalogue: each start's pass leaves the store alone.
    KivEngine::CoreEngine::instance()->setServerAddresses(QUrl(), m_server->baseUrl(), QUrl());
}

void TestCourseCoverStore::cleanup()
{
    m_server.reset();
    KivBaseUtils::setServer2path(QString());
    m_dir.reset();
}

QString TestCourseCoverStore::storePath() const
{
    return m_dir->filePath(QStringLiteral("server/history/CourseCoverS.db"));
}

std::unique_ptr<ExposedManager> TestCourseCoverStore::start()
{
    auto manager = std::make_unique<ExposedManager>();
    QSignalSpy finished(manager.get(), &CourseCoverManager::requestPackagesFinished);
    if (!finished.wait(KivTest::kWaitMs))
        return nullptr;
    return manager;
}

void TestCourseCoverStore::newStoreCreatesTablesOnce()
{
    MessageCapture capture;
    auto manager = start();
    QVERIFY(manager);
    QVERIFY(CourseCoverManager::isInited());
    const QStringList warnings = capture.messages(QtWarningMsg);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().startsWith(QStringLiteral("sql fail: ")), qPrintable(warnings.first()));
    QVERIFY(!capture.containsPart(QtInfoMsg, QStringLiteral("exception: ")));

    const QString key = QString::fromLatin1(KivCipherStore::kDefaultKey);
    QCOMPARE(
        CoverFixture::shell(storePath(), key, QStringLiteral(".tables")).split(QRegularExpression("\\s+")).size(), 4);
    QCOMPARE(CoverFixture::shell(
                 storePath(), key, QStringLiteral("SELECT ID, Version, Desc FROM TableVersion ORDER BY ID;")),
        QStringLiteral("0|0|TableVersion\n1|0|SnapTime\n2|0|CourseCoverPackages\n3|0|CourseCoverItems"));
    QCOMPARE(CoverFixture::shell(storePath(), key, QStringLiteral("SELECT Time FROM SnapTime;")), QStringLiteral("0"));
    QCOMPARE(CoverFixture::shell(storePath(), key,
                 QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND name='pkgID_index';")),
        QStringLiteral("pkgID_index"));
    QFile file(storePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.read(16).startsWith("SQLite format 3"));
}

void TestCourseCoverStore::restartCreatesNothing()
{
    {
        auto manager = start();
        QVERIFY(manager);
        QVERIFY(manager->updateSnapTime(42));
    }
    MessageCapture capture;
    auto manager = start();
    QVERIFY(manager);
    KIV_VERIFY_NO_PROBLEMS(capture);
    QVERIFY(!capture.containsPart(QtInfoMsg, QStringLiteral("exception: ")));
    quint64 snap = 0;
    QVERIFY(manager->querySnapTime(snap));
    QCOMPARE(snap, quint64(42));
    QCOMPARE(CoverFixture::shell(storePath(), QString::fromLatin1(KivCipherStore::kDefaultKey),
                 QStringLiteral("SELECT count(*) FROM TableVersion;")),
        QStringLiteral("4"));
}

void TestCourseCoverStore::packagesRoundTrip()
{
    auto manager = start();
    QVERIFY(manager);
    QVERIFY(manager->updateCourseCoverPackages({ makePackage(7, 2, true, QStringLiteral("七"), QStringLiteral("Seven")),
        makePackage(3, 1, true, QString(), QString()),
        makePackage(5, 0, false, QStringLiteral("五"), QStringLiteral("Five")) }));
    Packages packages;
    manager->queryCourseCoverPackages(packages);
    QCOMPARE(int(packages.size()), 2);
    QCOMPARE(packages[0]->id, 3);
    QCOMPARE(packages[1]->id, 7);
    QCOMPARE(packages[1]->pos, 2);
    QCOMPARE(packages[1]->timeTag, 1700000000123ull);
    QVERIFY(packages[1]->enable);
    QCOMPARE(packages[1]->names.at(QLocale::Chinese), QStringLiteral("七"));
    QCOMPARE(packages[1]->names.at(QLocale::English), QStringLiteral("Seven"));
    QCOMPARE(packages[0]->names.size(), size_t(2));

    std::shared_ptr<CourseCoverPackage> disabled;
    manager->queryCourseCoverPackage(5, disabled);
    QVERIFY(disabled);
    QVERIFY(!disabled->enable);
    std::shared_ptr<CourseCoverPackage> none;
    manager->queryCourseCoverPackage(99, none);
    QVERIFY(!none);

    QVERIFY(manager->clearCourseCoverPackages());
    packages.clear();
    manager->queryCourseCoverPackages(packages);
    QVERIFY(packages.empty());
}

void TestCourseCoverStore::itemsRoundTrip()
{
    auto manager = start();
    QVERIFY(manager);
    QVERIFY(manager->updateCourseCoverItems(
        { makeItem(2, 4, 1, true, Qt::red, Qt::green), makeItem(1, 4, 0, true, Qt::blue, Qt::yellow),
            makeItem(3, 4, 2, false, Qt::red, Qt::red), makeItem(9, 5, 0, true, Qt::red, Qt::red) }));
    Items items;
    manager->queryCourseCoverItems(4, items);
    QCOMPARE(ids(items), QList<int>({ 1, 2 }));
    const auto &first = items[0];
    QCOMPARE(first->pkgId, 4);
    QCOMPARE(first->pos, 0);
    QVERIFY(first->enable);
    QVERIFY(!first->recommend);
    QVERIFY(first->isSaved);
    QCOMPARE(first->icon.toImage().pixelColor(0, 0), QColor(Qt::blue));
    QCOMPARE(first->sIcon.toImage().pixelColor(0, 0), QColor(Qt::yellow));
    QCOMPARE(first->iconUrl, QUrl(QStringLiteral("/c1.png")));
    QCOMPARE(first->sIconUrl, QUrl(QStringLiteral("/s1.png")));
    QCOMPARE(first->mIconUrl, QUrl(QStringLiteral("/l1.png")));
    QCOMPARE(first->lIconUrl, QUrl(QStringLiteral("/x1.png")));
    QVERIFY(items[1]->recommend);

    std::shared_ptr<CourseCoverItem> disabled;
    manager->queryCourseCoverItem(4, 3, disabled);
    QVERIFY(disabled);
    QVERIFY(!disabled->enable);
    std::shared_ptr<CourseCoverItem> none;
    manager->queryCourseCoverItem(5, 3, none);
    QVERIFY(!none);
}

void TestCourseCoverStore::defectQueryFindsDisabledCoverWithoutSmallPicture()
{
    auto manager = start();
    QVERIFY(manager);
    QVERIFY(manager->updateCourseCoverItems({ makeItem(1, 4, 0, true, Qt::red, Qt::red),
        makeItem(2, 4, 1, false, Qt::red, QColor()), makeItem(3, 4, 2, true, QColor(), Qt::red) }));
    Items defects;
    manager->queryCourseCoverItemsWidhtdefect(defects);
    std::sort(defects.begin(), defects.end(), [](const auto &a, const auto &b) { return a->id < b->id; });
    QCOMPARE(ids(defects), QList<int>({ 2, 3 }));
    QVERIFY(defects[0]->sIcon.isNull());
    QVERIFY(!defects[0]->icon.isNull());
    QVERIFY(!defects[0]->enable);
    QCOMPARE(CoverFixture::shell(storePath(), QString::fromLatin1(KivCipherStore::kDefaultKey),
                 QStringLiteral("SELECT count(*) FROM CourseCoverItems WHERE SIcon IS NULL AND Id=2;")),
        QStringLiteral("1"));
}

void TestCourseCoverStore::sameIdInTwoPackagesIsTwoRows()
{
    auto manager = start();
    QVERIFY(manager);
    QVERIFY(manager->updateCourseCoverItems(
        { makeItem(8, 1, 0, true, Qt::red, Qt::red), makeItem(8, 2, 0, true, Qt::blue, Qt::blue) }));
    std::shared_ptr<CourseCoverItem> one;
    std::shared_ptr<CourseCoverItem> two;
    manager->queryCourseCoverItem(1, 8, one);
    manager->queryCourseCoverItem(2, 8, two);
    QVERIFY(one && two);
    QCOMPARE(one->icon.toImage().pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(two->icon.toImage().pixelColor(0, 0), QColor(Qt::blue));
    QCOMPARE(CoverFixture::shell(storePath(), QString::fromLatin1(KivCipherStore::kDefaultKey),
                 QStringLiteral("SELECT count(*) FROM CourseCoverItems;")),
        QStringLiteral("2"));
}

void TestCourseCoverStore::removeTakesPackageAndId()
{
    auto manager = start();
    QVERIFY(manager);
    QVERIFY(manager->updateCourseCoverItems(
        { makeItem(1, 4, 0, true, Qt::red, Qt::red), makeItem(2, 4, 1, true, Qt::red, Qt::red),
            makeItem(1, 6, 0, true, Qt::red, Qt::red), makeItem(3, 6, 1, true, Qt::red, Qt::red) }));
    QVERIFY(manager->removeCourseCoverItems({ makeItem(1, 4, 0, true, QColor(), QColor()) }));
    Items left4;
    Items left6;
    manager->queryCourseCoverItems(4, left4);
    manager->queryCourseCoverItems(6, left6);
    QVERIFY(left4.empty());
    QCOMPARE(ids(left6), QList<int>({ 3 }));
    QVERIFY(manager->removeCourseCoverItems({}));
}

void TestCourseCoverStore::snapTime()
{
    auto manager = start();
    QVERIFY(manager);
    quint64 snap = 99;
    QVERIFY(manager->querySnapTime(snap));
    QCOMPARE(snap, quint64(0));
    QVERIFY(manager->updateSnapTime(18446744073709551000ull));
    QVERIFY(manager->querySnapTime(snap));
    QCOMPARE(snap, 18446744073709551000ull);
}

void TestCourseCoverStore::textWithQuotesStaysData()
{
    auto manager = start();
    QVERIFY(manager);
    const QString name = QStringLiteral("x'); DROP TABLE CourseCoverItems; --");
    QVERIFY(manager->updateCourseCoverPackages({ makePackage(1, 0, true, name, name) }));
    auto item = makeItem(1, 1, 0, true, Qt::red, Qt::red);
    item->iconUrl = QUrl(QStringLiteral("/a'b.png"));
    QVERIFY(manager->updateCourseCoverItems({ item }));
    Packages packages;
    manager->queryCourseCoverPackages(packages);
    QCOMPARE(int(packages.size()), 1);
    QCOMPARE(packages[0]->names.at(QLocale::English), name);
    Items items;
    manager->queryCourseCoverItems(1, items);
    QCOMPARE(int(items.size()), 1);
    QCOMPARE(items[0]->iconUrl, QUrl(QStringLiteral("/a'b.png")));
}

void TestCourseCoverStore::unopenableStoreFailsQuietly()
{
    // The data folder lies under a plain file: nothing can be created.
    QFile blocker(m_dir->filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    KivBaseUtils::setServer2path(m_dir->filePath(QStringLiteral("blocker/server")));
    MessageCapture capture;
    auto manager = start();
    QVERIFY(manager);
    KIV_VERIFY_NO_PROBLEMS(capture);
    quint64 snap = 5;
    QVERIFY(!manager->querySnapTime(snap));
    QCOMPARE(snap, quint64(5));
    QVERIFY(!manager->updateSnapTime(1));
    QVERIFY(!manager->updateCourseCoverItems({ makeItem(1, 1, 0, true, Qt::red, Qt::red) }));
    QVERIFY(!manager->clearCourseCoverPackages());
    Items items;
    manager->queryCourseCoverItems(1, items);
    manager->queryCourseCoverItemsWidhtdefect(items);
    QVERIFY(items.empty());
    Packages packages;
    manager->queryCourseCoverPackages(packages);
    QVERIFY(packages.empty());
}

void TestCourseCoverStore::damagedStoreIsMovedAsideAndRenewed_data()
{
    CoverFixture::addDamageRows();
}

void TestCourseCoverStore::damagedStoreIsMovedAsideAndRenewed()
{
    QFETCH(CoverFixture::Damage, damage);
    {
        auto manager = start();
        QVERIFY(manager);
        QVERIFY(manager->updateSnapTime(42));
        QVERIFY(manager->updateCourseCoverItems({ makeItem(1, 4, 0, true, Qt::red, Qt::red),
            makeItem(2, 4, 1, true, Qt::blue, Qt::blue), makeItem(3, 4, 2, true, Qt::green, Qt::green) }));
    }
    QVERIFY(CoverFixture::damage(storePath(), damage));
    const QByteArray damaged = [this] {
        QFile file(storePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    MessageCapture capture;
    auto manager = start();
    QVERIFY(manager);
    const QStringList warnings = capture.messages(QtWarningMsg);
    // The new file's set-up logs its first table-version read.
    QCOMPARE(warnings.size(), 2);
    QVERIFY2(warnings.first().contains(QStringLiteral("moved to ") + storePath() + QStringLiteral(".damaged")),
        qPrintable(warnings.first()));
    QVERIFY2(warnings.last().startsWith(QStringLiteral("sql fail: no such table")), qPrintable(warnings.last()));

    quint64 snap = 99;
    QVERIFY(manager->querySnapTime(snap));
    QCOMPARE(snap, quint64(0));
    QVERIFY(manager->updateCourseCoverItems({ makeItem(5, 6, 0, true, Qt::red, Qt::red) }));
    Items items;
    manager->queryCourseCoverItems(6, items);
    QCOMPARE(ids(items), QList<int>({ 5 }));
    QCOMPARE(CoverFixture::shell(storePath(), QString::fromLatin1(KivCipherStore::kDefaultKey),
                 QStringLiteral("SELECT count(*) FROM CourseCoverItems;")),
        QStringLiteral("1"));

    QFile aside(storePath() + QStringLiteral(".damaged"));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), damaged);
}

QTEST_MAIN(TestCourseCoverStore)
#include "tst_coursecoverstore.moc"
