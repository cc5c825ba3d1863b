/*
 * Tests windows without a system frame at two levels. The geometry functions are given plain
 * points and rectangles, which checks the title area, the resize borders and the cursors without
 * any window. After that real windows are shown, dragged and double-clicked, and their geometry is
 * read back. The mouse events go to the QWindow and not to the widget, since that is where the
 * window code gets them before any child does. Geometry may change only once the event loop has
 * run, so most results are polled.
 */
#include "FramelessManager.h"

#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Options travels through a test data column and QFETCH, which need it known to the meta-type
// system. The macro has to stand at global scope and before its first use there.
Q_DECLARE_METATYPE(FramelessManager::Options)

namespace {

// Drags with the left button from `from` by `delta`, in window coordinates.
// The release happens where the pointer then is in the coordinates of the
// window, which has moved by windowShift meanwhile.
void drag(QWindow *window, const QPoint &from, const QPoint &delta, const QPoint &windowShift = QPoint())
{
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(window, from + delta);
    // Example: the press is at (20, 20), the pointer moves by (50, 30) and the window follows by
    // the same. The pointer is then at (20, 20) in the window again. A release at (70, 50) would
    // mean that the pointer had gone another (50, 30).
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, from + delta - windowShift);
}

// 0: light with a 50-pixel title, 1: the same resizable, 2: dark with 24.
void makeFrameless(QWidget *w, int variant)
{
    if (variant == 0)
        FramelessManager::lightWithTitleHeight(w, 50);
    else if (variant == 1)
        FramelessManager::lightWithTitleHeightReSizeable(w, 50);
    else
        FramelessManager::darkWithTitleHeight(w, 24);
}

// Counts the window-state changes a widget is told of.
class StateChangeCounter : public QObject
{
public:
    // The count belongs to the caller and must outlive the filter.
    explicit StateChangeCounter(int *count) : m_count(count) { }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange)
            ++*m_count;
        // Lets the event go on to the widget, so that counting does not alter what it does.
        return false;
    }

private:
    int *m_count;
};

} // namespace

class TestFramelessManager : public QObject
{
    Q_OBJECT

private slots:
    void testTitleArea_data()
    {
        QTest::addColumn<FramelessManager::Options>("options");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<bool>("inTitle");

        FramelessManager::Options strip;
        strip.titleHeight = 50;
        QTest::newRow("strip top") << strip << QPoint(10, 0) << true;
        // A height of 50 covers rows 0 to 49, so row 50 is the first one below.
        QTest::newRow("strip last row") << strip << QPoint(10, 49) << true;
        QTest::newRow("strip below") << strip << QPoint(10, 50) << false;
        QTest::newRow("strip outside left") << strip << QPoint(-1, 10) << false;
        // The test window is 500 pixels wide, which makes 499 its last column.
        QTest::newRow("strip outside right") << strip << QPoint(500, 10) << false;

        FramelessManager::Options none;
        QTest::newRow("default has no title") << none << QPoint(10, 0) << false;

        FramelessManager::Options first;
        first.titleHeight = 0;
        // The rectangle runs from (12, 10) to 12 + 480 - 1 = 491 and 10 + 56 - 1 = 65, the last
        // pixel tried below.
        first.firstPointTest = [](const QPoint &p) { return QRect(12, 10, 480, 56).contains(p); };
        // Says yes everywhere, so the "no" at (5, 5) proves that it is not asked when a first test
        // is set.
        first.secondPointTest = [](const QPoint &) { return true; };
        QTest::newRow("first test inside") << first << QPoint(12, 10) << true;
        QTest::newRow("first test last pixel") << first << QPoint(491, 65) << true;
        QTest::newRow("first test wins over second") << first << QPoint(5, 5) << false;

        FramelessManager::Options second;
        second.titleHeight = 20;
        // With no first test this one counts, so a point far below the 20-pixel strip is still
        // title.
        second.secondPointTest = [](const QPoint &) { return true; };
        QTest::newRow("second test alone") << second << QPoint(100, 150) << true;
        // Row 300 is just outside the 300-pixel height. The window's bounds come before any point
        // test, even one that accepts everything.
        QTest::newRow("second test not outside window") << second << QPoint(100, 300) << false;
    }
    void testTitleArea()
    {
        QFETCH(FramelessManager::Options, options);
        QFETCH(QPoint, pos);
        QFETCH(bool, inTitle);
        QCOMPARE(FramelessGeometry::isInTitleArea(pos, QSize(500, 300), options), inTitle);
    }

