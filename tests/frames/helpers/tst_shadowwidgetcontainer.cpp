#include "frames/helpers/ShadowWidgetContainer.h"
#include "frames/panels/QMoveHandler_p.h"

#include "HelperMouse.h"
#include "MessageCapture.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A pointer the test moves by hand.
class FakeCursor : public MoveScreenSource
{
public:
    QPoint pos;
    QVector<MoveScreen> screens() const override { return { { QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080) } }; }
    int primaryScreen() const override { return 0; }
    int screenOf(const QWidget *) const override { return 0; }
    QPoint cursorPos() const override { return pos; }
};

const QMargins kShadow(12, 10, 12, 14);

// A panel over an 800 x 600 room, its client at (100, 100) sized 300 x 200.
struct Scene {
    QWidget room;
    QWidget *panel;
    ShadowWidgetContainer *container;
    std::shared_ptr<FakeCursor> cursor = std::make_shared<FakeCursor>();

    Scene()
    {
        MoveScreenSource::setCurrent(cursor);
        room.resize(800, 600);
        panel = new QWidget(&room);
        container = new ShadowWidgetContainer(panel, kShadow, 0);
        container->setClientGeometry(QRect(100, 100, 300, 200));
        container->resize(panel->size());
    }
    ~Scene() { MoveScreenSource::setCurrent(nullptr); }
    void pointerTo(const QPoint &pos)
    {
        cursor->pos = pos;
        HelperMouse::moveTo(panel, pos);
    }
};

QPixmap framedPixmap(const QColor &border, const QColor &centre)
{
    QPixmap pixmap(60, 60);
    pixmap.fill(border);
    QPainter painter(&pixmap);
    painter.fillRect(QRect(20, 20, 20, 20), centre);
    return pixmap;
}

} // namespace

class TestShadowWidgetContainer : public QObject
{
    Q_OBJECT

private slots:
    void testPlacesPanelAroundClient()
    {
        Scene scene;
        QCOMPARE(scene.panel->geometry(), QRect(88, 90, 324, 224));
        QCOMPARE(scene.container->clientGeometry(), QRect(100, 100, 300, 200));
        QCOMPARE(scene.container->contentsMargins(), kShadow);
        QCOMPARE(scene.container->clientArea(), QRect(0, 0, 800, 600));
        QCOMPARE(scene.panel->minimumSize(), scene.panel->maximumSize());
    }

    void testShadowCutBackAtAreaEdge_data()
    {
        QTest::addColumn<int>("clientLeft");
        QTest::addColumn<int>("shrinkedLeft");
        QTest::newRow("clear of the edge") << 12 << 0;
        QTest::newRow("4 past") << 8 << 4;
        QTest::newRow("20 past") << -8 << 12;
    }
    void testShadowCutBackAtAreaEdge()
    {
        QFETCH(int, clientLeft);
        QFETCH(int, shrinkedLeft);
        Scene scene;
        scene.container->setClientGeometry(QRect(clientLeft, 100, 300, 200));
        QCOMPARE(scene.container->shrinkedMargins().left(), shrinkedLeft);
        QCOMPARE(scene.container->contentsMargins().left(), 12 - shrinkedLeft);
        QCOMPARE(scene.container->clientGeometry(), QRect(clientLeft, 100, 300, 200));
        QCOMPARE(scene.panel->x(), clientLeft - 12 + shrinkedLeft);
    }

    void testKeepInsideClampsIntoArea()
    {
        Scene scene;
        scene.container->setClientGeometry(QRect(700, -50, 300, 200), true);
        QCOMPARE(scene.container->clientGeometry(), QRect(500, 0, 300, 200));
    }

    void testMoveClientKeepsSize()
    {
        Scene scene;
        scene.container->moveClient(QPoint(200, 150));
        QCOMPARE(scene.container->clientGeometry(), QRect(200, 150, 300, 200));
    }

