/*
 * Checks that KivGesture puts a QScroller on the right widget and that KivTouch reports the kind
 * of device pressed last and each press once. The scrolling tests show a long list, grab its
 * viewport, drag with simulated mouse or touch input and then look at the scroll bar. The KivTouch
 * tests work on the one object from instance(), so they set the state they depend on and count
 * signals with a spy. Windows must be exposed before input is sent to them.
 */
#include "KivGesture.h"
#include "KivTouch.h"

#include <QComboBox>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QSignalSpy>
#include <QTouchDevice>
#include <QtTest>

static void fillAndShow(QListWidget &list)
{
    // 200 rows in a widget 150 pixels high leave plenty to scroll, so a scroll bar still at 0
    // means that nothing scrolled.
    for (int i = 0; i < 200; ++i)
        list.addItem(QStringLiteral("Row %1").arg(i));
    // Scrolling by pixels lets the bar follow a short drag, where scrolling by item would move in
    // whole rows.
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list.resize(200, 150);
    list.show();
}

class TestKivTouchSupport : public QObject
{
    Q_OBJECT

private slots:
    void grabScrollerUsesRealScroller_data();
    void grabScrollerUsesRealScroller();
    void grabScrollAreaScrollerScrollsList();
    void grabComboBoxScrollerGrabsListViewport();
    void nullTargetsAreRefused();
    void grabTouchTypesOnAViewport();
    void deviceTypeFollowsLastPress();
    void mousePressedOncePerPress();
};

void TestKivTouchSupport::grabScrollerUsesRealScroller_data()
{
    QTest::addColumn<bool>("touchOnly");
    QTest::addColumn<bool>("mouseDragScrolls");
    // The same mouse drag is made in both rows: with touchOnly it must leave the list where it is,
    // otherwise it must scroll it.
    QTest::newRow("touch only") << true << false;
    QTest::newRow("mouse too") << false << true;
}

void TestKivTouchSupport::grabScrollerUsesRealScroller()
{
    QFETCH(bool, touchOnly);
    QFETCH(bool, mouseDragScrolls);
    QListWidget list;
    fillAndShow(list);
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QVERIFY(KivGesture::grabScroller(list.viewport(), touchOnly));
    // Grabbing again replaces the first grab.
    QVERIFY(KivGesture::grabScroller(list.viewport(), touchOnly));
    QVERIFY(QScroller::hasScroller(list.viewport()));
    QVERIFY(QScroller::grabbedGesture(list.viewport()) != Qt::GestureType(0));

    QWindow *window = list.windowHandle();
    // Input is sent to the window, so points in the viewport have to be shifted by its offset
    // inside the list.
    const QPoint origin = list.viewport()->mapTo(&list, QPoint(0, 0));
    QTest::mousePress(window, Qt::LeftButton, {}, origin + QPoint(100, 120));
    // From 115 to 20 in steps of 5 this makes 20 moves, 10 ms apart, which gives the scroller a
    // drag with distance and duration. Dragging upwards raises the scroll bar value.
    for (int y = 115; y >= 20; y -= 5)
        QTest::mouseMove(window, origin + QPoint(100, y), 10);
    QTest::mouseRelease(window, Qt::LeftButton, {}, origin + QPoint(100, 20), 10);
    // A fixed wait, because one data row expects no change and polling for a change could not
    // confirm that.
    QTest::qWait(100);
    QCOMPARE(list.verticalScrollBar()->value() > 0, mouseDragScrolls);
}

void TestKivTouchSupport::grabScrollAreaScrollerScrollsList()
{
    QListWidget list;
    fillAndShow(list);
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QVERIFY(KivGesture::grabScrollAreaScroller(&list));
    QVERIFY(QScroller::hasScroller(list.viewport()));

    QWindow *window = list.windowHandle();
    const QPoint origin = list.viewport()->mapTo(&list, QPoint(0, 0));
    QTouchDevice *device = QTest::createTouchDevice();
    // The temporary returned by touchEvent sends its event when it is destroyed at the end of the
    // statement, so press, each move and release go out one by one.
    QTest::touchEvent(window, device).press(0, origin + QPoint(100, 120), window);
    for (int y = 115; y >= 20; y -= 5) {
        QTest::qWait(10);
        QTest::touchEvent(window, device).move(0, origin + QPoint(100, y), window);
    }
    QTest::touchEvent(window, device).release(0, origin + QPoint(100, 20), window);
    // The scroller may still be moving after the release, so the value is polled until it rises.
    QTRY_VERIFY(list.verticalScrollBar()->value() > 0);
}

