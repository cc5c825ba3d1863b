/*
 * Checks that ResizeHandler lays BorderWidget strips along the edges of a target widget and that
 * dragging a strip resizes the target. The tests look strips up by their borders, then either
 * compare geometry, mask, cursor and icon or send mouse events straight to a strip. A drag is a
 * press, one or more moves and a release, and the resulting target geometry is compared with
 * limits worked out by hand. The rest covers signals, stacking order, enabling and lifetime. Apart
 * from the helpers at the top the cases share nothing, since they build their own target and
 * handler.
 */
#include "basic/popups/BorderWidget.h"
#include "basic/popups/ResizeHandler.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

using B = BorderWidget;

// Matches the exact border set, and the grip flag too, because the bottom-right corner strip and
// the grip both carry Bottom | Right. Returns null when nothing matches.
BorderWidget *strip(QWidget &target, B::Borders borders, bool grip = false)
{
    const auto strips = target.findChildren<BorderWidget *>();
    for (BorderWidget *s : strips) {
        if (s->borders() == borders && s->isWebMove() == grip)
            return s;
    }
    return nullptr;
}

void sendMouse(QWidget *w, QEvent::Type type, const QPoint &global, Qt::MouseButton button = Qt::LeftButton)
{
    // Follows Qt's convention: a move names no button of its own but lists the held one in
    // buttons, while a release names its button and lists none as held.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, w->mapFromGlobal(global), global, type == QEvent::MouseMove ? Qt::NoButton : button,
        buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// Presses at a point, moves by delta and releases there.
void drag(BorderWidget *s, const QPoint &delta)
{
    // The start point need not lie over the strip, because sendEvent delivers to it directly; only
    // the travel matters.
    const QPoint start(500, 500);
    sendMouse(s, QEvent::MouseButtonPress, start);
    sendMouse(s, QEvent::MouseMove, start + delta);
    sendMouse(s, QEvent::MouseButtonRelease, start + delta);
}

// A 300 x 200 child target with 4-pixel strips.
struct Dragged {
    // Member order matters: target is created with &parent, so parent must be built first, and
    // handler comes last so that it is destroyed before parent deletes target.
    Dragged() : target(new QWidget(&parent))
    {
        target->setGeometry(0, 0, 300, 200);
        handler.setTargetWidget(target, QMargins(4, 4, 4, 4));
    }
    QWidget parent;
    QWidget *target;
    ResizeHandler handler;
};

// Counts the child-added events that reach the widget's own childEvent, leaving out removals and
// polishing.
class ChildWatchingTarget : public QWidget
{
public:
    int childAdds = 0;

protected:
    void childEvent(QChildEvent *event) override
    {
        if (event->added())
            ++childAdds;
        QWidget::childEvent(event);
    }
};

} // namespace

// QtTest runs a slot ending in _data first, then its namesake once per row, so a row name
// identifies the failing strip or drag.
class TestResizeHandler : public QObject
{
    Q_OBJECT

private slots:
    void stripsWithoutGrip_data();
    void stripsWithoutGrip();
    void stripsWithGrip_data();
    void stripsWithGrip();
    void stripsFollowTargetSize();
    void cursorsFollowBorders_data();
    void cursorsFollowBorders();
    void dragStopsAtSizeLimits();
    void dragStaysInAllowedRect_data();
    void dragStaysInAllowedRect();
    void dragDependsOnTotalTravel();
    void pressAndReleaseReport();
    void pressAtGlobalOriginStillDrags();
    void otherButtonsIgnored();
    void excludedRegionCutsStrips();
    void childAddedRaisesStrips();
    void setEnabledHidesStrips();
    void gripShowsHoverIcon();
    void handlerGoneDeletesStrips();
    void secondTargetIsRefused();
};

