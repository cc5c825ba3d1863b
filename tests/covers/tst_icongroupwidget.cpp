#include "CoverFixture.h"
#include "KivTestUtils.h"
#include "LocalHttpServer.h"
#include "MessageCapture.h"

#include "covers/IconGroupDataManager.h"
#include "covers/IconGroupListView.h"
#include "covers/IconGroupModel.h"
#include "covers/IconGroupWidget.h"

#include "CoreEngine.h"
#include "KivBaseUtils.h"
#include "KivSettings.h"

#include <QLayout>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kCatalogue = QStringLiteral("/sysshare/custom/clientCourseCover.json");

QVector<int> idsUpTo(int count)
{
    QVector<int> ids;
    for (int id = 1; id <= count; ++id)
        ids << id;
    return ids;
}

} // namespace

class TestIconGroupWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void beforeAnyPackage();
    void nameOfSmallestIdAfterLoad();
    void clickChoosesReadyCoverOnce();
    void clickOnPlaceholderDoesNothing();
    void setCurrentSelected_data();
    void setCurrentSelected();
    void randomImageSameWithinSecond();
    void randomImageFalseMidDownload();
    void overlayBarFromTwentySixCovers_data();
    void overlayBarFromTwentySixCovers();
    void nullPictureDrawsDefault();
    void popupForwards();

private:
    bool loadStore();
    QListView *grid(QWidget *picker) const;
    void click(QListView *view, int row);

    QTemporaryDir m_dir;
    LocalHttpServer m_server;
    std::unique_ptr<IconGroupWidget> m_picker;
    CourseCoverManager *m_covers = nullptr;
};

void TestIconGroupWidget::initTestCase()
{
    KivSettings::instance()->setUiLang(QStringLiteral("en_US"));
    KivBaseUtils::setServer2path(m_dir.filePath(QStringLiteral("server")));
    QVERIFY(m_server.listen());
    KivEngine::CoreEngine::instance()->setServerAddresses(QUrl(), m_server.baseUrl(), QUrl());
    for (int id = 1; id <= 3; ++id) {
        for (const char *kind : { "s", "l" }) {
            const QByteArray body = CoverFixture::png(QColor::fromHsv(id * 60, 255, 255), 80);
            m_server.on("GET", QStringLiteral("/%1%2.png").arg(kind).arg(id), [body](const LocalHttpServer::Request &) {
                return LocalHttpServer::reply(200, body, LocalHttpServer::Delivery::Whole, "image/png");
            });
        }
    }
    m_covers = CourseCoverManager::instance();
    QVERIFY(KivTest::waitUntil([this] { return m_covers->isLoaded(); }));
    KivTest::spinEventLoop(50);
}

void TestIconGroupWidget::cleanupTestCase()
{
    m_picker.reset();
    m_covers->release();
}

void TestIconGroupWidget::init()
{
    if (QTest::currentTestFunction() != QLatin1String("beforeAnyPackage") && !m_picker) {
        QVERIFY(loadStore());
        m_picker = std::make_unique<IconGroupWidget>();
        m_picker->resize(600, 400);
        m_picker->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_picker.get()));
    }
    if (m_picker)
        IconGroupDataManager::instance()->rebuildFromStore();
    if (m_picker && grid(m_picker.get()))
        static_cast<IconGroupModel *>(grid(m_picker.get())->model())->clearSelection();
}

bool TestIconGroupWidget::loadStore()
{
    const QJsonArray groups { CoverFixture::group(8, 0, { CoverFixture::cover(3) }),
        CoverFixture::group(2, 1, { CoverFixture::cover(1), CoverFixture::cover(2) }) };
    m_server.on("GET", kCatalogue, [groups](const LocalHttpServer::Request &) {
        return LocalHttpServer::reply(200, CoverFixture::catalogue(5, groups));
    });
    QSignalSpy loaded(IconGroupDataManager::instance(), &IconGroupDataManager::packagesLoadedFinised);
    IconGroupDataManager::instance()->requestData();
    return loaded.wait(KivTest::kWaitMs);
}

QListView *TestIconGroupWidget::grid(QWidget *picker) const
{
    return picker->findChild<IconGroupListView *>();
}

