#include "CoverFixture.h"
#include "KivTestUtils.h"
#include "LocalHttpServer.h"
#include "MessageCapture.h"

#include "covers/IconGroupDataManager.h"

#include "CoreEngine.h"
#include "KivBaseUtils.h"
#include "KivSettings.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kCatalogue = QStringLiteral("/sysshare/custom/clientCourseCover.json");

QList<int> keyIds(const QList<IconGroupKey> &keys)
{
    QList<int> ids;
    for (const IconGroupKey &key : keys)
        ids << key.id;
    return ids;
}

QList<int> cellIds(const QSharedPointer<IconGroupCells> &cells)
{
    QList<int> ids;
    if (cells) {
        for (const auto &cell : *cells)
            ids << cell->id();
    }
    return ids;
}

} // namespace

class TestIconGroupData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void keysOrderByIdThenName();
    void emptyStoreAfterPlaceholders();
    void startGivesSixtyPlaceholders();
    void eachAnnouncementReplacesTheMap_data();
    void eachAnnouncementReplacesTheMap();
    void arrivedPicturesFillCells();
    void storedPackagesByIdWithoutDisabled();
    void otherLanguageGivesEmptyNames();
    void lookupsOutOfRange();

private:
    bool pass(const QByteArray &catalogue);

    QTemporaryDir m_dir;
    LocalHttpServer m_server;
    IconGroupDataManager *m_data = nullptr;
    CourseCoverManager *m_covers = nullptr;
};

void TestIconGroupData::initTestCase()
{
    KivSettings::instance()->setUiLang(QStringLiteral("zh_CN"));
    KivBaseUtils::setServer2path(m_dir.filePath(QStringLiteral("server")));
    QVERIFY(m_server.listen());
    KivEngine::CoreEngine::instance()->setServerAddresses(QUrl(), m_server.baseUrl(), QUrl());
    m_covers = CourseCoverManager::instance();
    QVERIFY(KivTest::waitUntil([this] { return m_covers->isLoaded(); }));
    m_data = IconGroupDataManager::instance();
    QVERIFY(KivTest::waitUntil([this] { return m_data->isLoaded(); }));
    QVERIFY(m_data->packageKeys().isEmpty());
}

void TestIconGroupData::cleanupTestCase()
{
    m_covers->release();
}

bool TestIconGroupData::pass(const QByteArray &catalogue)
{
    m_server.on("GET", kCatalogue,
        [catalogue](const LocalHttpServer::Request &) { return LocalHttpServer::reply(200, catalogue); });
    QSignalSpy loaded(m_data, &IconGroupDataManager::packagesLoadedFinised);
    m_data->requestData();
    return loaded.wait(KivTest::kWaitMs);
}

void TestIconGroupData::keysOrderByIdThenName()
{
    const IconGroupKey a { 3, QStringLiteral("b") };
    const IconGroupKey b { 3, QStringLiteral("c") };
    const IconGroupKey c { -1, QStringLiteral("z") };
    const IconGroupKey d { 7, QString() };
    QVERIFY(a < b);
    QVERIFY(!(b < a));
    QVERIFY(c < a);
    QVERIFY(a < d);
    QVERIFY(!(a < a));
}

void TestIconGroupData::emptyStoreAfterPlaceholders()
{
    QSignalSpy changed(m_data, &IconGroupDataManager::recvedSize);
    QSignalSpy loaded(m_data, &IconGroupDataManager::packagesLoadedFinised);
    emit m_covers->startGetPackInfo();
    QCOMPARE(m_data->packageKeys().size(), 1);
    emit m_covers->requestPackagesFinished(false);
    QVERIFY(m_data->packageKeys().isEmpty());
    QCOMPARE(changed.count(), 2);
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(loaded.first().first().toBool(), false);
}

void TestIconGroupData::startGivesSixtyPlaceholders()
{
    QSignalSpy changed(m_data, &IconGroupDataManager::recvedSize);
    emit m_covers->startGetPackInfo();
    QCOMPARE(changed.count(), 1);
    IconGroupKey key { 9, QStringLiteral("x") };
    QVERIFY(m_data->packageKeyAt(0, key));
    QCOMPARE(key.id, 0);
    QVERIFY(key.name.isEmpty());
    const auto cells = m_data->packageItems(0);
    QVERIFY(cells);
    QCOMPARE(cells->size(), 60);
    QCOMPARE(cells->first()->id(), 0);
    QCOMPARE(cells->last()->id(), 59);
    for (const auto &cell : *cells) {
        QVERIFY(!cell->isReady());
        QVERIFY(cell->pixmap().isNull());
        QVERIFY(cell->url().isEmpty());
    }
}

void TestIconGroupData::eachAnnouncementReplacesTheMap_data()
{
    QTest::addColumn<int>("pkgSize");
    QTest::addColumn<int>("itemSize");
    QTest::addColumn<QVector<int>>("itemIds");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<int>>("cells");
    QTest::newRow("covers") << 2 << 3 << QVector<int> { 4, 2, 9 } << QList<int> { 5 } << QList<int> { 4, 2, 9 };
    QTest::newRow("no packages") << 0 << 3 << QVector<int> { 4 } << QList<int>() << QList<int>();
    QTest::newRow("no enabled covers") << 2 << 0 << QVector<int>() << QList<int>() << QList<int>();
    QTest::newRow("empty id list") << 2 << 1 << QVector<int>() << QList<int> { 5 } << QList<int>();
}

