/*
 * Tests a pop-up bubble with an arrow: where it is placed, how large it gets, where the arrow is
 * painted and how long its center widget lives. KivPointHandleWidget holds a
 * KivPointHandleItemWidget as its bubble, and inside that a backing widget reserves the room over
 * which the separate center widget is laid. Most tests build this through PopupFixture with a 200
 * x 100 center widget, from which the expected numbers derive. Whether the center widget has a
 * parent decides if it is a window of its own and if a press elsewhere closes the pop-up.
 */
#include "basic/popups/KivPointHandleItemWidget.h"
#include "basic/popups/KivPointHandleWidget.h"

#include "KivLoginWidgetBase.h"
#include "MessageCapture.h"

#include <QLayout>
#include <QPointer>
#include <QtTest>

namespace {

const QColor kArrow(255, 0, 0);

// Accepts nearly opaque, nearly pure red, so slightly blended pixels still count. Red at half
// opacity, with an alpha of about 128, is rejected.
bool isArrowColour(const QColor &c)
{
    return c.alpha() > 200 && c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

// A pop-up without shadow whose arrow is painted red, so the arrow can be found.
struct PopupFixture {
    // Arrow and alignment are set before the center widget and its size, so that the bubble is
    // measured for the right edge. Without centerParent the center widget becomes a window of its
    // own. A parent passed in must be declared before the fixture, so that it is destroyed after
    // it.
    explicit PopupFixture(Qt::Alignment alignment, bool arrow = true, QWidget *centerParent = nullptr)
        : popup(nullptr, false)
    {
        popup.setHasArrow(arrow, kArrow);
        popup.setCurrentAlignment(alignment);
        center = new QWidget(centerParent);
        popup.setCenterWidget(center);
        popup.setCenterWidgetSize(200, 100);
    }
    KivPointHandleWidget popup;
    // The pop-up deletes the center widget, so the fixture only watches it.
    QPointer<QWidget> center;
};

// Exposes the forwarding that subclasses use.
class ForwardingPopup : public KivPointHandleWidget
{
public:
    using KivPointHandleWidget::KivPointHandleWidget;
    using KivPointHandleWidget::transMouseEvents;
};

// Records the mouse presses a widget receives and where.
class PressRecorder : public QWidget
{
public:
    using QWidget::QWidget;
    QList<QPoint> presses;

protected:
    // The base class is not called, so the event stays accepted and does not travel on to the
    // parent. The positions are in this widget's own coordinates.
    void mousePressEvent(QMouseEvent *event) override { presses << event->pos(); }
};

} // namespace

class TestKivPointHandleWidget : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void popupPlacement_data();
    void popupPlacement();
    void movePosScalesOffset();
    void sizesFollowCenterWidget_data();
    void sizesFollowCenterWidget();
    void arrowSitsOnItsEdge_data();
    void arrowSitsOnItsEdge();
    void topArrowLogsItsTriangle();
    void alignmentChangeMovesOnlyArrow();
    void mixedAlignmentPaintsNoArrow();
    void centerWidgetFollowsBacking();
    void hidingPopupHidesCenterWidget();
    void outsidePressClosesForWindowCenter();
    void parentedCenterInstallsNoCloser();
    void destroyingPopupDeletesCenterWidget();
    void outsideBubbleEventGoesToParentsChild();
};

void TestKivPointHandleWidget::cleanup()
{
    // QtTest calls this after each test function and each data row. The scale is shared by the
    // whole process, so the 1.25 of movePosScalesOffset would otherwise distort the sizes in later
    // tests.
    KivLoginWidgetBase::setScaleValue(1.0);
}

void TestKivPointHandleWidget::popupPlacement_data()
{
    QTest::addColumn<bool>("arrow");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("cutHead");
    QTest::addColumn<int>("dx"); // expected x minus p.x; -1000 means centred
    QTest::addColumn<int>("dy"); // expected y minus p.y; -1000 means bottom 40 above

    QTest::newRow("no arrow") << false << int(Qt::AlignRight) << -1 << 0 << 0;
    // For a right arrow, y moves up by the head position plus 40, and the default -1 enters the
    // sum as it is: -1 + 40 = 39, and 20 + 40 = 60. A bottom arrow uses the same sum for x, 30 +
    // 40 = 70, but centres the pop-up when the head is at its default.
    QTest::newRow("right, default head") << true << int(Qt::AlignRight) << -1 << 1 << -39;
    QTest::newRow("right, head 20") << true << int(Qt::AlignRight) << 20 << 1 << -60;
    QTest::newRow("bottom, default head") << true << int(Qt::AlignBottom) << -1 << -1000 << -1000;
    QTest::newRow("bottom, head 30") << true << int(Qt::AlignBottom) << 30 << -70 << -1000;
}

