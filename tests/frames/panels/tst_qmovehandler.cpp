#include "frames/panels/QMoveHandler.h"
#include "frames/panels/QMoveHandler_p.h"

#include "MessageCapture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// Two screens side by side; the left one reserves its bottom 40 pixels.
class TwoScreens : public MoveScreenSource
{
public:
    QVector<MoveScreen> screens() const override
    {
        return { { QRect(0, 0, 800, 600), QRect(0, 0, 800, 560), 1.0 },
            { QRect(800, 0, 800, 600), QRect(800, 0, 800, 600), 2.0 } };
    }
    int primaryScreen() const override { return 0; }
    int screenOf(const QWidget *) const override { return 0; }
    QPoint cursorPos() const override { return QPoint(900, 100); }
};

// A handle that records what reaches it.
class RecordingHandle : public QWidget
{
public:
    using QWidget::QWidget;
    int presses = 0;
    int moves = 0;
    int releases = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void mouseMoveEvent(QMouseEvent *) override { ++moves; }
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
};

void sendMouse(
    QWidget *target, QEvent::Type type, const QPoint &global, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF local = target->mapFromGlobal(global);
    QMouseEvent event(type, local, local, QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void press(QWidget *handle, const QPoint &global)
{
    sendMouse(handle, QEvent::MouseButtonPress, global, Qt::LeftButton, Qt::LeftButton);
}

void moveTo(QWidget *handle, const QPoint &global)
{
    sendMouse(handle, QEvent::MouseMove, global, Qt::NoButton, Qt::LeftButton);
}

void release(QWidget *handle, const QPoint &global, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(handle, QEvent::MouseButtonRelease, global, button, Qt::NoButton);
}

// A panel inside an 800 x 600 parent, dragged by a 30-pixel strip at its top.
struct Scene {
    QWidget parent;
    QWidget *panel;
    RecordingHandle *handle;
    QMoveHandler *mover;

    explicit Scene(const QSize &panelSize = QSize(200, 100), bool systemMove = false)
    {
        parent.setGeometry(0, 0, 800, 600);
        panel = new QWidget(&parent);
        panel->setGeometry(QRect(QPoint(100, 100), panelSize));
        handle = new RecordingHandle(panel);
        handle->setGeometry(0, 0, panelSize.width(), 30);
        mover = new QMoveHandler(panel, handle, systemMove);
    }

    // A point of the handle in global coordinates.
    QPoint onHandle(const QPoint &local = QPoint(20, 10)) const { return handle->mapToGlobal(local); }
    QPoint global(const QPoint &inParent) const { return parent.mapToGlobal(inParent); }
};

} // namespace

class TestQMoveHandler : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { MoveScreenSource::setCurrent(nullptr); }

    void testScopeGrowsByContentsMargins()
    {
        Scene scene;
        scene.panel->setContentsMargins(12, 10, 12, 14);
        scene.mover->setMoveScope(QRect(0, 0, 800, 600));
        QCOMPARE(scene.mover->moveScope(), QRect(-12, -10, 824, 624));

        // Margins changed later do not reach a scope already set.
        scene.panel->setContentsMargins(0, 0, 0, 0);
        QCOMPARE(scene.mover->moveScope(), QRect(-12, -10, 824, 624));
    }

    void testDragWithinScope_data()
    {
        QTest::addColumn<QPoint>("travel");
        QTest::addColumn<QPoint>("expectedPos");

        QTest::newRow("inside") << QPoint(50, 40) << QPoint(150, 140);
        QTest::newRow("left edge") << QPoint(-105, 0) << QPoint(0, 100);
        QTest::newRow("top edge") << QPoint(0, -103) << QPoint(100, 0);
        QTest::newRow("right edge") << QPoint(650, 0) << QPoint(600, 100);
        QTest::newRow("bottom edge") << QPoint(0, 480) << QPoint(100, 500);
    }
    void testDragWithinScope()
    {
        QFETCH(QPoint, travel);
        QFETCH(QPoint, expectedPos);

        // The pointer stays inside the scope; the panel is pushed back in.
        Scene scene;
        scene.mover->setMoveScope(QRect(0, 0, 800, 600));
        const QPoint start = scene.global(QPoint(110, 105));
        press(scene.handle, start);
        moveTo(scene.handle, start + travel);
        QCOMPARE(scene.panel->pos(), expectedPos);
        QCOMPARE(scene.panel->size(), QSize(200, 100));
        QVERIFY(scene.mover->isMoving());
    }

    void testLeavingScopeDisarmsUntilNextPress()
    {
        Scene scene;
        scene.mover->setMoveScope(QRect(0, 0, 800, 600));
        press(scene.handle, scene.global(QPoint(110, 105)));
        moveTo(scene.handle, scene.global(QPoint(120, 105)));
        QCOMPARE(scene.panel->pos(), QPoint(110, 100));

        moveTo(scene.handle, scene.global(QPoint(-5, 105)));
        QCOMPARE(scene.panel->pos(), QPoint(110, 100));
        QVERIFY(scene.mover->isMoving());

        // Back inside: the drag does not resume by itself.
        moveTo(scene.handle, scene.global(QPoint(300, 300)));
        QCOMPARE(scene.panel->pos(), QPoint(110, 100));

        release(scene.handle, scene.global(QPoint(300, 300)));
        QVERIFY(!scene.mover->isMoving());
        press(scene.handle, scene.onHandle());
        moveTo(scene.handle, scene.onHandle() + QPoint(10, 10));
        QCOMPARE(scene.panel->pos(), QPoint(120, 110));
    }

    void testWidgetLargerThanScopePinsRightAndBottom()
    {
        Scene scene(QSize(900, 700));
        scene.panel->move(0, 0);
        scene.mover->setMoveScope(QRect(0, 0, 800, 600));
        press(scene.handle, scene.global(QPoint(50, 10)));
        moveTo(scene.handle, scene.global(QPoint(40, 5)));
        QCOMPARE(scene.panel->geometry(), QRect(-100, -100, 900, 700));
    }

    void testPressOnContentsMarginsStartsNoDrag()
    {
        Scene scene;
        scene.handle->setContentsMargins(5, 5, 5, 5);
        press(scene.handle, scene.onHandle(QPoint(2, 2)));
        moveTo(scene.handle, scene.onHandle(QPoint(30, 30)));
        QCOMPARE(scene.panel->pos(), QPoint(100, 100));
        QVERIFY(!scene.mover->isMoving());

        press(scene.handle, scene.onHandle(QPoint(6, 6)));
        moveTo(scene.handle, scene.onHandle(QPoint(16, 6)));
        QCOMPARE(scene.panel->pos(), QPoint(110, 100));
    }

    void testPressOnFilterWidgetStartsNoDrag()
    {
        Scene scene;
        auto *button = new QPushButton(scene.handle);
        button->setGeometry(150, 0, 30, 30);
        auto *gone = new QWidget(scene.handle);
        scene.mover->setMoveFilterWidgets({ nullptr, gone, button });
        delete gone;

        press(scene.handle, scene.onHandle(QPoint(160, 10)));
        moveTo(scene.handle, scene.onHandle(QPoint(170, 20)));
        QCOMPARE(scene.panel->pos(), QPoint(100, 100));

        press(scene.handle, scene.onHandle(QPoint(100, 10)));
        moveTo(scene.handle, scene.onHandle(QPoint(110, 20)));
        QCOMPARE(scene.panel->pos(), QPoint(110, 110));
    }

    void testOnlyLeftReleaseEndsDrag()
    {
        Scene scene;
        const QPoint start = scene.onHandle();
        press(scene.handle, start);
        moveTo(scene.handle, start + QPoint(10, 0));
        release(scene.handle, start + QPoint(10, 0), Qt::RightButton);
        QVERIFY(scene.mover->isMoving());
        moveTo(scene.handle, start + QPoint(20, 0));
        QCOMPARE(scene.panel->pos(), QPoint(120, 100));

        release(scene.handle, start + QPoint(20, 0));
        QVERIFY(!scene.mover->isMoving());
        moveTo(scene.handle, start + QPoint(40, 0));
        QCOMPARE(scene.panel->pos(), QPoint(120, 100));
    }

    void testEventsStillReachHandle()
    {
        Scene scene;
        const QPoint start = scene.onHandle();
        press(scene.handle, start);
        moveTo(scene.handle, start + QPoint(5, 5));
        release(scene.handle, start + QPoint(5, 5));
        QCOMPARE(scene.handle->presses, 1);
        QCOMPARE(scene.handle->moves, 1);
        QCOMPARE(scene.handle->releases, 1);
    }

    void testEveryHandleOfListDrags()
    {
        QWidget panel;
        panel.setGeometry(100, 100, 200, 100);
        auto *left = new QWidget(&panel);
        left->setGeometry(0, 0, 50, 30);
        auto *right = new QWidget(&panel);
        right->setGeometry(150, 0, 50, 30);
        QMoveHandler mover(&panel, QList<QWidget *> { left, nullptr, right });

        press(right, right->mapToGlobal(QPoint(5, 5)));
        moveTo(right, right->mapToGlobal(QPoint(5, 5)) + QPoint(7, 3));
        release(right, QPoint());
        QCOMPARE(panel.pos(), QPoint(107, 103));

        press(left, left->mapToGlobal(QPoint(5, 5)));
        moveTo(left, left->mapToGlobal(QPoint(5, 5)) + QPoint(-7, -3));
        QCOMPARE(panel.pos(), QPoint(100, 100));
    }

    void testSystemMoveOnChildMovesByHand()
    {
        Scene scene(QSize(200, 100), true);
        const QPoint start = scene.onHandle();
        press(scene.handle, start);
        moveTo(scene.handle, start + QPoint(15, 25));
        QCOMPARE(scene.panel->pos(), QPoint(115, 125));
    }

    void testSystemMoveRefusedByPlatformMovesByHand()
    {
        // The offscreen platform has no system move of its own.
        QWidget window;
        window.setGeometry(100, 100, 200, 100);
        auto *handle = new QWidget(&window);
        handle->setGeometry(0, 0, 200, 30);
        QMoveHandler mover(&window, handle, true);
        window.show();
        QVERIFY(window.windowHandle());

        const QPoint before = window.pos();
        const QPoint start = handle->mapToGlobal(QPoint(20, 10));
        press(handle, start);
        moveTo(handle, start + QPoint(30, 40));
        QCOMPARE(window.pos(), before + QPoint(30, 40));
        QVERIFY(mover.isMoving());
    }

    void testReservedAreaFreezesThenCatchesUp()
    {
        MoveScreenSource::setCurrent(std::make_shared<TwoScreens>());
        QWidget window;
        window.setGeometry(100, 100, 200, 100);
        auto *handle = new QWidget(&window);
        handle->setGeometry(0, 0, 200, 30);
        QMoveHandler mover(&window, handle);

        press(handle, QPoint(150, 110));
        moveTo(handle, QPoint(160, 300));
        QCOMPARE(window.pos(), QPoint(110, 290));
        // Over the task bar of the left screen nothing moves.
        moveTo(handle, QPoint(170, 580));
        QCOMPARE(window.pos(), QPoint(110, 290));
        // The right screen reserves nothing at the same height.
        moveTo(handle, QPoint(1000, 580));
        QCOMPARE(window.pos(), QPoint(950, 570));
        moveTo(handle, QPoint(500, 590));
        QCOMPARE(window.pos(), QPoint(950, 570));
        moveTo(handle, QPoint(500, 400));
        QCOMPARE(window.pos(), QPoint(450, 390));
    }

    void testScreenIndexAt_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("index");

        QTest::newRow("left screen") << QPoint(10, 10) << 0;
        QTest::newRow("shared edge belongs to the right screen") << QPoint(800, 10) << 1;
        QTest::newRow("far right edge") << QPoint(1600, 599) << 1;
        QTest::newRow("far bottom edge") << QPoint(300, 600) << 0;
        QTest::newRow("outside") << QPoint(2000, 10) << -1;
    }
    void testScreenIndexAt()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, index);
        QCOMPARE(KivMoveGeometry::screenIndexAt(TwoScreens().screens(), pos), index);
    }

    void testScreenForFallsBackToPrimary()
    {
        const QVector<MoveScreen> screens = TwoScreens().screens();
        QCOMPARE(KivMoveGeometry::screenFor(screens, 1, QPoint(5000, 5000)).geometry, QRect(800, 0, 800, 600));
        QCOMPARE(KivMoveGeometry::screenFor(screens, 7, QPoint(5000, 5000)).geometry, QRect());
    }

    void testKeepOnScreen_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QRect>("expected");

        QTest::newRow("inside") << QRect(100, 100, 200, 100) << QRect(100, 100, 200, 100);
        QTest::newRow("hangs over onto the right screen") << QRect(700, 100, 200, 100) << QRect(700, 100, 200, 100);
        QTest::newRow("below both screens") << QRect(100, 550, 200, 100) << QRect(100, 500, 200, 100);
        QTest::newRow("left of every screen") << QRect(-50, 100, 200, 100) << QRect(0, 100, 200, 100);
        QTest::newRow("above every screen") << QRect(100, -30, 200, 100) << QRect(100, 0, 200, 100);
        QTest::newRow("right and below") << QRect(700, 550, 200, 100) << QRect(600, 500, 200, 100);
        QTest::newRow("wholly off every screen") << QRect(3000, 100, 200, 100) << QRect(600, 100, 200, 100);
    }
    void testKeepOnScreen()
    {
        QFETCH(QRect, rect);
        QFETCH(QRect, expected);
        QCOMPARE(KivMoveGeometry::keepOnScreen(rect, QRect(0, 0, 800, 600), TwoScreens().screens()), expected);
    }

    void testOverflowStripIsPartOutsideOwnScreen()
    {
        const QRect own(0, 0, 800, 600);
        QCOMPARE(KivMoveGeometry::overflowStrip(QRect(10, 10, 20, 20), own), QRect());
        QCOMPARE(KivMoveGeometry::overflowStrip(QRect(-30, 10, 100, 20), own), QRect(-30, 10, 30, 20));
        QCOMPARE(KivMoveGeometry::overflowStrip(QRect(750, 10, 100, 20), own), QRect(800, 10, 50, 20));
        // Left and below: the strip under the screen keeps the rectangle's own left edge.
        QCOMPARE(KivMoveGeometry::overflowStrip(QRect(-30, 590, 100, 20), own), QRect(-30, 600, 100, 10));
    }

    void testCheckLayoutDuringDrag()
    {
        MoveScreenSource::setCurrent(std::make_shared<TwoScreens>());
        MessageCapture capture;
        Scene scene;
        scene.parent.setGeometry(0, 0, 1600, 800);
        scene.mover->setMoveScope(QRect(0, 0, 1600, 800));
        scene.mover->setCheckLayout(true);

        const QPoint start = scene.global(QPoint(110, 105));
        press(scene.handle, start);
        moveTo(scene.handle, start + QPoint(600, 0));
        QCOMPARE(scene.panel->pos(), QPoint(700, 100));
        // Below the screens as well: pulled wholly back onto its own screen.
        moveTo(scene.handle, start + QPoint(600, 500));
        QCOMPARE(scene.panel->pos(), QPoint(600, 500));
        KIV_VERIFY_NO_PROBLEMS(capture);
        QVERIFY(capture.containsPart(QtInfoMsg, QStringLiteral("[QMoveHandler] layout")));
    }

    void testHandlerDiesWithWidget()
    {
        auto *panel = new QWidget;
        auto *handle = new QWidget;
        QPointer<QMoveHandler> mover = new QMoveHandler(panel, handle);
        QCOMPARE(mover->parent(), panel);
        delete panel;
        QVERIFY(mover.isNull());
        // The handle outlives the handler and still takes events.
        press(handle, QPoint(1, 1));
        delete handle;
    }
};

QTEST_MAIN(TestQMoveHandler)
#include "tst_qmovehandler.moc"
