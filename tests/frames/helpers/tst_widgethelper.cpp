#include "frames/helpers/WidgetHelper.h"
#include "frames/panels/QMoveHandler_p.h"

#include "HelperMouse.h"

#include <QTest>

using namespace HelperMouse;

namespace {

class Desktop : public MoveScreenSource
{
public:
    QVector<MoveScreen> screens() const override { return { { QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040) } }; }
    int primaryScreen() const override { return 0; }
    int screenOf(const QWidget *) const override { return 0; }
    QPoint cursorPos() const override { return QPoint(); }
};

// A top-level widget, minimum 100 x 80, with its corner helper.
struct Scene {
    QWidget widget;
    WidgetHelper *helper;

    explicit Scene(const QRect &geometry = QRect(100, 100, 300, 200))
    {
        widget.setWindowFlags(Qt::FramelessWindowHint);
        widget.setGeometry(geometry);
        widget.setMinimumSize(100, 80);
        widget.show();
        helper = new WidgetHelper(&widget);
    }
    // Grabs a corner as the pointer would: hover, then press there.
    void grab(const QPoint &local)
    {
        hover(&widget, local);
        press(&widget, widget.mapToGlobal(local));
    }
};

} // namespace

class TestWidgetHelper : public QObject
{
    Q_OBJECT

private slots:
    void init() { MoveScreenSource::setCurrent(std::make_shared<Desktop>()); }
    void cleanup() { MoveScreenSource::setCurrent(nullptr); }

    void testCornerZones_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("shape");
        const int none = int(Qt::ArrowCursor);
        QTest::newRow("origin") << QPoint(0, 0) << int(Qt::SizeFDiagCursor);
        QTest::newRow("7, 3") << QPoint(7, 3) << int(Qt::SizeFDiagCursor);
        QTest::newRow("3, 7") << QPoint(3, 7) << int(Qt::SizeFDiagCursor);
        QTest::newRow("7, 5") << QPoint(7, 5) << none;
        QTest::newRow("last column") << QPoint(199, 0) << none;
        QTest::newRow("195, 0") << QPoint(195, 0) << int(Qt::SizeBDiagCursor);
        QTest::newRow("191, 3") << QPoint(191, 3) << int(Qt::SizeBDiagCursor);
        QTest::newRow("190, 0") << QPoint(190, 0) << none;
        QTest::newRow("195, 7") << QPoint(195, 7) << int(Qt::SizeBDiagCursor);
        QTest::newRow("middle") << QPoint(100, 50) << none;
    }
    void testCornerZones()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, shape);
        Scene scene(QRect(100, 100, 200, 100));
        hover(&scene.widget, pos);
        QCOMPARE(int(scene.widget.cursor().shape()), shape);
    }

    void testCornerDrag_data()
    {
        QTest::addColumn<QPoint>("grabAt");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QRect>("expected");
        // The widget is (100, 100) sized 300 x 200, minimum 100 x 80.
        QTest::newRow("top-left") << QPoint(1, 1) << QPoint(50, 60) << QRect(50, 60, 350, 240);
        QTest::newRow("top-right") << QPoint(297, 1) << QPoint(500, 50) << QRect(100, 50, 400, 250);
        QTest::newRow("outside the corners") << QPoint(150, 100) << QPoint(50, 60) << QRect(100, 100, 300, 200);
        // With the anchor at (400, 300), too narrow keeps the minimum left of
        // it, and past it the widget lies to its right.
        QTest::newRow("short of the anchor") << QPoint(1, 1) << QPoint(350, 150) << QRect(300, 150, 100, 150);
        QTest::newRow("past the anchor") << QPoint(1, 1) << QPoint(450, 150) << QRect(400, 150, 100, 150);
        QTest::newRow("past in both axes") << QPoint(1, 1) << QPoint(450, 350) << QRect(400, 300, 100, 80);
    }
    void testCornerDrag()
    {
        QFETCH(QPoint, grabAt);
        QFETCH(QPoint, pointer);
        QFETCH(QRect, expected);
        Scene scene;
        scene.grab(grabAt);
        moveTo(&scene.widget, pointer);
        QCOMPARE(scene.widget.geometry(), expected);
    }

    void testFlipStopsAtDesktopWidth()
    {
        Scene scene(QRect(1600, 100, 300, 200));
        scene.grab(QPoint(1, 1));
        moveTo(&scene.widget, QPoint(1950, 150));
        QCOMPARE(scene.widget.geometry(), QRect(1800, 150, 100, 150));
    }

    void testMaximumHolds()
    {
        Scene scene;
        scene.widget.setMaximumSize(350, 260);
        scene.grab(QPoint(1, 1));
        moveTo(&scene.widget, QPoint(0, 0));
        QCOMPARE(scene.widget.geometry(), QRect(50, 40, 350, 260));
    }

    void testNoResizeAfterRelease()
    {
        Scene scene;
        scene.grab(QPoint(1, 1));
        release(&scene.widget, QPoint(100, 100));
        hover(&scene.widget, QPoint(1, 1));
        moveTo(&scene.widget, QPoint(50, 60), Qt::NoButton);
        QCOMPARE(scene.widget.geometry(), QRect(100, 100, 300, 200));
    }

    void testDestructionRestoresWidget()
    {
        Scene scene;
        QVERIFY(scene.widget.hasMouseTracking());
        QVERIFY(scene.widget.testAttribute(Qt::WA_Hover));
        delete scene.helper;
        QVERIFY(!scene.widget.hasMouseTracking());
        QVERIFY(!scene.widget.testAttribute(Qt::WA_Hover));
    }
};

QTEST_MAIN(TestWidgetHelper)
#include "tst_widgethelper.moc"