void TestKivPointHandleWidget::popupPlacement()
{
    QFETCH(bool, arrow);
    QFETCH(int, alignment);
    QFETCH(int, cutHead);
    QFETCH(int, dx);
    QFETCH(int, dy);

    QWidget owner;
    PopupFixture f(Qt::Alignment(alignment), arrow, &owner);
    f.popup.setCutHeadYPos(cutHead);
    const QPoint p(500, 400);
    f.popup.popup(p);
    QVERIFY(f.popup.isVisible());

    const int w = f.popup.width();
    const int h = f.popup.height();
    int x = p.x() + dx;
    // A dx of 1 is a marker too, for the right arrow. With the size 237 x 132 that
    // sizesFollowCenterWidget expects and p = (500, 400), x is 500 - 237 + 40 = 303. The centred
    // bottom arrow gives x = 500 - 118 = 382 and y = 400 - 132 - 40 = 228.
    if (dx == 1)
        x = p.x() - w + 40;
    else if (dx == -1000)
        x = p.x() - w / 2;
    const int y = dy == -1000 ? p.y() - h - 40 : p.y() + dy;
    QCOMPARE(f.popup.pos(), QPoint(x, y));
}

void TestKivPointHandleWidget::movePosScalesOffset()
{
    KivLoginWidgetBase::setScaleValue(1.25);
    QWidget owner;
    PopupFixture f(Qt::AlignRight, true, &owner);
    f.popup.movePos(QPoint(101, 51));
    // The offset of 40 grows with the scale to 40 * 1.25 = 50, so (101, 51) becomes (51, 1).
    QCOMPARE(f.popup.pos(), QPoint(51, 1));
}

void TestKivPointHandleWidget::sizesFollowCenterWidget_data()
{
    QTest::addColumn<bool>("arrow");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QSize>("bubble");

    // The arrow adds 5 pixels on the axis it points along: 200 + 5 wide for the sides, 100 + 5
    // high for top and bottom.
    QTest::newRow("right") << true << int(Qt::AlignRight) << QSize(205, 100);
    QTest::newRow("left") << true << int(Qt::AlignLeft) << QSize(205, 100);
    QTest::newRow("top") << true << int(Qt::AlignTop) << QSize(200, 105);
    QTest::newRow("bottom") << true << int(Qt::AlignBottom) << QSize(200, 105);
    QTest::newRow("no arrow") << false << int(Qt::AlignRight) << QSize(200, 100);
}

void TestKivPointHandleWidget::sizesFollowCenterWidget()
{
    QFETCH(bool, arrow);
    QFETCH(int, alignment);
    QFETCH(QSize, bubble);

    QWidget owner;
    PopupFixture f(Qt::Alignment(alignment), arrow, &owner);
    KivPointHandleItemWidget *item = f.popup.bubble();
    QCOMPARE(item->backingWidget()->size(), QSize(200, 100));
    QCOMPARE(f.center->size(), QSize(200, 100));
    // 237 is 200 + 5 + 32 and 132 is 100 + 32. The height stays at 132 even for top and bottom
    // arrows, whose bubble is 105 high.
    QCOMPARE(item->size(), bubble);
    // The pop-up always leaves room for a side arrow.
    QCOMPARE(f.popup.size(), QSize(237, 132));
}

void TestKivPointHandleWidget::arrowSitsOnItsEdge_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("cutHead");
    QTest::addColumn<QPoint>("inside"); // a point well inside the triangle
    QTest::addColumn<QPoint>("outside"); // where the arrow would be with other rules

    // Bubble 205 x 100 for side arrows, 200 x 105 for top and bottom ones.
    QTest::newRow("right centre") << int(Qt::AlignRight) << -1 << QPoint(202, 49) << QPoint(202, 20);
    QTest::newRow("right at 20") << int(Qt::AlignRight) << 20 << QPoint(202, 20) << QPoint(202, 49);
    QTest::newRow("left centre") << int(Qt::AlignLeft) << 0 << QPoint(2, 49) << QPoint(2, 20);
    QTest::newRow("top left of centre") << int(Qt::AlignTop) << -1 << QPoint(99 - 70, 3) << QPoint(99, 3);
    QTest::newRow("top at 150") << int(Qt::AlignTop) << 150 << QPoint(150, 3) << QPoint(29, 3);
    QTest::newRow("bottom centre") << int(Qt::AlignBottom) << 0 << QPoint(99, 102) << QPoint(29, 102);
}