void TestResizeHandler::stripsWithoutGrip_data()
{
    // The flags travel as int, which QtTest columns accept without registering a type, and are
    // cast back after QFETCH.
    QTest::addColumn<int>("borders");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("top-left") << int(B::Top | B::Left) << QRect(0, 0, 4, 4);
    QTest::newRow("top") << int(B::Top) << QRect(4, 0, 292, 4);
    QTest::newRow("top-right") << int(B::Top | B::Right) << QRect(296, 0, 4, 4);
    QTest::newRow("left") << int(B::Left) << QRect(0, 4, 4, 192);
    // The bottom-right corner is twice the margin, 8 x 8, so the right strip ends at 200 - 8 = 192
    // and is 192 - 4 = 188 high. The left strip stops at 196 and is 192 high.
    QTest::newRow("right") << int(B::Right) << QRect(296, 4, 4, 188);
    QTest::newRow("bottom-left") << int(B::Bottom | B::Left) << QRect(0, 196, 4, 4);
    QTest::newRow("bottom") << int(B::Bottom) << QRect(4, 196, 288, 4);
    QTest::newRow("bottom-right") << int(B::Bottom | B::Right) << QRect(292, 192, 8, 8);
}

void TestResizeHandler::stripsWithoutGrip()
{
    QFETCH(int, borders);
    QFETCH(QRect, geometry);
    QWidget target;
    target.resize(300, 200);
    ResizeHandler handler;
    handler.setTargetWidget(&target, QMargins(4, 4, 4, 4));
    QCOMPARE(target.findChildren<BorderWidget *>().size(), 8);
    BorderWidget *s = strip(target, B::Borders(borders));
    QVERIFY(s);
    QCOMPARE(s->geometry(), geometry);
}

void TestResizeHandler::stripsWithGrip_data()
{
    QTest::addColumn<int>("borders");
    QTest::addColumn<bool>("grip");
    QTest::addColumn<QRect>("geometry");
    // Margins 2, 3, 4, 5 on 300 x 200.
    QTest::newRow("top-left") << int(B::Top | B::Left) << false << QRect(0, 0, 6, 7);
    // With the grip, strips are 4 pixels thicker than their margin: left 2 + 4 = 6, top 3 + 4 = 7,
    // right 4 + 4 = 8, bottom 5 + 4 = 9. The top strip fills the gap between its corners, 300 - 6
    // - 8 = 286.
    QTest::newRow("top") << int(B::Top) << false << QRect(6, 0, 286, 7);
    QTest::newRow("top-right") << int(B::Top | B::Right) << false << QRect(292, 0, 8, 7);
    QTest::newRow("left") << int(B::Left) << false << QRect(0, 7, 6, 174);
    QTest::newRow("right") << int(B::Right) << false << QRect(292, 7, 8, 174);
    QTest::newRow("bottom-left") << int(B::Bottom | B::Left) << false << QRect(0, 181, 16, 19);
    // Runs from the left corner's end at 16 to the right corner's start at 282, hence 266 wide.
    QTest::newRow("bottom") << int(B::Bottom) << false << QRect(16, 190, 266, 9);
    QTest::newRow("bottom-right") << int(B::Bottom | B::Right) << false << QRect(282, 180, 18, 19);
    QTest::newRow("grip") << int(B::Bottom | B::Right) << true << QRect(283, 180, 14, 14);
}

void TestResizeHandler::stripsWithGrip()
{
    QFETCH(int, borders);
    QFETCH(bool, grip);
    QFETCH(QRect, geometry);
    QWidget target;
    target.resize(300, 200);
    ResizeHandler handler;
    handler.setTargetWidget(&target, QMargins(2, 3, 4, 5), 0, true);
    // Eight edges and corners plus the grip.
    QCOMPARE(target.findChildren<BorderWidget *>().size(), 9);
    BorderWidget *s = strip(target, B::Borders(borders), grip);
    QVERIFY(s);
    QCOMPARE(s->geometry(), geometry);
}