void TestIconGroupData::eachAnnouncementReplacesTheMap()
{
    QFETCH(int, pkgSize);
    QFETCH(int, itemSize);
    QFETCH(QVector<int>, itemIds);
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, cells);
    emit m_covers->sendPkgInfo(1, 2, 1, { 8 }, QStringLiteral("first"));
    QSignalSpy changed(m_data, &IconGroupDataManager::recvedSize);
    emit m_covers->sendPkgInfo(5, pkgSize, itemSize, itemIds, QStringLiteral("second"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(keyIds(m_data->packageKeys()), keys);
    QCOMPARE(cellIds(m_data->packageItems(0)), cells);
    if (!keys.isEmpty())
        QCOMPARE(m_data->packageKeys().first().name, QStringLiteral("second"));
}

void TestIconGroupData::arrivedPicturesFillCells()
{
    emit m_covers->sendPkgInfo(5, 1, 2, { 4, 2 }, QStringLiteral("p"));
    QSignalSpy changed(m_data, &IconGroupDataManager::recvedSize);
    QPixmap small(4, 4);
    small.fill(Qt::red);
    QPixmap large(8, 8);
    large.fill(Qt::blue);
    emit m_covers->downLoadItemFinished(77, small, QStringLiteral("/c77.png"), large, QStringLiteral("/c77.png"));
    QCOMPARE(changed.count(), 0);
    emit m_covers->downLoadItemFinished(2, small, QStringLiteral("/c2 x.png"), large, QStringLiteral("/other.png"));
    QCOMPARE(changed.count(), 1);
    const auto cell = m_data->findItem(0, 2);
    QVERIFY(cell);
    QVERIFY(cell->isReady());
    QCOMPARE(cell->pixmap().size(), QSize(4, 4));
    QCOMPARE(cell->url(), QUrl(QStringLiteral("/c2%20x.png")));
    QVERIFY(!m_data->findItem(0, 4)->isReady());
}

void TestIconGroupData::storedPackagesByIdWithoutDisabled()
{
    const QJsonArray groups { CoverFixture::group(7, 0, { CoverFixture::cover(1), CoverFixture::cover(2) }),
        CoverFixture::group(3, 1, { CoverFixture::cover(3) }),
        CoverFixture::group(4, 2, { CoverFixture::cover(4) }, false),
        CoverFixture::group(5, 3, { CoverFixture::cover(5, false) }) };
    for (int id = 1; id <= 5; ++id) {
        for (const char *kind : { "s", "l" }) {
            const QByteArray body = CoverFixture::png(*kind == 's' ? Qt::red : Qt::blue);
            m_server.on("GET", QStringLiteral("/%1%2.png").arg(kind).arg(id), [body](const LocalHttpServer::Request &) {
                return LocalHttpServer::reply(200, body, LocalHttpServer::Delivery::Whole, "image/png");
            });
        }
    }
    MessageCapture capture;
    QVERIFY(pass(CoverFixture::catalogue(50, groups)));
    QCOMPARE(keyIds(m_data->packageKeys()), QList<int>({ 3, 7 }));
    QCOMPARE(m_data->packageKeys().first().name, QStringLiteral("包3"));
    QCOMPARE(cellIds(m_data->packageItems(1)), QList<int>({ 1, 2 }));
    const auto cell = m_data->findItem(1, 2);
    QVERIFY(cell);
    QVERIFY(cell->isReady());
    // The stored cell shows the large picture and the cover's address.
    QCOMPARE(cell->pixmap().toImage().pixelColor(0, 0), QColor(Qt::blue));
    QCOMPARE(cell->url(), QUrl(QStringLiteral("/c2.png")));
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestIconGroupData::otherLanguageGivesEmptyNames()
{
    KivSettings::instance()->setUiLang(QStringLiteral("fr_FR"));
    m_data->rebuildFromStore();
    KivSettings::instance()->setUiLang(QStringLiteral("zh_CN"));
    const QList<IconGroupKey> keys = m_data->packageKeys();
    QCOMPARE(keyIds(keys), QList<int>({ 3, 7 }));
    for (const IconGroupKey &key : keys)
        QVERIFY(key.name.isEmpty());
}

void TestIconGroupData::lookupsOutOfRange()
{
    m_data->rebuildFromStore();
    IconGroupKey key;
    QVERIFY(!m_data->packageKeyAt(-1, key));
    QVERIFY(!m_data->packageKeyAt(m_data->packageKeys().size(), key));
    QVERIFY(m_data->packageKeyAt(1, key));
    QCOMPARE(key.id, 7);
    QVERIFY(!m_data->packageItems(-1));
    QVERIFY(!m_data->packageItems(2));
    QVERIFY(!m_data->findItem(0, 999));
    QVERIFY(!m_data->findItem(5, 3));
}

QTEST_MAIN(TestIconGroupData)
#include "tst_icongroupdata.moc"