    void testEdges_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("edges");
        QTest::newRow("middle") << QPoint(150, 100) << 0;
        QTest::newRow("left") << QPoint(0, 100) << int(Qt::LeftEdge);
        QTest::newRow("right") << QPoint(299, 100) << int(Qt::RightEdge);
        // The border is 6 pixels wide and the window 200 high, so the bottom border is rows 194 to
        // 199, and 193 in the next row is just inside.
        QTest::newRow("bottom") << QPoint(150, 194) << int(Qt::BottomEdge);
        QTest::newRow("inside border") << QPoint(150, 193) << 0;
        // Within 6 pixels of two borders both edges are reported, which makes a corner resize both
        // ways.
        QTest::newRow("top left") << QPoint(2, 2) << int(Qt::TopEdge | Qt::LeftEdge);
        QTest::newRow("bottom right") << QPoint(298, 198) << int(Qt::BottomEdge | Qt::RightEdge);
        QTest::newRow("outside") << QPoint(300, 100) << 0;
    }
    void testEdges()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, edges);
        QCOMPARE(int(FramelessGeometry::edgesAt(pos, QSize(300, 200), 6)), edges);
    }

    void testResizedGeometry()
    {
        // It spans 100 to 400 across and 100 to 300 down. When the left edge is dragged by 500, it
        // would pass the right one, so the width stops at the minimum of 50 and x at 400 - 50 =
        // 350.
        const QRect start(100, 100, 300, 200);
        // Only the part of the movement that fits the edge counts: 40 widens the rectangle, and
        // the 7 downwards is ignored.
        QCOMPARE(FramelessGeometry::resizedGeometry(start, Qt::RightEdge, QPoint(40, 7), QSize()),
                 QRect(100, 100, 340, 200));
        // The origin moves by (-10, -20) and the size grows by as much, so the bottom right corner
        // stays where it was.
        QCOMPARE(FramelessGeometry::resizedGeometry(start, Qt::TopEdge | Qt::LeftEdge, QPoint(-10, -20), QSize()),
                 QRect(90, 80, 310, 220));
        // Never smaller than the minimum, the opposite edge stays put.
        QCOMPARE(FramelessGeometry::resizedGeometry(start, Qt::LeftEdge, QPoint(500, 0), QSize(50, 50)),
                 QRect(350, 100, 50, 200));
        // Without a minimum the size still has a floor: 200 - 500 would be negative, so the height
        // stops at 1.
        QCOMPARE(FramelessGeometry::resizedGeometry(start, Qt::BottomEdge, QPoint(0, -500), QSize()),
                 QRect(100, 100, 300, 1));
    }

    void testCursorForEdges()
    {
        QCOMPARE(FramelessGeometry::cursorForEdges(Qt::LeftEdge), Qt::SizeHorCursor);
        QCOMPARE(FramelessGeometry::cursorForEdges(Qt::BottomEdge), Qt::SizeVerCursor);
        // Opposite corners lie on the same diagonal and share a cursor; top right takes the other
        // one.
        QCOMPARE(FramelessGeometry::cursorForEdges(Qt::TopEdge | Qt::LeftEdge), Qt::SizeFDiagCursor);
        QCOMPARE(FramelessGeometry::cursorForEdges(Qt::BottomEdge | Qt::RightEdge), Qt::SizeFDiagCursor);
        QCOMPARE(FramelessGeometry::cursorForEdges(Qt::TopEdge | Qt::RightEdge), Qt::SizeBDiagCursor);
        // No edge gives the ordinary arrow, so the cursor turns back once the pointer leaves the
        // border.
        QCOMPARE(FramelessGeometry::cursorForEdges(Qt::Edges()), Qt::ArrowCursor);
    }

    void testWidgetVariantsAreFrameless_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << 0 << "light";
        QTest::newRow("light resizable") << 1 << "light";
        QTest::newRow("dark") << 2 << "dark";
    }
    void testWidgetVariantsAreFrameless()
    {
        QFETCH(int, variant);
        QFETCH(QString, theme);
        QWidget w;
        makeFrameless(&w, variant);
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        // Changing window flags can turn a widget into something other than a top-level window, so
        // that is checked as well.
        QVERIFY(w.isWindow());
        QCOMPARE(w.property("framelessTheme").toString(), theme);
    }

    void testCreateWindowHandle()
    {
        QWidget w;
        // A widget normally gets its QWindow only when it is first shown. addWindow() takes a
        // QWindow, so callers that set it up earlier need the handle made for them.
        QVERIFY(!w.windowHandle());
        FramelessManager::createWindowHandle(&w);
        QVERIFY(w.windowHandle());
    }

    void testAddWindowFlags()
    {
        QWidget w;
        FramelessManager::createWindowHandle(&w);
        FramelessManager::Options options;
        options.titleHeight = 0;
        options.first = true;
        FramelessManager::addWindow(w.windowHandle(), options);
        QVERIFY(w.windowHandle()->flags() & Qt::FramelessWindowHint);
        // This flag stands for the option "first". It must be added beside the frameless one and
        // not replace it.
        QVERIFY(w.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    }

    void testScreenChangeKeepsLogicalSize_data()
    {
        QTest::addColumn<bool>("followScreen");
        QTest::newRow("kept") << false;
        QTest::newRow("followed") << true;
    }
    void testScreenChangeKeepsLogicalSize()
    {
        QFETCH(bool, followScreen);
        QWidget w;
        w.resize(300, 200);
        FramelessManager::fixHandleWindowScreenChanged(&w, !followScreen);
        // A second call changes the choice and adds no second watcher.
        FramelessManager::fixHandleWindowScreenChanged(&w, followScreen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWindow *window = w.windowHandle();
        // The platform's own resize for a screen of another scale.
        emit window->screenChanged(window->screen());
        w.resize(450, 300);
        // Lets the event loop run, so that a correction made later can take effect. In the
        // "followed" row the wait shows that none comes.
        QTest::qWait(50);
        // The watcher either puts the 300 by 200 from before the screen change back or lets the
        // platform's 450 by 300 stand.
        QCOMPARE(w.size(), followScreen ? QSize(450, 300) : QSize(300, 200));
        // Sizes given later are kept for the next change.
        w.resize(320, 240);
        emit window->screenChanged(window->screen());
        QTest::qWait(50);
        // In both rows the newer size must stay. A watcher that still remembered 300 by 200 would
        // bring it back here.
        QCOMPARE(w.size(), QSize(320, 240));
    }

    void testScreenChangeNullWidget()
    {
        QTest::ignoreMessage(QtWarningMsg, "[FramelessManager] null widget");
        FramelessManager::fixHandleWindowScreenChanged(nullptr, false);
    }

    // The manual fallback: the offscreen platform offers no system move or resize.
    void testDragFallback_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("withButton");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("expected");
        const QRect start(100, 100, 300, 200);
        QTest::newRow("move in title strip") << 0 << false << QPoint(20, 20) << QPoint(50, 30) << start.translated(50, 30);
        // The dark strip is 24 pixels high: row 23 is the last that moves the window, and row 24
        // in the next entry must not.
        QTest::newRow("move in dark strip") << 2 << false << QPoint(20, 23) << QPoint(-10, 5) << start.translated(-10, 5);
        QTest::newRow("no move below strip") << 2 << false << QPoint(20, 24) << QPoint(50, 30) << start;
        // The button covers 250 to 279 across and 5 to 34 down, so this press is inside the strip
        // but belongs to the button.
        QTest::newRow("no move from button in strip") << 0 << true << QPoint(260, 15) << QPoint(-50, 30) << start;
        QTest::newRow("resize at right edge") << 1 << false << QPoint(299, 100) << QPoint(-40, 0)
                                              << QRect(100, 100, 260, 200);
        // The left edge moves 20 to the right and the bottom edge 30 up, giving x 120, width 280
        // and height 170. The top and right edges stay at 100 and 400.
        QTest::newRow("resize at bottom left") << 1 << false << QPoint(1, 198) << QPoint(20, -30)
                                               << QRect(120, 100, 280, 170);
        // The same press and movement that shrank the resizable window above must do nothing here.
        QTest::newRow("no resize when not resizable") << 0 << false << QPoint(299, 100) << QPoint(-40, 0) << start;
    }
    void testDragFallback()
    {
        QFETCH(int, variant);
        QFETCH(bool, withButton);
        QFETCH(QPoint, from);
        QFETCH(QPoint, delta);
        QFETCH(QRect, expected);
        QWidget w;
        if (withButton)
            (new QPushButton(QStringLiteral("x"), &w))->setGeometry(250, 5, 30, 30);
        // The window flags are set before show(), because changing them on a visible widget hides
        // it.
        makeFrameless(&w, variant);
        w.setGeometry(100, 100, 300, 200);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWindow *window = w.windowHandle();
        // The expected rectangles are worked out from this one, so the start must be exact before
        // the drag.
        QCOMPARE(window->geometry(), QRect(100, 100, 300, 200));
        // The shift is how far the window's origin is due to move: nothing for the right edge,
        // (20, 0) for the bottom left corner.
        drag(window, from, delta, expected.topLeft() - window->position());
        // Where no change is expected, the comparison below would pass at once. The wait gives an
        // unwanted move time to show itself.
        QTest::qWait(20);
        QTRY_COMPARE(window->geometry(), expected);
    }

    // A drag of the title strip leaves its controls working.
    void testButtonClickableAfterDrag()
    {
        QWidget w;
        auto *button = new QPushButton(QStringLiteral("x"), &w);
        button->setGeometry(250, 5, 30, 30);
        FramelessManager::lightWithTitleHeight(&w, 50);
        w.setGeometry(100, 100, 300, 200);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWindow *window = w.windowHandle();
        drag(window, QPoint(20, 20), QPoint(10, 10), QPoint(10, 10));
        QTRY_COMPARE(window->position(), QPoint(110, 110));
        // Created after the drag, so that only the click that follows is counted.
        QSignalSpy clicked(button, &QPushButton::clicked);
        // The point is in the middle of the button, which is also inside the title strip. If the
        // drag had not ended with its release, the window would still hold on to the mouse and the
        // button would get no click.
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(265, 20));
        QCOMPARE(clicked.count(), 1);
    }

    void testAddWindowPointTestMoves()
    {
        QWidget w;
        w.setGeometry(100, 100, 500, 300);
        FramelessManager::createWindowHandle(&w);
        FramelessManager::Options options;
        // With no strip, only the point test decides where a drag may begin.
        options.titleHeight = 0;
        options.first = true;
        options.firstPointTest = [](const QPoint &p) { return QRect(12, 10, 480, 56).contains(p); };
        FramelessManager::addWindow(w.windowHandle(), options);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWindow *window = w.windowHandle();
        // Read back and not assumed, since the window may have been placed elsewhere.
        const QPoint start = window->position();
        // (5, 5) lies outside the tested rectangle, so the window must not move, and no shift is
        // passed for the release.
        drag(window, QPoint(5, 5), QPoint(30, 30));
        QTest::qWait(20);
        QTRY_COMPARE(window->position(), start);
        // The shift equals the movement because the window is expected to follow the pointer all
        // the way.
        drag(window, QPoint(20, 20), QPoint(30, 40), QPoint(30, 40));
        QTRY_COMPARE(window->position(), start + QPoint(30, 40));
    }

    // As on a system caption, also where no window manager maximises anything
    // (X without one): the widget learns its state, the window fills the
    // screen's available area and goes back where it was.
    void testCaptionDoubleClickMaximisesAndRestores_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("toggles");
        QTest::newRow("resizable, caption") << 1 << QPoint(20, 20) << true;
        QTest::newRow("resizable, below caption") << 1 << QPoint(20, 120) << false;
        // A window that cannot be resized must not be maximised either, even from its caption.
        QTest::newRow("not resizable") << 0 << QPoint(20, 20) << false;
    }
    void testCaptionDoubleClickMaximisesAndRestores()
    {
        QFETCH(int, variant);
        QFETCH(QPoint, at);
        QFETCH(bool, toggles);
        QWidget w;
        makeFrameless(&w, variant);
        const QRect normal(100, 100, 300, 200);
        w.setGeometry(normal);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWindow *window = w.windowHandle();
        QTRY_COMPARE(window->geometry(), normal);
        int stateChanges = 0;
        StateChangeCounter counter(&stateChanges);
        // Installed once the window is up, so that state changes during showing are not counted.
        w.installEventFilter(&counter);
        const QRect available = window->screen()->availableGeometry();

        // The double click is handled before mouseDClick returns.
        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at);
        // Nothing at all may happen here: no state, no event and no change of geometry.
        if (!toggles) {
            QVERIFY(!w.isMaximized());
            QCOMPARE(stateChanges, 0);
            QCOMPARE(window->geometry(), normal);
            return;
        }
        QVERIFY(w.isMaximized());
        // Exactly one event for each toggle. Two would mean that the state was set twice.
        QCOMPARE(stateChanges, 1);
        // The window and the widget each keep their own geometry, and one can lag behind the
        // other, so both are polled.
        QTRY_COMPARE(window->geometry(), available);
        QTRY_COMPARE(w.geometry(), available);

        // The point is relative to the window, so it hits the caption again although the window
        // has moved and grown.
        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(!w.isMaximized());
        QCOMPARE(stateChanges, 2);
        // The geometry from before must come back exactly, position included.
        QTRY_COMPARE(window->geometry(), normal);
        QTRY_COMPARE(w.geometry(), normal);
    }

    void testNullArgumentsWarn()
    {
        // Both entry points must check for null and warn before they touch the window or the
        // widget.
        QTest::ignoreMessage(QtWarningMsg, "[FramelessManager] null window");
        FramelessManager::addWindow(nullptr, FramelessManager::Options());
        QTest::ignoreMessage(QtWarningMsg, "[FramelessManager] null widget");
        FramelessManager::darkWithTitleHeight(nullptr, 24);
    }
};

QTEST_MAIN(TestFramelessManager)
#include "tst_framelessmanager.moc"