void TestResizeHandler::stripsFollowTargetSize()
{
    QWidget target;
    target.resize(300, 200);
    ResizeHandler handler;
    handler.setTargetWidget(&target, QMargins(4, 4, 4, 4));
    // Qt holds back the resize event of a hidden widget until it is shown, so the target must be
    // visible for the strips to follow at once.
    target.show();
    target.resize(400, 250);
    QCOMPARE(strip(target, B::Bottom | B::Right)->geometry(), QRect(392, 242, 8, 8));
    handler.setMargins(QMargins(6, 6, 6, 6));
    QCOMPARE(strip(target, B::Top)->geometry(), QRect(6, 0, 388, 6));
    // Corner size is 2 * 6 = 12, placed at 400 - 12 = 388 and 250 - 12 = 238.
    QCOMPARE(strip(target, B::Bottom | B::Right)->geometry(), QRect(388, 238, 12, 12));
}

void TestResizeHandler::cursorsFollowBorders_data()
{
    QTest::addColumn<int>("borders");
    QTest::addColumn<int>("shape");
    QTest::newRow("top") << int(B::Top) << int(Qt::SizeVerCursor);
    QTest::newRow("bottom") << int(B::Bottom) << int(Qt::SizeVerCursor);
    QTest::newRow("left") << int(B::Left) << int(Qt::SizeHorCursor);
    QTest::newRow("right") << int(B::Right) << int(Qt::SizeHorCursor);
    QTest::newRow("top-right") << int(B::Top | B::Right) << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-left") << int(B::Bottom | B::Left) << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-right") << int(B::Bottom | B::Right) << int(Qt::SizeFDiagCursor);
    QTest::newRow("top-left") << int(B::Top | B::Left) << int(Qt::SizeFDiagCursor);
    // Opposite edges form neither a side nor a corner, so the cursor falls back to the arrow.
    QTest::newRow("other") << int(B::Top | B::Bottom) << int(Qt::ArrowCursor);
}

void TestResizeHandler::cursorsFollowBorders()
{
    QFETCH(int, borders);
    QFETCH(int, shape);
    QWidget target;
    // Needs no handler, as the cursor comes from the borders alone. Declared after its parent, the
    // strip is destroyed first and is not deleted twice.
    BorderWidget s(B::Borders(borders), &target);
    QCOMPARE(int(s.cursor().shape()), shape);
}

void TestResizeHandler::dragStopsAtSizeLimits()
{
    QWidget parent;
    auto *target = new QWidget(&parent);
    target->setGeometry(10, 10, 300, 200);
    target->setMinimumSize(100, 80);
    target->setMaximumSize(350, 260);
    ResizeHandler handler;
    handler.setTargetWidget(target, QMargins(4, 4, 4, 4));

    // The drag asks for 800 x 700 and is cut to the maximum size, with the top-left corner fixed.
    drag(strip(*target, B::Bottom | B::Right), QPoint(500, 500));
    QCOMPARE(target->geometry(), QRect(10, 10, 350, 260));

    // The bottom edge stays at 10 + 260 = 270, so the minimum height of 80 stops the top at 190.
    drag(strip(*target, B::Top), QPoint(0, 400));
    QCOMPARE(target->geometry(), QRect(10, 190, 350, 80));

    // At the maximum width the left edge cannot move out, only in.
    drag(strip(*target, B::Left), QPoint(-100, 0));
    QCOMPARE(target->geometry(), QRect(10, 190, 350, 80));
    // The right edge stays at 360: x becomes 110 and the width 360 - 110 = 250.
    drag(strip(*target, B::Left), QPoint(100, 0));
    QCOMPARE(target->geometry(), QRect(110, 190, 250, 80));
}