void TestKivPointHandleWidget::arrowSitsOnItsEdge()
{
    QFETCH(int, alignment);
    QFETCH(int, cutHead);
    QFETCH(QPoint, inside);
    QFETCH(QPoint, outside);

    QWidget owner;
    PopupFixture f(Qt::Alignment(alignment), true, &owner);
    f.popup.setCutHeadYPos(cutHead);
    const QImage image = f.popup.bubble()->grab().toImage();
    QVERIFY2(isArrowColour(image.pixelColor(inside)), qPrintable(image.pixelColor(inside).name(QColor::HexArgb)));
    QVERIFY(!isArrowColour(image.pixelColor(outside)));
}

void TestKivPointHandleWidget::topArrowLogsItsTriangle()
{
    QWidget owner;
    PopupFixture f(Qt::AlignTop, true, &owner);
    // Capturing starts after the fixture is built, so messages from the set-up are not counted.
    // The single grab must then log exactly one line.
    MessageCapture capture;
    f.popup.bubble()->grab();
    const QStringList infos = capture.messages(QtInfoMsg);
    QCOMPARE(infos.size(), 1);
    QVERIFY(infos.first().startsWith(QStringLiteral("this.rect QRect(0,0 200x105) QPolygon(")));
    // The default top arrow is centred on x = 29. Its left base corner lies 5 pixels to the side,
    // at 24, and at y = 5, where the strip for the arrow ends.
    QVERIFY(infos.first().contains(QStringLiteral("QPoint(24,5)")));
}

void TestKivPointHandleWidget::alignmentChangeMovesOnlyArrow()
{
    QWidget owner;
    PopupFixture f(Qt::AlignRight, true, &owner);
    f.popup.show();
    // The layout has to run before the geometry is recorded, or the later comparison would use a
    // position that is not final.
    QApplication::processEvents();
    const QRect backing = f.popup.bubble()->backingWidget()->geometry();
    QCOMPARE(backing.topLeft(), QPoint(0, 0));

    f.popup.setCurrentAlignment(Qt::AlignLeft);
    QCOMPARE(f.popup.getCurrentAlignment(), Qt::Alignment(Qt::AlignLeft));
    const QImage image = f.popup.bubble()->grab().toImage();
    QCOMPARE(f.popup.bubble()->backingWidget()->geometry(), backing);
    // The left arrow is drawn under the backing widget, which still sits on the left.
    QVERIFY(!isArrowColour(image.pixelColor(202, 49)));
    QVERIFY(!isArrowColour(image.pixelColor(2, 49)));
}

void TestKivPointHandleWidget::mixedAlignmentPaintsNoArrow()
{
    QWidget owner;
    // Two edges at once match no single arrow side, so the bubble neither follows the new center
    // size nor paints an arrow.
    PopupFixture f(Qt::AlignRight | Qt::AlignTop, true, &owner);
    KivPointHandleItemWidget *item = f.popup.bubble();
    const QSize before = item->size();
    item->setCenterWidgetSize(150, 80);
    QCOMPARE(item->size(), before);
    // The backing widget stays inside the bubble rather than becoming a window.
    QCOMPARE(item->backingWidget()->parentWidget(), item);
    const QImage image = item->grab().toImage();
    // Every pixel is checked, since a wrongly painted arrow could turn up on any edge.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y)
            QVERIFY(!isArrowColour(image.pixelColor(x, y)));
    }
}

void TestKivPointHandleWidget::centerWidgetFollowsBacking()
{
    QWidget owner;
    owner.resize(800, 600);
    owner.show();
    PopupFixture f(Qt::AlignRight, true, &owner);
    f.popup.popup(QPoint(400, 300));
    QTRY_VERIFY(f.center->isVisible());
    QWidget *backing = f.popup.bubble()->backingWidget();
    // The center widget is a child of owner and not of the pop-up, so the two positions can only
    // be compared in global coordinates.
    QCOMPARE(f.center->mapToGlobal(QPoint(0, 0)), backing->mapToGlobal(QPoint(0, 0)));
    QCOMPARE(f.center->parentWidget(), &owner);
}

