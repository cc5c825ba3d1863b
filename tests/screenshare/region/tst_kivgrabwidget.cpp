/*
 * Exercises the region selection overlay without showing it: synthetic mouse and key events go
 * straight to the widget, and the tests read its state, rectangle, cursor and painted pixels. A
 * press, move and release take it from initShot through beginShot to finishShot; from there a
 * press either moves the selection or pulls a handle. Handles are laid out during painting, so a
 * paint has to come between finishing a selection and grabbing a handle. Tests start with a fresh
 * message capture and end by checking that no problem was logged.
 */
#include "screenshare/region/KivGrabWidget.h"

#include "MessageCapture.h"

#include <QAction>
#include <QPointer>
#include <QToolBar>
#include <QtTest>

#include <memory>

// Test data columns travel as QVariant, which needs the cursor shape to be a known metatype.
Q_DECLARE_METATYPE(Qt::CursorShape)

class TestKivGrabWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void testConstruction();
    void testToolBar();
    void testClickSelectsMinimumSize();
    void testDragPastMaximumClampsAndReleases();
    void testSizeLimitsGrowByBorder();
    void testMovingStopsAtEdges_data();
    void testMovingStopsAtEdges();
    void testCornerDeadZone_data();
    void testCornerDeadZone();
    void testHandleAcrossOppositeSideTurnsOver_data();
    void testHandleAcrossOppositeSideTurnsOver();
    void testCentreBoxPressMovesSelection();
    void testEnterBeforeSelectionDoesNothing();
    void testEscapeAlwaysCancels_data();
    void testEscapeAlwaysCancels();
    void testHintShowsAfterFirstMove();
    void testCursor_data();
    void testCursor();
    void testCancelSelectedRectStartsOver();
    void testUnknownActionDoesNothing();
    void testToolBarStaysInside();
    void testSelectionPainting();

private:
    KivGrabWidget *overlay(const QSize &size = QSize(1000, 800));
    // For a move, buttons tells a drag (left held, the default) from plain hovering
    // (Qt::NoButton).
    static void send(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons = Qt::LeftButton);
    static void drag(QWidget *w, const QPoint &from, const QPoint &to);
    static void paint(KivGrabWidget *w) { w->grab(); }
    void select(KivGrabWidget *w, const QPoint &from, const QPoint &to);

    std::unique_ptr<MessageCapture> m_messages;
    // The overlay can close and delete itself, as it does on Escape. The QPointer then turns null,
    // which tests use as proof of deletion and which makes the delete in cleanup() harmless.
    QPointer<KivGrabWidget> m_widget;
};

void TestKivGrabWidget::init()
{
    // Installed before a test creates its overlay, so messages logged during construction count
    // too.
    m_messages = std::make_unique<MessageCapture>();
}

void TestKivGrabWidget::cleanup()
{
    // Goes before the message check so that anything logged during destruction is still caught.
    delete m_widget.data();
    QCOMPARE(m_messages->problems(), QStringList());
    m_messages.reset();
}

// Stands in for the desktop setup: besides the widget size it sets fullWidth and fullHeight, so a
// test can choose its own area instead of depending on the real screen.
KivGrabWidget *TestKivGrabWidget::overlay(const QSize &size)
{
    m_widget = new KivGrabWidget;
    m_widget->resize(size);
    m_widget->fullWidth = size.width();
    m_widget->fullHeight = size.height();
    m_widget->setMouseTracking(true); // as over the desktop
    return m_widget;
}

void TestKivGrabWidget::send(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons)
{
    // Follows Qt's rules for mouse events: a move has no causing button, and a release no longer
    // lists the released button among those held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    if (type == QEvent::MouseButtonRelease)
        buttons = Qt::NoButton;
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    // sendEvent delivers synchronously, so callers can check the state on the very next line
    // without an event loop.
    QCoreApplication::sendEvent(w, &event);
}

void TestKivGrabWidget::drag(QWidget *w, const QPoint &from, const QPoint &to)
{
    send(w, QEvent::MouseButtonPress, from);
    send(w, QEvent::MouseMove, to);
    send(w, QEvent::MouseButtonRelease, to);
}