void TestResizeHandler::dragStaysInAllowedRect_data()
{
    QTest::addColumn<QRect>("start");
    QTest::addColumn<int>("borders");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("expected");
    // Allowed (50, 60, 400, 300): left 50, top 60, right 449, bottom 359.
    const QRect start(100, 100, 200, 150);
    // The bottom edge stays at 250 while the top stops at 60, giving a height of 190.
    QTest::newRow("top up") << start << int(B::Top) << QPoint(0, -200) << QRect(100, 60, 200, 190);
    // Dragged inwards, an edge stops 20 pixels short of the far side of the allowed rectangle: 359
    // - 20 = 339, leaving 360 - 339 = 21 pixels of height.
    QTest::newRow("top down") << QRect(100, 70, 200, 290) << int(B::Top) << QPoint(0, 400) << QRect(100, 339, 200, 21);
    QTest::newRow("right out") << start << int(B::Right) << QPoint(400, 0) << QRect(100, 100, 350, 150);
    // The same 20 pixels apply from the left: the last column is 50 + 20 = 70, so the width is 70
    // - 60 + 1 = 11.
    QTest::newRow("right in") << QRect(60, 100, 200, 150) << int(B::Right) << QPoint(-400, 0)
                              << QRect(60, 100, 11, 150);
    QTest::newRow("left out") << start << int(B::Left) << QPoint(-200, 0) << QRect(50, 100, 250, 150);
    QTest::newRow("bottom out") << start << int(B::Bottom) << QPoint(0, 300) << QRect(100, 100, 200, 260);
}

void TestResizeHandler::dragStaysInAllowedRect()
{
    QFETCH(QRect, start);
    QFETCH(int, borders);
    QFETCH(QPoint, delta);
    QFETCH(QRect, expected);
    QWidget parent;
    auto *target = new QWidget(&parent);
    target->setGeometry(start);
    ResizeHandler handler;
    handler.setTargetWidget(target, QMargins(4, 4, 4, 4));
    handler.setAllowedRect(QRect(50, 60, 400, 300));
    // The rectangle set on the handler must reach the strips, since they are what the drag is sent
    // to.
    QCOMPARE(strip(*target, B::Right)->allowedRect(), QRect(50, 60, 400, 300));
    drag(strip(*target, B::Borders(borders)), delta);
    QCOMPARE(target->geometry(), expected);
}

void TestResizeHandler::dragDependsOnTotalTravel()
{
    Dragged f;
    QWidget *target = f.target;
    BorderWidget *s = strip(*target, B::Right);
    sendMouse(s, QEvent::MouseButtonPress, QPoint(300, 300));
    sendMouse(s, QEvent::MouseMove, QPoint(340, 300));
    sendMouse(s, QEvent::MouseMove, QPoint(320, 310));
    // Travel counts from the press: 300 + (320 - 300) = 320. Adding each offset to the current
    // width would give 300 + 40 + 20 = 360. The 10 pixels of vertical travel do not count for a
    // right strip.
    QCOMPARE(target->size(), QSize(320, 200));
    sendMouse(s, QEvent::MouseButtonRelease, QPoint(320, 310));
    // Idle again: moves change nothing.
    sendMouse(s, QEvent::MouseMove, QPoint(400, 300));
    // The last move still lists the left button as held, so it is the release that must have ended
    // the drag.
    QCOMPARE(target->size(), QSize(320, 200));
}

