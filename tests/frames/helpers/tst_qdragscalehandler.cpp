#include "frames/helpers/QDragScaleHandler.h"

#include "HelperMouse.h"

#include <QSignalSpy>
#include <QTest>

using namespace HelperMouse;

namespace {

// A 200 x 100 box at (100, 100) of an 800 x 600 parent, minimum 50 x 40.
struct Scene {
    QWidget parent;
    QWidget *box;
    QDragScaleHandler handler;

    explicit Scene(const QRect &allowed = QRect(0, 0, 800, 600))
    {
        parent.resize(800, 600);
        box = new QWidget(&parent);
        box->setGeometry(100, 100, 200, 100);
        box->setMinimumSize(50, 40);
        handler.initial(box);
        handler.setAllowdedRect(allowed);
        handler.setEnabled(true);
    }
    QPoint at(int x, int y) const { return box->mapToGlobal(QPoint(x, y)); }
    QPoint inParent(int x, int y) const { return parent.mapToGlobal(QPoint(x, y)); }
    void hoverAt(int x, int y) { moveTo(box, at(x, y), Qt::NoButton); }
};

} // namespace

class TestQDragScaleHandler : public QObject
{
    Q_OBJECT

private slots:
    void testDirectionAndCursor_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("shape");
        QTest::newRow("inside") << QPoint(100, 50) << 0 << int(Qt::ArrowCursor);
        QTest::newRow("top") << QPoint(100, 4) << 1 << int(Qt::SizeVerCursor);
        QTest::newRow("right") << QPoint(195, 50) << 2 << int(Qt::SizeHorCursor);
        QTest::newRow("bottom") << QPoint(100, 99) << 4 << int(Qt::SizeVerCursor);
        QTest::newRow("left") << QPoint(0, 50) << 8 << int(Qt::SizeHorCursor);
        QTest::newRow("top-right") << QPoint(199, 0) << 3 << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom-left") << QPoint(1, 98) << 12 << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom-right") << QPoint(197, 97) << 6 << int(Qt::SizeFDiagCursor);
        QTest::newRow("top-left") << QPoint(2, 2) << 9 << int(Qt::SizeFDiagCursor);
        QTest::newRow("five from left") << QPoint(5, 50) << 0 << int(Qt::ArrowCursor);
    }
    void testDirectionAndCursor()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, direction);
        QFETCH(int, shape);
        Scene scene;
        scene.hoverAt(pos.x(), pos.y());
        QCOMPARE(QDragScaleHandler::directionAt(pos, QSize(200, 100)), direction);
        QCOMPARE(int(scene.box->cursor().shape()), shape);
    }

    void testPressFiveFromRightDrags()
    {
        // The shape there is the resize one, but the press measures from w.
        Scene scene;
        QSignalSpy sizes(&scene.handler, &QDragScaleHandler::sizeChanged);
        QSignalSpy pressed(&scene.handler, &QDragScaleHandler::mousePressed);
        scene.hoverAt(195, 50);
        QCOMPARE(scene.box->cursor().shape(), Qt::SizeHorCursor);
        press(scene.box, scene.at(195, 50));
        QCOMPARE(pressed.count(), 1);
        moveTo(scene.box, scene.inParent(315, 170));
        QCOMPARE(scene.box->geometry(), QRect(120, 120, 200, 100));
        QCOMPARE(sizes.count(), 1);
        QCOMPARE(sizes.at(0).at(0).toRect(), QRect(120, 120, 200, 100));
        QVERIFY(!scene.handler.getScaleEnabled());
    }

    void testLeftEdgeFollowsPointer()
    {
        Scene scene;
        scene.hoverAt(3, 50);
        press(scene.box, scene.at(3, 50));
        QVERIFY(scene.handler.getScaleEnabled());
        moveTo(scene.box, scene.inParent(104, 150));
        QCOMPARE(scene.box->geometry(), QRect(104, 100, 196, 100));
    }

    void testScaleBelowMinimumStopsOnePixelWider()
    {
        Scene scene;
        scene.hoverAt(198, 50);
        press(scene.box, scene.at(198, 50));
        moveTo(scene.box, scene.inParent(20, 150));
        QCOMPARE(scene.box->geometry(), QRect(100, 100, 51, 100));
    }

    void testScaleClampedToAllowedRect()
    {
        Scene scene(QRect(0, 0, 400, 300));
        scene.hoverAt(197, 97);
        press(scene.box, scene.at(197, 97));
        moveTo(scene.box, scene.inParent(700, 700));
        // The pointer stops at (399, 299); the press snapped to the point
        // just past the corner, so the edges end one pixel inside it.
        QCOMPARE(scene.box->geometry(), QRect(QPoint(100, 100), QPoint(398, 298)));
    }

    void testReleaseReportsResolutionAfterScaleOnly()
    {
        Scene scene;
        QSignalSpy resolution(&scene.handler, &QDragScaleHandler::resolutionChanged);
        press(scene.box, scene.at(100, 50));
        moveTo(scene.box, scene.inParent(220, 160));
        release(scene.box, scene.inParent(220, 160));
        QCOMPARE(resolution.count(), 0);

        scene.hoverAt(scene.box->width(), 50);
        press(scene.box, scene.at(scene.box->width(), 50));
        moveTo(scene.box, scene.box->mapToGlobal(QPoint(scene.box->width() + 30, 50)));
        release(scene.box, QPoint());
        QCOMPARE(resolution.count(), 1);
        QCOMPARE(resolution.at(0).at(0).toSize(), QSize(230, 100));
        QVERIFY(!scene.handler.getScaleEnabled());
    }

    void testDragUpStopsWithMoveUp()
    {
        Scene scene(QRect(0, 50, 800, 500));
        QSignalSpy up(&scene.handler, &QDragScaleHandler::moveUp);
        press(scene.box, scene.at(100, 50));
        moveTo(scene.box, scene.inParent(200, 60));
        QCOMPARE(scene.box->y(), 50);
        QCOMPARE(up.count(), 0);
        moveTo(scene.box, scene.inParent(200, 35));
        QCOMPARE(up.count(), 1);
        QCOMPARE(scene.box->cursor().shape(), Qt::ArrowCursor);
        moveTo(scene.box, scene.inParent(300, 200));
        QCOMPARE(scene.box->pos(), QPoint(100, 50));
        QCOMPARE(up.count(), 1);
        // A new press drags again.
        release(scene.box, scene.inParent(300, 200));
        press(scene.box, scene.at(100, 50));
        moveTo(scene.box, scene.inParent(210, 120));
        QCOMPARE(scene.box->pos(), QPoint(110, 70));
    }

    void testGrabbedPointStaysInside()
    {
        Scene scene(QRect(0, 0, 400, 300));
        press(scene.box, scene.at(100, 50));
        moveTo(scene.box, scene.inParent(900, 900));
        // The grabbed point (100, 50) of the box is pinned to (399, 299).
        QCOMPARE(scene.box->pos(), QPoint(299, 249));
    }

    void testDragWithoutPress()
    {
        Scene scene;
        scene.handler.setPressGlobal(QPoint(10, 10));
        scene.handler.setLeftButtonPressed(true);
        moveTo(scene.box, scene.inParent(300, 300));
        QCOMPARE(scene.box->pos(), QPoint(290, 290));
    }

    void testInactiveHandlerLeavesWidget_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("arranged");
        QTest::newRow("disabled") << false << false;
        QTest::newRow("arranged") << true << true;
    }
    void testInactiveHandlerLeavesWidget()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, arranged);
        Scene scene;
        scene.handler.setEnabled(enabled);
        scene.handler.setArrangedValue(arranged);
        scene.hoverAt(198, 50);
        QVERIFY(!scene.box->testAttribute(Qt::WA_SetCursor));
        press(scene.box, scene.at(198, 50));
        moveTo(scene.box, scene.inParent(400, 150));
        QCOMPARE(scene.box->geometry(), QRect(100, 100, 200, 100));
    }
};

QTEST_MAIN(TestQDragScaleHandler)
#include "tst_qdragscalehandler.moc"