void TestKivTouchSupport::grabComboBoxScrollerGrabsListViewport()
{
    QComboBox box;
    box.addItems({ QStringLiteral("One"), QStringLiteral("Two") });
    QVERIFY(KivGesture::grabComboBoxScroller(&box));
    // The scroller belongs on the viewport of the popup list, not on the box, and is there even
    // though the popup was never opened.
    QVERIFY(QScroller::hasScroller(box.view()->viewport()));
    QVERIFY(QScroller::grabbedGesture(box.view()->viewport()) != Qt::GestureType(0));
}

void TestKivTouchSupport::grabTouchTypesOnAViewport()
{
    QListWidget list;
    fillAndShow(list);
    QVERIFY(KivGesture::grab(list.viewport(), KivGesture::TouchEvents, nullptr));
    QVERIFY(list.viewport()->testAttribute(Qt::WA_AcceptTouchEvents));
    QVERIFY(KivGesture::grab(list.viewport(), KivGesture::TouchScroll, nullptr));
    QVERIFY(QScroller::grabbedGesture(list.viewport()) != Qt::GestureType(0));
    // A type other than the two used above is refused even though the target is valid.
    QVERIFY(!KivGesture::grab(list.viewport(), static_cast<KivGesture::Type>(2), nullptr));
    QVERIFY(!KivGesture::grab(nullptr, KivGesture::TouchScroll, nullptr));
    QVERIFY(!KivGesture::grab(nullptr, KivGesture::TouchEvents, nullptr));
}

void TestKivTouchSupport::nullTargetsAreRefused()
{
    QVERIFY(!KivGesture::grabScroller(nullptr));
    QVERIFY(!KivGesture::grabScrollAreaScroller(nullptr));
    QVERIFY(!KivGesture::grabComboBoxScroller(nullptr));
}

void TestKivTouchSupport::deviceTypeFollowsLastPress()
{
    KivTouch *touch = KivTouch::instance();
    // The object outlives each test and may hold any type from before. Setting it ahead of the spy
    // gives a known start and keeps this change out of the count.
    touch->setDeviceType(KivTouch::MouseDevice);
    QSignalSpy spy(touch, &KivTouch::deviceTypeChanged);

    QWidget widget;
    widget.setAttribute(Qt::WA_AcceptTouchEvents);
    widget.resize(100, 100);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QTouchDevice *device = QTest::createTouchDevice();
    QTest::touchEvent(&widget, device).press(0, QPoint(10, 10), &widget);
    QTest::touchEvent(&widget, device).release(0, QPoint(10, 10), &widget);
    QCOMPARE(touch->deviceType(), int(KivTouch::TouchDevice));

    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(touch->deviceType(), int(KivTouch::MouseDevice));
    // One signal for the change to touch and one for the change back to mouse; the releases add
    // none.
    QCOMPARE(spy.count(), 2);

    // A type set by hand is reported like one found from input, which makes the third signal.
    touch->setDeviceType(KivTouch::PenDevice);
    QCOMPARE(touch->deviceType(), int(KivTouch::PenDevice));
    QCOMPARE(spy.count(), 3);
}

void TestKivTouchSupport::mousePressedOncePerPress()
{
    KivTouch *touch = KivTouch::instance();
    QWidget top;
    top.resize(200, 200);
    auto *child = new QWidget(&top);
    // The child covers 20 to 69 in both directions, so the press at (30, 30) lands on it and not
    // on bare top widget.
    child->setGeometry(20, 20, 50, 50);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    // QSignalSpy stores arguments as QVariant, which needs QWindow pointers to be a registered
    // type.
    qRegisterMetaType<QWindow *>();
    QSignalSpy spy(touch, &KivTouch::mousePressed);

    // Through the window: the window, the child and (ignored there) the top
    // widget all see the press.
    QTest::mousePress(top.windowHandle(), Qt::LeftButton, {}, QPoint(30, 30));
    QTest::mouseRelease(top.windowHandle(), Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QWindow *>(), top.windowHandle());
    // The position is reported in screen coordinates, whatever widget got the press.
    QCOMPARE(spy.at(0).at(1).toPoint(), top.mapToGlobal(QPoint(30, 30)));
    QCOMPARE(spy.at(0).at(2).toBool(), false);

    // Straight to a widget, twice at the same place: two presses.
    QTest::mousePress(child, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(child, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mousePress(child, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(child, Qt::RightButton, {}, QPoint(5, 5));
    // The spy still holds the first press, so two more give 3. The second and third share one
    // position and must not be merged into one.
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(1).at(1).toPoint(), child->mapToGlobal(QPoint(5, 5)));
}

QTEST_MAIN(TestKivTouchSupport)
#include "tst_kivtouchsupport.moc"
