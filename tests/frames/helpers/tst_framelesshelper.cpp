#include "frames/helpers/FramelessHelper.h"
#include "frames/helpers/FramelessHelper_p.h"
#include "frames/panels/QMoveHandler_p.h"

#include "HelperMouse.h"
#include "MessageCapture.h"

#include <QRubberBand>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using namespace HelperMouse;

namespace {

// One 1920 x 1080 screen with a 40-pixel task bar at the bottom.
class OneScreen : public MoveScreenSource
{
public:
    QVector<MoveScreen> screens() const override
    {
        return { { QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040), 1.0 } };
    }
    int primaryScreen() const override { return 0; }
    int screenOf(const QWidget *) const override { return 0; }
    QPoint cursorPos() const override { return QPoint(); }
};

// Counts the left releases that reach a window.
class ReleaseCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            ++count;
        return false;
    }
};

class DblClickTarget : public QWidget
{
    Q_OBJECT
public:
    int count = 0;
public slots:
    void onDblClick() { ++count; }
};

CursorEdgeState edges(bool left, bool right, bool top, bool bottom)
{
    CursorEdgeState s;
    s.left = left;
    s.right = right;
    s.top = top;
    s.bottom = bottom;
    s.topLeft = top && left;
    s.topRight = top && right;
    s.bottomLeft = bottom && left;
    s.bottomRight = bottom && right;
    s.onEdges = left || right || top || bottom;
    return s;
}

// A frameless top-level widget at (100, 100) sized 400 x 300.
struct Scene {
    QWidget widget;
    FramelessHelper helper;

    Scene()
    {
        widget.setWindowFlags(Qt::FramelessWindowHint);
        widget.setGeometry(100, 100, 400, 300);
        widget.setMinimumSize(100, 80);
        widget.show();
        helper.activateOn(&widget);
    }
    QPoint global(int x, int y) const { return widget.mapToGlobal(QPoint(x, y)); }
};

} // namespace

class TestFramelessHelper : public QObject
{
    Q_OBJECT

private slots:
    void init() { MoveScreenSource::setCurrent(std::make_shared<OneScreen>()); }
    void cleanup() { MoveScreenSource::setCurrent(nullptr); }