void TestIconGroupWidget::click(QListView *view, int row)
{
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

void TestIconGroupWidget::beforeAnyPackage()
{
    IconGroupWidget picker;
    QVERIFY(picker.isEmpty());
    QVERIFY(picker.isLoaded());
    QVERIFY(!grid(&picker));
    QPixmap pixmap;
    QUrl url;
    QVERIFY(!picker.getRandomImage(pixmap, url));
    int logic = 0;
    int id = 0;
    picker.getCurrentSelected(logic, id);
    QCOMPARE(logic, -1);
    QCOMPARE(id, -1);
    QVERIFY(!picker.getCurrentData(pixmap, url));

    // The grid comes with the first package, and stays.
    QSignalSpy finished(&picker, &IconGroupWidget::packagesLoadedFinished);
    QVERIFY(loadStore());
    QCOMPARE(finished.count(), 1);
    QVERIFY(grid(&picker));
    QCOMPARE(picker.findChildren<IconGroupListView *>().size(), 1);
}

void TestIconGroupWidget::nameOfSmallestIdAfterLoad()
{
    QCOMPARE(m_picker->getCurrentName(), QStringLiteral("Pack 2"));
    QVERIFY(!m_picker->isEmpty());
    QCOMPARE(grid(m_picker.get())->model()->rowCount(), 2);
}

void TestIconGroupWidget::clickChoosesReadyCoverOnce()
{
    QSignalSpy chosen(m_picker.get(), &IconGroupWidget::currentSelectedImageChanged);
    QListView *view = grid(m_picker.get());
    click(view, 1);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().at(1).toUrl(), QUrl(QStringLiteral("/c2.png")));
    QCOMPARE(chosen.first().at(0).value<QPixmap>().toImage().pixel(1, 1), QColor::fromHsv(120, 255, 255).rgb());
    QCOMPARE(view->model()->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QVERIFY(!view->model()->index(0, 0).data(Qt::CheckStateRole).isValid());
    int logic = -1;
    int id = -1;
    m_picker->getCurrentSelected(logic, id);
    QCOMPARE(logic, 0);
    QCOMPARE(id, 2);
    click(view, 1);
    QCOMPARE(chosen.count(), 1);
}

void TestIconGroupWidget::clickOnPlaceholderDoesNothing()
{
    emit m_covers->sendPkgInfo(9, 1, 3, { 11, 12, 13 }, QStringLiteral("new"));
    QSignalSpy chosen(m_picker.get(), &IconGroupWidget::currentSelectedImageChanged);
    QListView *view = grid(m_picker.get());
    QCOMPARE(view->model()->rowCount(), 3);
    click(view, 0);
    QCOMPARE(chosen.count(), 0);
    QVERIFY(!view->model()->index(0, 0).data(Qt::CheckStateRole).isValid());
    QCOMPARE(m_picker->getCurrentName(), QStringLiteral("new"));
}

void TestIconGroupWidget::setCurrentSelected_data()
{
    QTest::addColumn<int>("logicIndex");
    QTest::addColumn<int>("coverId");
    QTest::addColumn<bool>("emitted");
    QTest::addColumn<int>("storedLogic");
    QTest::addColumn<bool>("hasData");
    QTest::newRow("existing") << 0 << 1 << true << 0 << true;
    QTest::newRow("missing id") << 0 << 42 << false << 0 << false;
    QTest::newRow("index 1") << 1 << 3 << false << -1 << false;
}

void TestIconGroupWidget::setCurrentSelected()
{
    QFETCH(int, logicIndex);
    QFETCH(int, coverId);
    QFETCH(bool, emitted);
    QFETCH(int, storedLogic);
    QFETCH(bool, hasData);
    IconGroupWidget picker;
    QSignalSpy chosen(&picker, &IconGroupWidget::currentSelectedImageChanged);
    picker.setCurrentSelected(logicIndex, coverId);
    QCOMPARE(chosen.count(), emitted ? 1 : 0);
    int logic = 7;
    int id = 7;
    picker.getCurrentSelected(logic, id);
    QCOMPARE(logic, storedLogic);
    QCOMPARE(id, storedLogic < 0 ? -1 : coverId);
    QPixmap pixmap;
    QUrl url;
    QCOMPARE(picker.getCurrentData(pixmap, url), hasData);
    if (hasData) {
        QCOMPARE(url, QUrl(QStringLiteral("/c1.png")));
        QCOMPARE(grid(&picker)->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    }
}

void TestIconGroupWidget::randomImageSameWithinSecond()
{
    QPixmap first;
    QUrl firstUrl;
    QPixmap second;
    QUrl secondUrl;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int before = QTime::currentTime().second();
        QVERIFY(m_picker->getRandomImage(first, firstUrl));
        QVERIFY(m_picker->getRandomImage(second, secondUrl));
        if (QTime::currentTime().second() == before)
            break;
    }
    QCOMPARE(secondUrl, firstUrl);
    QVERIFY(firstUrl == QUrl(QStringLiteral("/c1.png")) || firstUrl == QUrl(QStringLiteral("/c2.png")));
    QPixmap current;
    QUrl currentUrl;
    QVERIFY(m_picker->getCurrentData(current, currentUrl));
    QCOMPARE(currentUrl, firstUrl);
    // No cell shows the draw.
    QAbstractItemModel *model = grid(m_picker.get())->model();
    for (int row = 0; row < model->rowCount(); ++row)
        QVERIFY(!model->index(row, 0).data(Qt::CheckStateRole).isValid());
}

void TestIconGroupWidget::randomImageFalseMidDownload()
{
    emit m_covers->startGetPackInfo();
    QPixmap pixmap;
    QUrl url(QStringLiteral("/kept"));
    QVERIFY(!m_picker->getRandomImage(pixmap, url));
    QCOMPARE(url, QUrl(QStringLiteral("/kept")));
    QPixmap ready(4, 4);
    ready.fill(Qt::red);
    emit m_covers->downLoadItemFinished(5, ready, QStringLiteral("/c5.png"), QPixmap(), QString());
    QVERIFY(m_picker->getRandomImage(pixmap, url));
    QCOMPARE(url, QUrl(QStringLiteral("/c5.png")));
}

void TestIconGroupWidget::overlayBarFromTwentySixCovers_data()
{
    QTest::addColumn<int>("covers");
    QTest::addColumn<bool>("bar");
    QTest::newRow("25") << 25 << false;
    QTest::newRow("26") << 26 << true;
}

void TestIconGroupWidget::overlayBarFromTwentySixCovers()
{
    QFETCH(int, covers);
    QFETCH(bool, bar);
    emit m_covers->sendPkgInfo(9, 1, covers, idsUpTo(covers), QStringLiteral("many"));
    auto *view = static_cast<IconGroupListView *>(grid(m_picker.get()));
    m_picker->resize(600, 401);
    m_picker->resize(600, 400);
    QCOMPARE(view->overlayBar()->isVisible(), bar);
    if (bar) {
        QCOMPARE(view->overlayBar()->width(), 8);
        QCOMPARE(view->overlayBar()->height(), view->height());
        QCOMPARE(view->overlayBar()->x(), view->x() + view->width() - 18);
    }
}

void TestIconGroupWidget::nullPictureDrawsDefault()
{
    emit m_covers->sendPkgInfo(9, 1, 1, { 1 }, QStringLiteral("one"));
    QListView *view = grid(m_picker.get());
    const QRect cell = view->visualRect(view->model()->index(0, 0));
    QCOMPARE(cell.size(), QSize(92, 92));
    const QImage image = view->viewport()->grab().toImage();
    // The default picture's ground, inside the 80 x 80 picture square.
    QCOMPARE(image.pixelColor(cell.left() + 10, cell.top() + 10), QColor(QStringLiteral("#C9CED6")));

    // A chosen cover gets the ring and the mark.
    IconGroupDataManager::instance()->rebuildFromStore();
    static_cast<IconGroupModel *>(view->model())->refresh();
    click(view, 0);
    const QRect chosen = view->visualRect(view->model()->index(0, 0));
    const QImage marked = view->viewport()->grab().toImage();
    const QPoint picture(chosen.left() + 6, chosen.top() + 6);
    QCOMPARE(marked.pixelColor(picture.x() - 5, chosen.center().y()), QColor(QStringLiteral("#009265")));
    QCOMPARE(marked.pixelColor(picture.x() + 58 + 12, picture.y() + 58 + 12 - 8), QColor(QStringLiteral("#009265")));
}

void TestIconGroupWidget::popupForwards()
{
    IconGroupPopupWidget popup;
    QVERIFY(popup.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(popup.testAttribute(Qt::WA_TranslucentBackground));
    QWidget *frame = popup.findChild<QWidget *>(QStringLiteral("KivCustomNormalDialog_mainWidget"));
    QVERIFY(frame);
    QCOMPARE(frame->layout()->contentsMargins(), QMargins(20, 20, 20, 20));
    QVERIFY(!popup.isEmpty());
    QVERIFY(popup.isLoaded());
    QSignalSpy chosen(&popup, &IconGroupPopupWidget::currentSelectedImageChanged);
    popup.setCurrentSelected(0, 2);
    QCOMPARE(chosen.count(), 1);
    int logic = -1;
    int id = -1;
    popup.getCurrentSelected(logic, id);
    QCOMPARE(id, 2);
    QPixmap pixmap;
    QUrl url;
    QVERIFY(popup.getCurrentData(pixmap, url));
    QCOMPARE(url, QUrl(QStringLiteral("/c2.png")));
    QVERIFY(popup.getRandomImage(pixmap, url));
    QSignalSpy finished(&popup, &IconGroupPopupWidget::packagesLoadedFinished);
    emit m_covers->requestPackagesFinished(false);
    QCOMPARE(finished.count(), 1);
}

QTEST_MAIN(TestIconGroupWidget)
#include "tst_icongroupwidget.moc"