void TestResizeHandler::pressAndReleaseReport()
{
    Dragged f;
    QWidget *target = f.target;
    ResizeHandler &handler = f.handler;
    BorderWidget *s = strip(*target, B::Bottom);
    // The strip's signals are expected to come out of the handler as well: clicked on press,
    // resolutionChanged on release.
    QSignalSpy stripClicked(s, &BorderWidget::clicked);
    QSignalSpy handlerClicked(&handler, &ResizeHandler::clicked);
    QSignalSpy stripChanged(s, &BorderWidget::resolutionChanged);
    QSignalSpy handlerChanged(&handler, &ResizeHandler::resolutionChanged);

    sendMouse(s, QEvent::MouseButtonPress, QPoint(100, 100));
    QCOMPARE(stripClicked.count(), 1);
    QCOMPARE(handlerClicked.count(), 1);
    QCOMPARE(handlerChanged.count(), 0);
    sendMouse(s, QEvent::MouseButtonRelease, QPoint(100, 100));
    QCOMPARE(stripChanged.count(), 1);
    QCOMPARE(handlerChanged.count(), 1);
    // The arguments are the new geometry and then the one at the press; they are equal here, as a
    // release reports even without movement.
    QCOMPARE(handlerChanged.at(0).at(0).toRect(), QRect(0, 0, 300, 200));
    QCOMPARE(handlerChanged.at(0).at(1).toRect(), QRect(0, 0, 300, 200));

    drag(s, QPoint(0, 30));
    QCOMPARE(handlerChanged.count(), 2);
    QCOMPARE(handlerChanged.at(1).at(0).toRect(), QRect(0, 0, 300, 230));
    QCOMPARE(handlerChanged.at(1).at(1).toRect(), QRect(0, 0, 300, 200));
}

void TestResizeHandler::pressAtGlobalOriginStillDrags()
{
    Dragged f;
    QWidget *target = f.target;
    BorderWidget *s = strip(*target, B::Right);
    // QPoint(0, 0) is also Qt's null point, so a press there must not be taken for no press at
    // all.
    sendMouse(s, QEvent::MouseButtonPress, QPoint(0, 0));
    sendMouse(s, QEvent::MouseMove, QPoint(25, 0));
    QCOMPARE(target->width(), 325);
}

void TestResizeHandler::otherButtonsIgnored()
{
    Dragged f;
    QWidget *target = f.target;
    ResizeHandler &handler = f.handler;
    BorderWidget *s = strip(*target, B::Right);
    QSignalSpy clicked(&handler, &ResizeHandler::clicked);
    sendMouse(s, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton);
    // The strip must neither report the right-button press nor start a drag from it.
    sendMouse(s, QEvent::MouseMove, QPoint(60, 10), Qt::RightButton);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(target->width(), 300);
}

void TestResizeHandler::excludedRegionCutsStrips()
{
    QWidget target;
    target.resize(300, 200);
    ResizeHandler handler;
    handler.setTargetWidget(&target, QMargins(4, 4, 4, 4));
    BorderWidget *top = strip(target, B::Top);
    BorderWidget *right = strip(target, B::Right);

    handler.setExcludedRegion(QRegion(0, 0, 300, 4));
    // The region covers the whole top strip. Qt treats an empty mask as no mask, which would leave
    // the strip fully active, so one pixel outside it is used instead.
    QCOMPARE(top->mask(), QRegion(-1, -1, 1, 1));
    // While a region is set, a strip it does not touch carries its full rectangle as mask.
    QCOMPARE(right->mask(), QRegion(right->rect()));

    handler.setExcludedRegion(QRegion(290, 50, 10, 20));
    // (290, 50) in the target is (-6, 46) in the right strip at (296, 4).
    QCOMPARE(right->mask(), QRegion(right->rect()) - QRegion(0, 46, 4, 20));
    QCOMPARE(top->mask(), QRegion(top->rect()));

    handler.setExcludedRegion(QRegion());
    // Clearing the region must drop the masks, not leave full rectangles behind.
    QVERIFY(right->mask().isEmpty());
}

void TestResizeHandler::childAddedRaisesStrips()
{
    ChildWatchingTarget target;
    target.resize(300, 200);
    ResizeHandler handler;
    handler.setTargetWidget(&target, QMargins(4, 4, 4, 4), 0, true);
    const int before = target.childAdds;
    auto *content = new QWidget(&target);
    content->setGeometry(target.rect());
    // With a handler attached, the target's own childEvent does not see the new child, so a target
    // class cannot count on that event.
    QCOMPARE(target.childAdds, before);
    const QObjectList children = target.children();
    // Children are stacked in list order: the new content lies at the bottom and the grip on top.
    QCOMPARE(children.indexOf(content), 0);
    QVERIFY(qobject_cast<BorderWidget *>(children.last())->isWebMove());
    // The content covers the whole target, so the strip is hit only because it was raised above
    // it.
    QCOMPARE(target.childAt(298, 100), strip(target, B::Right));
}