// Leaves a finished selection with usable handles. The width is the plain difference of the
// points: (100, 100) to (300, 200) gives 200 x 100, whose last column is 299 and last row 199.
void TestKivGrabWidget::select(KivGrabWidget *w, const QPoint &from, const QPoint &to)
{
    drag(w, from, to);
    QCOMPARE(w->state, KivGrabWidget::finishShot);
    paint(w); // the handles are laid out while painting
}

void TestKivGrabWidget::testConstruction()
{
    KivGrabWidget *w = overlay();
    // The window type bits are masked out, leaving just the hints to compare.
    QCOMPARE(w->windowFlags() & ~Qt::WindowType_Mask, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QVERIFY(w->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(w->testAttribute(Qt::WA_ShowModal));
    QCOMPARE(w->windowModality(), Qt::WindowModal);
    QCOMPARE(w->maximumSize(), QSize(10000, 5000));
    QCOMPARE(w->minimumSize(), QSize(10, 10));
    QCOMPARE(w->state, KivGrabWidget::initShot);
    // These limits include the border of 2 pixels on each side, so the smallest usable content is
    // 32 x 32.
    QCOMPARE(w->minSelectedSize, QSize(36, 36));
    QCOMPARE(w->maxSelectedSize, QSize(4000, 4000));
    QCOMPARE(w->cursor().shape(), Qt::CrossCursor);
    QVERIFY(!KivGrabWidget::isGrabing());
}

void TestKivGrabWidget::testToolBar()
{
    KivGrabWidget *w = overlay();
    QVERIFY(w->toolBar);
    QVERIFY(w->toolBar->isHidden());
    QCOMPARE(w->toolBar->height(), 25);
    QCOMPARE(w->toolBar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(w->toolBar->styleSheet(),
        QStringLiteral("QToolBar{background-color: black; border-radius: 5px; } QToolBar>QToolButton{color: white; }"));
    const QList<QAction *> actions = w->toolBar->actions();
    // The separator counts as an action, so confirm is the first entry and cancel the last.
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions[0]->objectName(), QStringLiteral("yes"));
    QCOMPARE(actions[0]->text(), QStringLiteral("ID_OK"));
    QCOMPARE(actions[0]->toolTip(), QStringLiteral("ID_CcreenShot_Start"));
    QVERIFY(!actions[0]->icon().isNull());
    QVERIFY(actions[1]->isSeparator());
    QCOMPARE(actions[2]->objectName(), QStringLiteral("no"));
    QCOMPARE(actions[2]->text(), QStringLiteral("ID_Cancel"));
    QCOMPARE(actions[2]->toolTip(), QStringLiteral("ID_CcreenShot_Cancel"));
}

// A click without movement spans nothing and is raised to the minimum in both directions, which
// sets flags 4 (width) and 8 (height). The label shows the size without the border: 36 - 4 = 32.
// endPoint lies one past the last pixel: 100 + 36 = 136 and 120 + 36 = 156.
void TestKivGrabWidget::testClickSelectsMinimumSize()
{
    KivGrabWidget *w = overlay();
    send(w, QEvent::MouseButtonPress, QPoint(100, 120));
    QCOMPARE(w->state, KivGrabWidget::beginShot);
    send(w, QEvent::MouseButtonRelease, QPoint(100, 120));
    QCOMPARE(w->state, KivGrabWidget::finishShot);
    QCOMPARE(w->selectedRect, QRect(100, 120, 36, 36));
    QCOMPARE(w->sizeLabelText(), QStringLiteral("32 * 32"));
    QCOMPARE(w->constraintFlags, 4 | 8);
    QVERIFY(!w->toolBar->isHidden());
    QCOMPARE(w->begPoint, QPoint(100, 120));
    QCOMPARE(w->endPoint, QPoint(136, 156));
}

void TestKivGrabWidget::testDragPastMaximumClampsAndReleases()
{
    // Wider than the 4000 pixel maximum, so that the limit is what stops the drag and not the
    // area.
    KivGrabWidget *w = overlay(QSize(5000, 800));
    send(w, QEvent::MouseButtonPress, QPoint(10, 10));
    send(w, QEvent::MouseMove, QPoint(4200, 300));
    // The pointer spans 4190 x 290 from the start; the width is cut to 4000, and flag 1 reports
    // the maximum width.
    QCOMPARE(w->selectedRect, QRect(10, 10, 4000, 290));
    QCOMPARE(w->constraintFlags, 1);
    // Texts appear as bare translation ids, so the notice is simply the ids joined together.
    QCOMPARE(w->limitNoticeText(), QStringLiteral("ID_ReachID_kivgrabwidget_MaxWidth"));
    paint(w); // the notice is painted without complaint
    send(w, QEvent::MouseMove, QPoint(600, 300));
    // The size is computed afresh from the start point on each move, so coming back inside the
    // limit clears the clamp and its flag.
    QCOMPARE(w->selectedRect, QRect(10, 10, 590, 290));
    QCOMPARE(w->constraintFlags, 0);
    // Dragging to the upper left of the start turns the rectangle over.
    send(w, QEvent::MouseMove, QPoint(0, 0));
    // The start point stays the fixed corner. The span of 10 pixels is raised to 36 and grows away
    // from the start, which puts the origin at 10 - 36 = -26, outside the widget.
    QCOMPARE(w->selectedRect, QRect(-26, -26, 36, 36));
    QCOMPARE(w->limitNoticeText(),
        QStringLiteral("ID_ReachID_kivgrabwidget_MinWidthID_kivgrabwidget_AndID_kivgrabwidget_MinHeight"));
    // The release position counts as a last move: the rectangle follows it even though the
    // previous move was at (0, 0).
    send(w, QEvent::MouseButtonRelease, QPoint(600, 300));
    QCOMPARE(w->selectedRect, QRect(10, 10, 590, 290));
}

// The setters take content sizes and store them with 4 pixels added per axis for the border. Each
// axis is then limited on its own: the drag spans 890 x 2, so the width drops to 304 (flag 1)
// while the height rises to 54 (flag 8).
void TestKivGrabWidget::testSizeLimitsGrowByBorder()
{
    KivGrabWidget *w = overlay();
    QSize min(100, 50);
    w->setMinSelectedSize(min);
    QCOMPARE(w->minSelectedSize, QSize(104, 54));
    QSize max(300, 200);
    w->setMaxSelectedSize(max);
    QCOMPARE(w->maxSelectedSize, QSize(304, 204));
    drag(w, QPoint(10, 10), QPoint(900, 12));
    QCOMPARE(w->selectedRect, QRect(10, 10, 304, 54));
    QCOMPARE(w->constraintFlags, 1 | 8);
}

// A move keeps the size and stops each axis separately. In "left" the x position ends at 0 while y
// still follows by 10 to 110; the far edges give 1000 - 200 = 800 and 800 - 100 = 700.
void TestKivGrabWidget::testMovingStopsAtEdges_data()
{
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("expected");
    // Selection (100, 100) 200 x 100 in an area of 1000 x 800.
    QTest::newRow("left") << QPoint(-500, 10) << QRect(0, 110, 200, 100);
    QTest::newRow("top") << QPoint(20, -500) << QRect(120, 0, 200, 100);
    QTest::newRow("right") << QPoint(5000, 0) << QRect(800, 100, 200, 100);
    QTest::newRow("bottom") << QPoint(0, 5000) << QRect(100, 700, 200, 100);
    QTest::newRow("corner") << QPoint(-5000, 5000) << QRect(0, 700, 200, 100);
    QTest::newRow("inside") << QPoint(30, 40) << QRect(130, 140, 200, 100);
}

void TestKivGrabWidget::testMovingStopsAtEdges()
{
    QFETCH(QPoint, delta);
    QFETCH(QRect, expected);
    KivGrabWidget *w = overlay();
    select(w, QPoint(100, 100), QPoint(300, 200));
    // The middle of the selection, away from the handles, so the press starts a move and not a
    // resize.
    const QPoint grip(200, 150);
    send(w, QEvent::MouseButtonPress, grip);
    QCOMPARE(w->state, KivGrabWidget::beginMoveShot);
    send(w, QEvent::MouseMove, grip + delta);
    QCOMPARE(w->selectedRect, expected);
    send(w, QEvent::MouseButtonRelease, grip + delta);
    QCOMPARE(w->state, KivGrabWidget::finishMoveShot);
    QCOMPARE(w->selectedRect, expected);
    // The drag points are brought along with the moved rectangle, endPoint again one past its last
    // pixel.
    QCOMPARE(w->begPoint, expected.topLeft());
    QCOMPARE(w->endPoint, expected.topLeft() + QPoint(expected.width(), expected.height()));
}

// The steps reach up to 5 pixels on an axis, inwards as well as outwards, and none of them may
// resize the selection.
void TestKivGrabWidget::testCornerDeadZone_data()
{
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QPoint>("step");
    // Selection (100, 100) 200 x 100: right 299, bottom 199.
    QTest::newRow("tl") << QPoint(100, 100) << QPoint(-5, 4);
    QTest::newRow("tr") << QPoint(299, 100) << QPoint(3, -5);
    QTest::newRow("br") << QPoint(299, 199) << QPoint(5, 5);
    QTest::newRow("bl") << QPoint(100, 199) << QPoint(-4, 2);
}

void TestKivGrabWidget::testCornerDeadZone()
{
    QFETCH(QPoint, corner);
    QFETCH(QPoint, step);
    KivGrabWidget *w = overlay();
    select(w, QPoint(100, 100), QPoint(300, 200));
    const QRect before = w->selectedRect;
    send(w, QEvent::MouseButtonPress, corner);
    QCOMPARE(w->state, KivGrabWidget::beginControl);
    send(w, QEvent::MouseMove, corner + step);
    QCOMPARE(w->selectedRect, before);
    // The release still ends in finishControl, although the rectangle did not change.
    send(w, QEvent::MouseButtonRelease, corner + step);
    QCOMPARE(w->state, KivGrabWidget::finishControl);
    QCOMPARE(w->selectedRect, before);
    // One pixel more leaves the dead zone.
    paint(w);
    // Continues 40 pixels past the tolerated step in the same direction on each axis: (-5, 4)
    // becomes (-45, 44).
    const QPoint further = step + QPoint(step.x() > 0 ? 40 : -40, step.y() > 0 ? 40 : -40);
    drag(w, corner, corner + further);
    QVERIFY(w->selectedRect != before);
}

// The side opposite the handle stays put and becomes the other edge. Pulling the right side to 40
// leaves 40 up to the old left side at 100, a width of 60. Pulling the left side to 400 starts at
// the old right column 299, a width of 101.
void TestKivGrabWidget::testHandleAcrossOppositeSideTurnsOver_data()
{
    QTest::addColumn<QPoint>("handle");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("expected");
    // Selection (100, 100) 200 x 100: left 100, right 299, top 100, bottom 199.
    QTest::newRow("rc past left") << QPoint(299, 150) << QPoint(40, 150) << QRect(40, 100, 60, 100);
    QTest::newRow("lc past right") << QPoint(100, 150) << QPoint(400, 150) << QRect(299, 100, 101, 100);
    QTest::newRow("bc past top") << QPoint(200, 199) << QPoint(200, 50) << QRect(100, 50, 200, 50);
    QTest::newRow("tc past bottom") << QPoint(200, 100) << QPoint(200, 300) << QRect(100, 199, 200, 101);
    QTest::newRow("br past tl") << QPoint(299, 199) << QPoint(50, 40) << QRect(50, 40, 50, 60);
    QTest::newRow("tl past br") << QPoint(100, 100) << QPoint(400, 300) << QRect(299, 199, 101, 101);
}

void TestKivGrabWidget::testHandleAcrossOppositeSideTurnsOver()
{
    QFETCH(QPoint, handle);
    QFETCH(QPoint, to);
    QFETCH(QRect, expected);
    KivGrabWidget *w = overlay();
    select(w, QPoint(100, 100), QPoint(300, 200));
    send(w, QEvent::MouseButtonPress, handle);
    QCOMPARE(w->state, KivGrabWidget::beginControl);
    send(w, QEvent::MouseMove, to);
    QCOMPARE(w->selectedRect, expected);
    send(w, QEvent::MouseButtonRelease, to);
    QCOMPARE(w->state, KivGrabWidget::finishControl);
    QCOMPARE(w->selectedRect, expected);
    // The release lets go of the handle, so the next press has to pick one anew.
    QCOMPARE(w->controlPosition, KivGrabWidget::moveControl0);
}

void TestKivGrabWidget::testCentreBoxPressMovesSelection()
{
    KivGrabWidget *w = overlay();
    // The default minimum would raise the selection to 36 x 36. Here the stored minimum becomes
    // 14, so 20 x 20 is kept.
    QSize min(10, 10);
    w->setMinSelectedSize(min);
    select(w, QPoint(100, 100), QPoint(120, 120));
    QCOMPARE(w->selectedRect, QRect(100, 100, 20, 20));
    // Moving by nothing leaves the rectangle alone but takes the state from finishShot to
    // finishMoveShot.
    drag(w, QPoint(110, 110), QPoint(110, 110)); // in the move area: moved by nothing
    QCOMPARE(w->state, KivGrabWidget::finishMoveShot);
    paint(w);
    // On the centre box, outside the move area and every handle.
    const QPoint grip(122, 122);
    QCOMPARE(w->queryControlPointPosition(grip), KivGrabWidget::moveControl9);
    send(w, QEvent::MouseButtonPress, grip);
    QCOMPARE(w->state, KivGrabWidget::beginMoveShot);
    send(w, QEvent::MouseMove, grip + QPoint(30, 10));
    // The result is the old origin plus the pointer's travel, (100 + 30, 100 + 10), wherever
    // inside the box the press landed.
    QCOMPARE(w->selectedRect, QRect(130, 110, 20, 20));
    send(w, QEvent::MouseButtonRelease, grip + QPoint(30, 10));
    QCOMPARE(w->selectedRect, QRect(130, 110, 20, 20));
}

void TestKivGrabWidget::testEnterBeforeSelectionDoesNothing()
{
    KivGrabWidget *w = overlay();
    QSignalSpy finished(w, &KivGrabWidget::signalGrabFinished);
    QSignalSpy canceled(w, &KivGrabWidget::signalGrabCanceled);
    QTest::keyClick(w, Qt::Key_Return);
    QTest::keyClick(w, Qt::Key_Enter);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(canceled.count(), 0);
    QCOMPARE(w->state, KivGrabWidget::initShot);
    // No event loop runs here, so a pending deleteLater is flushed by hand; the pointer check
    // below would otherwise pass even for a closed overlay.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_widget);
}

// Stage 1 stops in the middle of the first drag, and stage 3 holds the right handle without
// releasing it, so Escape is also tried while a button is down.
void TestKivGrabWidget::testEscapeAlwaysCancels_data()
{
    QTest::addColumn<int>("stage");
    QTest::newRow("nothing selected") << 0;
    QTest::newRow("dragging") << 1;
    QTest::newRow("selected") << 2;
    QTest::newRow("resizing") << 3;
}

void TestKivGrabWidget::testEscapeAlwaysCancels()
{
    QFETCH(int, stage);
    KivGrabWidget *w = overlay();
    if (stage == 1) {
        send(w, QEvent::MouseButtonPress, QPoint(10, 10));
        send(w, QEvent::MouseMove, QPoint(200, 200));
    } else if (stage >= 2) {
        select(w, QPoint(100, 100), QPoint(300, 200));
        if (stage == 3)
            send(w, QEvent::MouseButtonPress, QPoint(299, 150));
    }
    QSignalSpy finished(w, &KivGrabWidget::signalGrabFinished);
    QSignalSpy canceled(w, &KivGrabWidget::signalGrabCanceled);
    QTest::keyClick(w, Qt::Key_Escape);
    QCOMPARE(canceled.count(), 1);
    QCOMPARE(finished.count(), 0);
    QVERIFY(!KivGrabWidget::isGrabing());
    // Closing merely schedules the deletion, so the signal counts are read first and the deletion
    // is carried out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_widget); // it closed and deleted itself
}

void TestKivGrabWidget::testHintShowsAfterFirstMove()
{
    KivGrabWidget *w = overlay(QSize(400, 300));
    QImage before = w->grab().toImage();
    QCOMPARE(before.pixelColor(60, 60).alpha(), 180);
    // Hovering without a button; the hint appears at the pointer although nothing is selected.
    send(w, QEvent::MouseMove, QPoint(40, 30), Qt::NoButton);
    QCOMPARE(w->tipsPoint, QPoint(40, 30));
    QImage after = w->grab().toImage();
    // The hint box starts at the pointer + (10, 20): opaque black.
    QCOMPARE(after.pixelColor(52, 52), QColor(0, 0, 0, 255));
    QCOMPARE(after.pixelColor(45, 45).alpha(), 180);
    // With its left edge at 40 + 10 = 50 the box is opaque at x = 269, and x = 271 shows the plain
    // tint again. Row 99 lies 49 pixels below its top.
    QCOMPARE(after.pixelColor(40 + 10 + 219, 30 + 20 + 49).alpha(), 255);
    QCOMPARE(after.pixelColor(40 + 10 + 221, 30 + 20 + 49).alpha(), 180);
}

// Several points lie a pixel off the selection, such as x = 300 beside the last column 299,
// because a handle reaches past the edge it sits on. Before a selection exists, hovering gives the
// arrow and not the initial cross.
void TestKivGrabWidget::testCursor_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Qt::CursorShape>("shape");
    // Stage 0: nothing selected; 1: drawn (finishShot); 2: moved; 3: resized.
    // Selection (100, 100) 200 x 100.
    QTest::newRow("nothing selected") << 0 << QPoint(150, 150) << Qt::ArrowCursor;
    QTest::newRow("inside") << 1 << QPoint(200, 150) << Qt::SizeAllCursor;
    QTest::newRow("tl") << 1 << QPoint(100, 100) << Qt::SizeFDiagCursor;
    QTest::newRow("tc") << 1 << QPoint(200, 101) << Qt::SizeVerCursor;
    QTest::newRow("tr") << 1 << QPoint(299, 100) << Qt::SizeBDiagCursor;
    QTest::newRow("rc") << 1 << QPoint(300, 150) << Qt::SizeHorCursor;
    QTest::newRow("br") << 1 << QPoint(300, 200) << Qt::SizeFDiagCursor;
    QTest::newRow("bc") << 1 << QPoint(200, 198) << Qt::SizeVerCursor;
    QTest::newRow("bl") << 1 << QPoint(99, 199) << Qt::SizeBDiagCursor;
    QTest::newRow("lc") << 1 << QPoint(99, 150) << Qt::SizeHorCursor;
    QTest::newRow("outside") << 1 << QPoint(500, 500) << Qt::ArrowCursor;
    QTest::newRow("moved, rc") << 2 << QPoint(300, 150) << Qt::SizeHorCursor;
    QTest::newRow("resized, inside") << 3 << QPoint(200, 150) << Qt::SizeAllCursor;
    QTest::newRow("resized, bl") << 3 << QPoint(100, 199) << Qt::SizeBDiagCursor;
}

void TestKivGrabWidget::testCursor()
{
    QFETCH(int, stage);
    QFETCH(QPoint, at);
    QFETCH(Qt::CursorShape, shape);
    KivGrabWidget *w = overlay();
    if (stage >= 1)
        select(w, QPoint(100, 100), QPoint(300, 200));
    // Drags of zero length change the state without changing the rectangle, so the same
    // coordinates hold at every stage.
    if (stage == 2) {
        drag(w, QPoint(200, 150), QPoint(200, 150));
        QCOMPARE(w->state, KivGrabWidget::finishMoveShot);
    } else if (stage == 3) {
        drag(w, QPoint(299, 150), QPoint(299, 150));
        QCOMPARE(w->state, KivGrabWidget::finishControl);
    }
    // Lays the handles out for the current state before the hover asks for them.
    paint(w);
    send(w, QEvent::MouseMove, at, Qt::NoButton);
    QCOMPARE(w->cursor().shape(), shape);
}

void TestKivGrabWidget::testCancelSelectedRectStartsOver()
{
    KivGrabWidget *w = overlay();
    select(w, QPoint(100, 100), QPoint(300, 200));
    QVERIFY(!w->toolBar->isHidden());
    // Returns the overlay to its initial state without closing it: the cross cursor is back, the
    // tool bar is hidden and the next press begins a new selection.
    w->cancelSelectedRect();
    QCOMPARE(w->state, KivGrabWidget::initShot);
    QVERIFY(w->toolBar->isHidden());
    QCOMPARE(w->begPoint, QPoint());
    QCOMPARE(w->cursor().shape(), Qt::CrossCursor);
    send(w, QEvent::MouseButtonPress, QPoint(10, 10));
    QCOMPARE(w->state, KivGrabWidget::beginShot);
}

// Actions are told apart by object name, not by text or identity: a foreign action named "no"
// cancels, while an unknown name or a null action is ignored.
void TestKivGrabWidget::testUnknownActionDoesNothing()
{
    KivGrabWidget *w = overlay();
    QSignalSpy canceled(w, &KivGrabWidget::signalGrabCanceled);
    QAction other(QStringLiteral("other"), nullptr);
    other.setObjectName(QStringLiteral("maybe"));
    w->onActionTriggered(&other);
    w->onActionTriggered(nullptr);
    QCOMPARE(canceled.count(), 0);
    QAction no(QStringLiteral("no"), nullptr);
    no.setObjectName(QStringLiteral("no"));
    w->onActionTriggered(&no);
    QCOMPARE(canceled.count(), 1);
}

void TestKivGrabWidget::testToolBarStaysInside()
{
    KivGrabWidget *w = overlay(QSize(600, 400));
    // Sits in the lower left corner, where the usual place below the selection and aligned to its
    // right side would leave the widget. The bar is pushed to x = 0 and up to its own height above
    // the last row.
    select(w, QPoint(0, 340), QPoint(80, 399));
    const QRect bar = w->toolBar->geometry();
    QCOMPARE(bar.left(), 0);
    QCOMPARE(bar.top(), w->rect().bottom() - bar.height());
    w->cancelSelectedRect();
    select(w, QPoint(100, 100), QPoint(300, 200));
    // With room to spare, the bar ends at the selection's right column 299 and starts 2 pixels
    // below its bottom row 199.
    QCOMPARE(w->toolBar->geometry().topLeft(), QPoint(299 - w->toolBar->width(), 199 + 2));
}

// Pixels keep their alpha because the background is translucent: 180 for the dark tint outside, 26
// for the faint white inside, and an opaque green border.
void TestKivGrabWidget::testSelectionPainting()
{
    KivGrabWidget *w = overlay(QSize(400, 300));
    select(w, QPoint(100, 100), QPoint(300, 200));
    const QImage image = w->grab().toImage();
    QCOMPARE(image.pixelColor(50, 250), QColor(0, 0, 0, 180));
    QCOMPARE(image.pixelColor(150, 150), QColor(255, 255, 255, 26));
    QCOMPARE(image.pixelColor(200, 100), QColor(0, 255, 114));
    // The size label sits above the selection.
    QCOMPARE(image.pixelColor(110, 100 - 25 - 2 + 3), QColor(0, 0, 0, 255));
}

QTEST_MAIN(TestKivGrabWidget)
#include "tst_kivgrabwidget.moc"