    void testMoveFollowsPointerWithinBounds_data()
    {
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QPoint>("travel");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("free") << QRect() << QPoint(50, 30) << QRect(150, 130, 300, 200);
        QTest::newRow("client area") << QRect() << QPoint(900, 900) << QRect(500, 400, 300, 200);
        QTest::newRow("given bounds") << QRect(50, 50, 400, 300) << QPoint(-900, 900) << QRect(50, 150, 300, 200);
    }
    void testMoveFollowsPointerWithinBounds()
    {
        QFETCH(QRect, bounds);
        QFETCH(QPoint, travel);
        QFETCH(QRect, expected);
        Scene scene;
        scene.cursor->pos = QPoint(300, 300);
        scene.container->startMove(bounds);
        QVERIFY(scene.container->isMoving());
        scene.pointerTo(QPoint(300, 300) + travel);
        QCOMPARE(scene.container->clientGeometry(), expected);
        HelperMouse::release(scene.panel, QPoint(), Qt::RightButton);
        QVERIFY(!scene.container->isMoving());
        scene.pointerTo(QPoint(0, 0));
        QCOMPARE(scene.container->clientGeometry(), expected);
    }

    void testResizePreClampKeepsGrabbedEdge_data()
    {
        QTest::addColumn<int>("edges");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("right edge") << int(Qt::RightEdge) << QRect(50, 100, 250, 200);
        QTest::newRow("left edge") << int(Qt::LeftEdge) << QRect(100, 100, 250, 200);
    }
    void testResizePreClampKeepsGrabbedEdge()
    {
        QFETCH(int, edges);
        QFETCH(QRect, expected);
        Scene scene;
        scene.container->setClientGeometry(QRect(100, 100, 200, 200));
        scene.container->setClientMinimumWith(250);
        scene.container->startResize(Qt::Edges(edges));
        scene.pointerTo(QPoint());
        QCOMPARE(scene.container->clientGeometry(), expected);
    }

    void testLeftEdgeStopsAtArea()
    {
        Scene scene;
        scene.cursor->pos = QPoint(500, 500);
        scene.container->startResize(Qt::LeftEdge);
        scene.pointerTo(QPoint(300, 500));
        QCOMPARE(scene.container->clientGeometry(), QRect(0, 100, 400, 200));
        QCOMPARE(scene.container->shrinkedMargins().left(), 12);
        HelperMouse::release(scene.panel, QPoint());

        // Starting outside the area, the edge cannot go further out.
        scene.container->setClientGeometry(QRect(-20, 100, 300, 200));
        scene.container->startResize(Qt::LeftEdge);
        scene.pointerTo(QPoint(250, 500));
        QCOMPARE(scene.container->clientGeometry(), QRect(-20, 100, 300, 200));
        scene.pointerTo(QPoint(330, 500));
        QCOMPARE(scene.container->clientGeometry(), QRect(10, 100, 270, 200));
    }

    void testBottomRightResizeLimited()
    {
        Scene scene;
        scene.container->setClientMaximumSize(QSize(350, 220));
        QCOMPARE(scene.container->clientMaximumSize(), QSize(350, 220));
        scene.cursor->pos = QPoint(400, 300);
        scene.container->startResize(Qt::RightEdge | Qt::BottomEdge);
        QVERIFY(scene.container->isResizing());
        scene.pointerTo(QPoint(600, 600));
        QCOMPARE(scene.container->clientGeometry(), QRect(100, 100, 350, 220));
        scene.container->setClientMinimumSize(QSize(120, 90));
        scene.pointerTo(QPoint(0, 0));
        QCOMPARE(scene.container->clientGeometry(), QRect(100, 100, 120, 90));
    }