void TestResizeHandler::setEnabledHidesStrips()
{
    QWidget target;
    target.resize(300, 200);
    ResizeHandler disabledEarly;
    disabledEarly.setEnabled(false); // no target yet: only the flag changes
    QVERIFY(!disabledEarly.isEnabled());

    ResizeHandler handler;
    handler.setTargetWidget(&target, QMargins(4, 4, 4, 4), 0, true);
    // isVisible() is false for children of a hidden window, so without this the last loop would
    // fail.
    target.show();
    QVERIFY(handler.isEnabled());
    handler.setEnabled(false);
    QVERIFY(!handler.isEnabled());
    for (BorderWidget *s : target.findChildren<BorderWidget *>())
        QVERIFY(!s->isVisible());
    handler.setEnabled(true);
    for (BorderWidget *s : target.findChildren<BorderWidget *>())
        QVERIFY(s->isVisible());
}

void TestResizeHandler::gripShowsHoverIcon()
{
    QWidget target;
    target.resize(300, 200);
    ResizeHandler handler;
    handler.setTargetWidget(&target, QMargins(4, 4, 4, 4), 0, true);
    BorderWidget *grip = strip(target, B::Bottom | B::Right, true);
    QCOMPARE(grip->iconPath(), QStringLiteral(":/images/webmove.svg"));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(grip, &enter);
    QCOMPARE(grip->iconPath(), QStringLiteral(":/images/webmovehover.svg"));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(grip, &leave);
    QCOMPARE(grip->iconPath(), QStringLiteral(":/images/webmove.svg"));
    // The pointer has already left, so the hover icon now comes from the press alone, and the
    // release must undo it.
    sendMouse(grip, QEvent::MouseButtonPress, QPoint(5, 5));
    QCOMPARE(grip->iconPath(), QStringLiteral(":/images/webmovehover.svg"));
    sendMouse(grip, QEvent::MouseButtonRelease, QPoint(5, 5));
    QCOMPARE(grip->iconPath(), QStringLiteral(":/images/webmove.svg"));
    // The grip paints its icon; the plain strips stay invisible.
    const QImage image = grip->grab().toImage();
    QVERIFY(image.pixelColor(7, 7).alpha() > 0);
    QCOMPARE(strip(target, B::Right)->iconPath(), QStringLiteral(":/images/webmove.svg"));
}

void TestResizeHandler::handlerGoneDeletesStrips()
{
    QWidget target;
    target.resize(300, 200);
    auto *handler = new ResizeHandler;
    handler->setTargetWidget(&target, QMargins(4, 4, 4, 4), 0, true);
    delete handler;
    // The strips are children of the target, so they would outlive the handler unless it disposes
    // of them. Polling leaves time for a deferred deletion.
    QTRY_COMPARE(target.findChildren<BorderWidget *>().size(), 0);
    // Resizing the target afterwards touches nothing that is gone.
    target.resize(200, 100);
}

void TestResizeHandler::secondTargetIsRefused()
{
    QWidget first;
    QWidget second;
    ResizeHandler handler;
    handler.setTargetWidget(&first, QMargins(4, 4, 4, 4));
    // Must come before the call and match the text exactly; the test fails if the warning does not
    // appear.
    QTest::ignoreMessage(QtWarningMsg, "ResizeHandler: setTargetWidget needs a target and is called once");
    handler.setTargetWidget(&second, QMargins(4, 4, 4, 4));
    QCOMPARE(second.findChildren<BorderWidget *>().size(), 0);
}

QTEST_MAIN(TestResizeHandler)
#include "tst_resizehandler.moc"