    void testMovableRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("movable");
        QTest::newRow("row 0") << 0 << false;
        QTest::newRow("row 1") << 1 << true;
        QTest::newRow("row 29") << 29 << true;
        QTest::newRow("row 30") << 30 << false;
    }
    void testMovableRows()
    {
        QFETCH(int, row);
        QFETCH(bool, movable);
        QCOMPARE(KivFrameless::inMovableArea(QPoint(50, row), QSize(400, 300), QMargins(0, 30, 0, 0)), movable);
    }

    void testBandsAreOnePixelWiderThanMargins()
    {
        const QRect frame(100, 100, 400, 300);
        const QMargins bands(5, 5, 5, 5);
        QVERIFY(KivFrameless::hitEdges(QPoint(105, 200), frame, bands, false, false).left);
        QVERIFY(!KivFrameless::hitEdges(QPoint(106, 200), frame, bands, false, false).onEdges);
        // Right and bottom bands reach one pixel past the frame.
        QVERIFY(KivFrameless::hitEdges(QPoint(500, 200), frame, bands, false, false).right);
        QVERIFY(KivFrameless::hitEdges(QPoint(300, 400), frame, bands, false, false).bottom);
        QVERIFY(KivFrameless::hitEdges(QPoint(500, 400), frame, bands, false, false).bottomRight);
    }

    void testSubtractAreaShrinksFrame()
    {
        QCOMPARE(KivFrameless::frameRect(QRect(0, 0, 100, 100), QMargins(10, 5, 10, 5)), QRect(10, 5, 80, 90));
    }

    void testDisabledLeftEdge()
    {
        const QRect frame(100, 100, 400, 300);
        const QMargins bands(5, 5, 5, 5);
        QVERIFY(!KivFrameless::hitEdges(QPoint(102, 200), frame, bands, true, false).onEdges);
        const CursorEdgeState corner = KivFrameless::hitEdges(QPoint(102, 102), frame, bands, true, false);
        QVERIFY(corner.onEdges);
        QCOMPARE(KivFrameless::hoverCursor(corner, false, true), std::optional<Qt::CursorShape>(Qt::SizeVerCursor));
        QCOMPARE(KivFrameless::hoverCursor(corner, true, true), std::optional<Qt::CursorShape>(Qt::SizeFDiagCursor));

        // The corner resizes through the top band only.
        KivFrameless::ResizeLimits limits;
        limits.minimum = QSize(10, 10);
        limits.maximum = QSize(1000, 1000);
        limits.leftEnabled = false;
        QCOMPARE(KivFrameless::resizedRect(frame, QPoint(80, 90), corner, limits), QRect(100, 90, 400, 310));
    }

    void testHoverCursors_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("shape");
        QTest::newRow("top-left") << QPoint(101, 101) << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom-right") << QPoint(499, 399) << int(Qt::SizeFDiagCursor);
        QTest::newRow("top-right") << QPoint(499, 101) << int(Qt::SizeBDiagCursor);
        QTest::newRow("left") << QPoint(101, 200) << int(Qt::SizeHorCursor);
        QTest::newRow("bottom") << QPoint(300, 399) << int(Qt::SizeVerCursor);
        QTest::newRow("inside") << QPoint(300, 200) << -1;
    }
    void testHoverCursors()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, shape);
        const auto result = KivFrameless::hoverCursor(
            KivFrameless::hitEdges(pos, QRect(100, 100, 400, 300), QMargins(5, 5, 5, 5), false, false), true, true);
        QCOMPARE(result ? int(*result) : -1, shape);
    }

    void testRatioLimits()
    {
        QCOMPARE(KivFrameless::ratioMinimum(QSize(100, 100), 16, 9), QSize(177, 100));
        QCOMPARE(KivFrameless::ratioMaximum(QSize(1920, 1040), 16, 9), QSize(1848, 1040));
        QCOMPARE(KivFrameless::ratioMinimum(QSize(160, 90), 16, 9), QSize(160, 90));
        QCOMPARE(KivFrameless::cappedMaximum(QSize(QWIDGETSIZE_MAX, 500), QSize(1920, 1040)), QSize(1920, 500));
    }

    void testRatioResizeKeepsAspect()
    {
        KivFrameless::ResizeLimits limits;
        limits.minimum = QSize(100, 100);
        limits.maximum = QSize(1920, 1040);
        limits.widthRatio = 16;
        limits.heightRatio = 9;
        // Dragging the right edge sets the width; the height follows.
        const QRect r = KivFrameless::resizedRect(
            QRect(0, 0, 320, 180), QPoint(639, 50), edges(false, true, false, false), limits);
        QCOMPARE(r, QRect(0, 0, 640, 360));
        // Shrinking below the minimum stops at the raised minimum.
        const QRect small = KivFrameless::resizedRect(
            QRect(0, 0, 320, 180), QPoint(10, 50), edges(false, true, false, false), limits);
        QCOMPARE(small.width(), 177);
        QCOMPARE(small.height(), int(177.0 * 9 / 16));
    }

    void testMinimumWinsOverMaximum()
    {
        KivFrameless::ResizeLimits limits;
        limits.minimum = QSize(300, 300);
        limits.maximum = QSize(200, 200);
        const QRect start(100, 100, 300, 300);
        QCOMPARE(KivFrameless::resizedRect(start, QPoint(900, 900), edges(false, true, false, true), limits), start);
        QCOMPARE(KivFrameless::resizedRect(start, QPoint(0, 0), edges(true, false, true, false), limits), start);
    }

    void testNativeDecision_data()
    {
        QTest::addColumn<uint>("message");
        QTest::addColumn<bool>("leftClicked");
        QTest::addColumn<uint>("flags");
        QTest::addColumn<int>("action");
        using A = KivFrameless::NativeAction;
        QTest::newRow("down") << 0x0201u << false << 0u << int(A::LeftDown);
        QTest::newRow("up") << 0x0202u << true << 0u << int(A::LeftUp);
        QTest::newRow("no move no size") << 0x0046u << true << 0x0003u << int(A::PostRelease);
        QTest::newRow("with no-activate") << 0x0046u << true << 0x0013u << int(A::None);
        QTest::newRow("button not down") << 0x0046u << false << 0x0003u << int(A::None);
        QTest::newRow("other message") << 0x0200u << true << 0x0003u << int(A::None);
    }
    void testNativeDecision()
    {
        QFETCH(uint, message);
        QFETCH(bool, leftClicked);
        QFETCH(uint, flags);
        QFETCH(int, action);
        QCOMPARE(int(KivFrameless::nativeAction(message, leftClicked, flags)), action);
    }

    void testRegistrationOptsWindowIn()
    {
        Scene scene;
        QWindow *window = scene.widget.windowHandle();
        QVERIFY(window);
        QCOMPARE(window->property("_kiv_mouseEventFilter"), QVariant(true));
        QCOMPARE(window->property("_kiv_leftMouseClicked"), QVariant(false));
        QVERIFY(scene.widget.hasMouseTracking());
        QVERIFY(scene.widget.testAttribute(Qt::WA_Hover));
        QCOMPARE(MouseReleaseNativeFilter::targetWindow(window->winId()), window);

        // A widget without a native window yet is not opted in.
        QWidget hidden;
        scene.helper.activateOn(&hidden);
        QVERIFY(!hidden.windowHandle());
    }

    void testSyntheticReleasePostedOnce()
    {
        Scene scene;
        QWindow *window = scene.widget.windowHandle();
        ReleaseCounter counter;
        window->installEventFilter(&counter);
        MessageCapture capture;

        MouseReleaseNativeFilter::handleMessage(window, MouseReleaseNativeFilter::kLeftButtonDown, 0);
        QCOMPARE(window->property("_kiv_leftMouseClicked"), QVariant(true));
        MouseReleaseNativeFilter::handleMessage(window, MouseReleaseNativeFilter::kWindowPosChanging, 0x0013);
        QCoreApplication::processEvents();
        QCOMPARE(counter.count, 0);

        MouseReleaseNativeFilter::handleMessage(window, MouseReleaseNativeFilter::kWindowPosChanging, 0x0003);
        MouseReleaseNativeFilter::handleMessage(window, MouseReleaseNativeFilter::kWindowPosChanging, 0x0003);
        QCoreApplication::processEvents();
        QCOMPARE(counter.count, 1);
        QCOMPARE(capture.messages(QtInfoMsg), QStringList { QStringLiteral("not move") });
        QCOMPARE(window->property("_kiv_leftMouseClicked"), QVariant(false));
    }

    void testWindowNotOptedInIsLeftAlone()
    {
        QWidget plain;
        plain.show();
        QWindow *window = plain.windowHandle();
        QVERIFY(!MouseReleaseNativeFilter::targetWindow(window->winId()));
        MouseReleaseNativeFilter::handleMessage(window, MouseReleaseNativeFilter::kLeftButtonDown, 0);
        QVERIFY(!window->property("_kiv_leftMouseClicked").isValid());
    }

    void testHoverSetsAndClearsCursor()
    {
        Scene scene;
        hover(&scene.widget, QPoint(2, 150));
        QCOMPARE(scene.widget.cursor().shape(), Qt::SizeHorCursor);
        hover(&scene.widget, QPoint(200, 150));
        QCOMPARE(scene.widget.cursor().shape(), Qt::ArrowCursor);
    }

    void testResizeByRightBottomCorner()
    {
        Scene scene;
        QSignalSpy finished(&scene.helper, &FramelessHelper::signalResizeFinished);
        press(&scene.widget, scene.global(398, 298));
        moveTo(&scene.widget, scene.global(448, 338));
        QCOMPARE(scene.widget.geometry(), QRect(100, 100, 449, 339));
        // Below the minimum it stops at the minimum.
        moveTo(&scene.widget, scene.global(-200, -200));
        QCOMPARE(scene.widget.geometry(), QRect(100, 100, 100, 80));
        release(&scene.widget, scene.global(0, 0));
        QCOMPARE(finished.count(), 1);
    }

    void testRightReleaseKeepsLeftPress()
    {
        Scene scene;
        press(&scene.widget, scene.global(399, 150));
        release(&scene.widget, scene.global(399, 150), Qt::RightButton);
        moveTo(&scene.widget, scene.global(419, 150));
        QCOMPARE(scene.widget.width(), 420);
    }

    void testResizeCappedByScreen()
    {
        Scene scene;
        press(&scene.widget, scene.global(150, 299));
        moveTo(&scene.widget, QPoint(300, 2000));
        QCOMPARE(scene.widget.geometry(), QRect(100, 100, 400, 1040));
    }

    void testResizeLeavingScopeIsDropped()
    {
        Scene scene;
        scene.helper.setMoveScope(QRect(50, 50, 500, 400));
        press(&scene.widget, scene.global(399, 150));
        moveTo(&scene.widget, QPoint(560, 250));
        QCOMPARE(scene.widget.geometry(), QRect(100, 100, 400, 300));
        // Touching the scope's right edge is allowed.
        moveTo(&scene.widget, QPoint(549, 250));
        QCOMPARE(scene.widget.geometry(), QRect(100, 100, 450, 300));
        scene.helper.setMoveScopeEnable(false);
        moveTo(&scene.widget, QPoint(560, 250));
        QCOMPARE(scene.widget.width(), 461);
    }

    void testRubberBandOnResize()
    {
        Scene scene;
        scene.helper.setRubberBandOnResize(true);
        QVERIFY(scene.helper.rubberBandOnResisze());
        QSignalSpy finished(&scene.helper, &FramelessHelper::signalResizeFinished);
        press(&scene.widget, scene.global(399, 150));
        moveTo(&scene.widget, scene.global(449, 150));
        QCOMPARE(scene.widget.geometry(), QRect(100, 100, 400, 300));
        release(&scene.widget, scene.global(449, 150));
        QCOMPARE(scene.widget.geometry(), QRect(100, 100, 450, 300));
        QCOMPARE(finished.count(), 1);
    }

    void testInterruptOnlyResizing()
    {
        Scene scene;
        QSignalSpy finished(&scene.helper, &FramelessHelper::signalResizeFinished);
        press(&scene.widget, scene.global(200, 150));
        scene.helper.interruptMoveResize(true);
        press(&scene.widget, scene.global(399, 150));
        scene.helper.interruptMoveResize(true);
        QCOMPARE(finished.count(), 1);
        moveTo(&scene.widget, scene.global(449, 150));
        QCOMPARE(scene.widget.width(), 400);
    }

    void testTitleDragMovesWithoutSystemMove()
    {
        // The offscreen platform has no system move: the press moves by hand.
        Scene scene;
        press(&scene.widget, scene.global(50, 10));
        moveTo(&scene.widget, scene.global(80, 30));
        QCOMPARE(scene.widget.pos(), QPoint(130, 120));
        release(&scene.widget, scene.global(80, 30));
        moveTo(&scene.widget, scene.global(90, 40), Qt::NoButton);
        QCOMPARE(scene.widget.pos(), QPoint(130, 120));
    }

    void testRubberBandOnMove()
    {
        // The band follows the drag; the widget jumps there on release.
        Scene scene;
        scene.helper.setRubberBandOnMove(true);
        press(&scene.widget, scene.global(50, 10));
        moveTo(&scene.widget, scene.global(90, 40));
        QCOMPARE(scene.widget.pos(), QPoint(100, 100));
        release(&scene.widget, scene.global(90, 40));
        QCOMPARE(scene.widget.geometry(), QRect(140, 130, 400, 300));
        scene.helper.setRubberBandOnMove(false);
        QVERIFY(!scene.helper.rubberBandOnMove());
    }

    void testMoveKeptOnDesktop()
    {
        Scene scene;
        scene.helper.enableMoveOutofScreen(false);
        press(&scene.widget, scene.global(50, 10));
        moveTo(&scene.widget, QPoint(-500, -500));
        QCOMPARE(scene.widget.pos(), QPoint(0, 0));
    }

    void testNotMovableDoesNotMove()
    {
        Scene scene;
        scene.helper.setWidgetMovable(false);
        press(&scene.widget, scene.global(50, 10));
        moveTo(&scene.widget, scene.global(80, 30));
        QCOMPARE(scene.widget.pos(), QPoint(100, 100));
    }

    void testDoubleClickInRegion()
    {
        DblClickTarget target;
        target.setGeometry(100, 100, 400, 300);
        target.show();
        FramelessHelper helper;
        helper.activateOn(&target);
        helper.setRegionDblClick(QRegion(0, 0, 400, 30));
        helper.setDblClickAction(&target, SLOT(onDblClick()));
        send(&target, QEvent::MouseButtonDblClick, target.mapToGlobal(QPoint(50, 10)), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(target.count, 0);
        helper.setWidgetMaximizable(true);
        send(&target, QEvent::MouseButtonDblClick, target.mapToGlobal(QPoint(50, 10)), Qt::LeftButton, Qt::LeftButton);
        send(&target, QEvent::MouseButtonDblClick, target.mapToGlobal(QPoint(50, 100)), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(target.count, 1);
    }

    void testRemoveFromRestoresWidget()
    {
        Scene scene;
        scene.helper.removeFrom(&scene.widget);
        QVERIFY(!scene.widget.hasMouseTracking());
        QVERIFY(!scene.widget.testAttribute(Qt::WA_Hover));
        press(&scene.widget, scene.global(399, 150));
        moveTo(&scene.widget, scene.global(449, 150));
        QCOMPARE(scene.widget.width(), 400);
        scene.helper.removeFrom(&scene.widget);
    }

    void testChildWidgetResizesInParentCoordinates()
    {
        QWidget window;
        window.setGeometry(200, 150, 600, 400);
        auto *child = new QWidget(&window);
        child->setGeometry(50, 40, 200, 100);
        window.show();
        FramelessHelper helper;
        helper.activateOn(child);
        press(child, child->mapToGlobal(QPoint(199, 50)));
        moveTo(child, child->mapToGlobal(QPoint(229, 50)));
        QCOMPARE(child->geometry(), QRect(50, 40, 230, 100));
    }

    void testDestroyedWidgetDropsRecord()
    {
        FramelessHelper helper;
        auto *widget = new QWidget;
        helper.activateOn(widget);
        delete widget;
        helper.interruptMoveResize(false);
    }
};

QTEST_MAIN(TestFramelessHelper)
#include "tst_framelesshelper.moc"