    void testOverlappingStartsRefused_data()
    {
        QTest::addColumn<bool>("firstIsMove");
        QTest::addColumn<bool>("secondIsMove");
        QTest::addColumn<QString>("warning");
        QTest::newRow("move, move") << true << true << "move started, startMove will be ignored!";
        QTest::newRow("move, resize") << true << false << "move started, startResize will be ignored!";
        QTest::newRow("resize, move") << false << true << "resize started, startMove will be ignored!";
        QTest::newRow("resize, resize") << false << false << "resize started, startResize will be ignored!";
    }
    void testOverlappingStartsRefused()
    {
        QFETCH(bool, firstIsMove);
        QFETCH(bool, secondIsMove);
        QFETCH(QString, warning);
        Scene scene;
        const auto start = [&](bool move) {
            if (move)
                scene.container->startMove();
            else
                scene.container->startResize(Qt::RightEdge);
        };
        start(firstIsMove);
        MessageCapture capture;
        start(secondIsMove);
        QCOMPARE(capture.messages(QtWarningMsg), QStringList { warning });
        QCOMPARE(scene.container->isMoving(), firstIsMove);
        QCOMPARE(scene.container->isResizing(), !firstIsMove);
    }

    void testMissingParentWarns()
    {
        MessageCapture capture;
        QWidget lonePanel;
        ShadowWidgetContainer container(&lonePanel, kShadow, 0);
        QCOMPARE(container.clientArea(), QRect());
        QVERIFY(capture.contains(QtWarningMsg, QStringLiteral("KivShadowWidget must set parent widget!")));
    }

    void testNinePartShadowPainting()
    {
        Scene scene;
        scene.container->setShadowPixmap(framedPixmap(Qt::red, Qt::blue));
        const QImage image = scene.container->grab().toImage();
        QCOMPARE(image.pixelColor(2, 100), QColor(Qt::red));
        QCOMPARE(image.pixelColor(162, 112), QColor(Qt::blue));
    }

    void testWholePixmapPainting()
    {
        Scene scene;
        QPixmap pixmap(2, 1);
        pixmap.fill(Qt::green);
        scene.container->setShadowPixmap(pixmap, true);
        const QImage image = scene.container->grab().toImage();
        QCOMPARE(image.pixelColor(162, 112), QColor(Qt::green));
        QCOMPARE(image.pixelColor(2, 2), QColor(Qt::green));
    }

    void testImagePathSuffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("svgContent");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("svg rendered") << "shadow.svg" << true << QColor(Qt::blue);
        // Capitals are no SVG: a raster picture under that name is drawn.
        QTest::newRow("SVG drawn as image") << "shadow.SVG" << false << QColor(Qt::red);
        QTest::newRow("png") << "shadow.png" << false << QColor(Qt::red);
    }
    void testImagePathSuffix()
    {
        QFETCH(QString, name);
        QFETCH(bool, svgContent);
        QFETCH(QColor, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        if (svgContent) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                       "<rect width='10' height='10' fill='#0000ff'/></svg>");
        } else {
            QImage image(4, 4, QImage::Format_RGB32);
            image.fill(Qt::red);
            QVERIFY(image.save(path, "PNG"));
        }
        Scene scene;
        scene.container->setShadowPixmap(path);
        const QImage image = scene.container->grab().toImage();
        QCOMPARE(image.pixelColor(160, 110), expected);
    }

    void testRoundedMask()
    {
        const QRect rect(0, 0, 100, 100);
        const QRegion ten = KivMaskedWidget::roundedMask(rect, 10);
        QVERIFY(ten.contains(QPoint(5, 5)));
        QVERIFY(!ten.contains(QPoint(1, 1)));
        QVERIFY(ten.contains(QPoint(50, 0)));
        // Twice the scale: twice the radius.
        const QRegion twenty = KivMaskedWidget::roundedMask(rect, 20);
        QVERIFY(!twenty.contains(QPoint(5, 5)));
        QVERIFY(twenty.contains(QPoint(7, 7)));
    }

    void testMaskedWidgetMasksOnResize()
    {
        KivMaskedWidget widget;
        widget.resize(120, 80);
        widget.show();
        QCOMPARE(widget.mask(),
            KivMaskedWidget::roundedMask(
                QRect(0, 0, 120, 80), KivMaskedWidget::kCornerRadius * widget.devicePixelRatioF()));
        widget.resize(200, 90);
        QVERIFY(widget.mask().contains(QPoint(150, 45)));
        QVERIFY(!widget.mask().contains(QPoint(199, 89)));
    }
};

QTEST_MAIN(TestShadowWidgetContainer)
#include "tst_shadowwidgetcontainer.moc"