void TestKivPointHandleWidget::hidingPopupHidesCenterWidget()
{
    QWidget owner;
    owner.show();
    PopupFixture f(Qt::AlignRight, true, &owner);
    f.popup.popup(QPoint(400, 300));
    QTRY_VERIFY(f.center->isVisible());
    // After a plain hide() the center widget may follow a little later, so the check waits.
    // hideWidget() below has to hide both before it returns.
    f.popup.hide();
    QTRY_VERIFY(!f.center->isVisible());

    f.popup.popup(QPoint(400, 300));
    QTRY_VERIFY(f.center->isVisible());
    f.popup.hideWidget();
    QVERIFY(!f.popup.isVisible());
    QVERIFY(!f.center->isVisible());
}

void TestKivPointHandleWidget::outsidePressClosesForWindowCenter()
{
    QWidget other;
    other.resize(100, 100);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));

    PopupFixture f(Qt::AlignRight);
    // Without a parent the center widget floats over the pop-up as a frameless tool window, which
    // is the case where presses outside are watched.
    QVERIFY(f.center->windowFlags().testFlag(Qt::Tool));
    QVERIFY(f.center->windowFlags().testFlag(Qt::FramelessWindowHint));
    f.popup.popup(QPoint(600, 400));
    QTRY_VERIFY(f.center->isVisible());

    // The center widget is a separate window, yet a press on it counts as inside and must not
    // close the pop-up.
    QTest::mousePress(f.center, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(f.popup.isVisible());

    QTest::mousePress(&other, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!f.popup.isVisible());
    QTRY_VERIFY(!f.center->isVisible());

    // Hidden, the pop-up lets every event pass and reopens normally.
    QTest::mousePress(&other, Qt::LeftButton, {}, QPoint(10, 10));
    f.popup.popup(QPoint(600, 400));
    QVERIFY(f.popup.isVisible());
}

void TestKivPointHandleWidget::parentedCenterInstallsNoCloser()
{
    QWidget owner;
    owner.resize(300, 300);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    PopupFixture f(Qt::AlignRight, true, &owner);
    f.popup.popup(QPoint(600, 400));
    // With a parented center widget, the same kind of press on another window leaves the pop-up
    // open.
    QTest::mousePress(&owner, Qt::LeftButton, {}, QPoint(290, 290));
    QVERIFY(f.popup.isVisible());
}

void TestKivPointHandleWidget::destroyingPopupDeletesCenterWidget()
{
    QWidget owner;
    QPointer<QWidget> center;
    {
        PopupFixture f(Qt::AlignRight, true, &owner);
        center = f.center;
    }
    // The center widget is still alive right after the pop-up's destruction and goes with the next
    // event loop turns. The owner outlives both checks, so it cannot be the one that deletes it.
    QVERIFY(center);
    QTRY_VERIFY(!center);
}

void TestKivPointHandleWidget::outsideBubbleEventGoesToParentsChild()
{
    QWidget owner;
    owner.setGeometry(100, 100, 400, 300);
    auto *beneath = new PressRecorder(&owner);
    beneath->setGeometry(0, 0, 400, 300);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    ForwardingPopup popup(&owner, false);
    popup.setCenterWidget(new QWidget(&owner));
    popup.setCenterWidgetSize(200, 100);
    popup.move(owner.mapToGlobal(QPoint(10, 20)));
    // The pop-up is never shown, so its layout is run by hand; otherwise the bubble would have no
    // final place to test points against.
    popup.layout()->activate();

    // (2, 2) lies in the pop-up's transparent margin, outside the bubble.
    QMouseEvent outside(QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    popup.transMouseEvents(&outside);
    QMouseEvent inside(QEvent::MouseButtonPress, QPoint(40, 40), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    popup.transMouseEvents(&inside);
    QCoreApplication::processEvents();
    // The pop-up sits at (10, 20) within owner, so its point (2, 2) is (12, 22) for the widget
    // beneath. The list holds this one press because (40, 40) hits the bubble and is not
    // forwarded.
    QCOMPARE(beneath->presses, QList<QPoint> { QPoint(12, 22) });
    // If this attribute stayed set after forwarding, the pop-up would receive no further mouse
    // input.
    QVERIFY(!popup.testAttribute(Qt::WA_TransparentForMouseEvents));
}

QTEST_MAIN(TestKivPointHandleWidget)
#include "tst_kivpointhandlewidget.moc"
