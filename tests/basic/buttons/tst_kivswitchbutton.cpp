/*
 * Drives a switch with mouse events and setters, then checks its state, signals, animation and
 * single pixels. The checked state changes at once, while the knob may still be travelling in the
 * animation named circlePos. A click keeps the old track colour until the knob arrives, whereas an
 * animated setChecked shows the new colour immediately, and a disabled switch jumps without
 * animating. The pixel and click positions hold for a 40 by 20 button, so showAt40x20 has to run
 * before they are used.
 */
#include "basic/buttons/KivSwitchButton.h"

#include "KivTestUtils.h"
#include "MessageCapture.h"

#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The tests compare these four exactly without setting brushes first, so they have to equal the
// button's default track colours.
const QColor kChecked(9, 174, 135);
const QColor kUnchecked(217, 217, 217);
const QColor kDisabledChecked(84, 215, 195);
const QColor kDisabledUnchecked(236, 236, 236);

// The track's colour away from the knob, in its middle row.
QColor trackColour(KivSwitchButton &button)
{
    // At 40 by 20 the sampled point is (20, 10). A resting knob covers x 1 to 19 or 21 to 39, so
    // the middle is track in both states; a knob on its way across would hide it.
    const QImage image = button.grab().toImage();
    const qreal dpr = image.devicePixelRatioF();
    return image.pixelColor(qRound(button.width() / 2.0 * dpr), qRound(button.height() / 2.0 * dpr));
}

QColor pixel(KivSwitchButton &button, int x, int y)
{
    const QImage image = button.grab().toImage();
    const qreal dpr = image.devicePixelRatioF();
    return image.pixelColor(qRound(x * dpr), qRound(y * dpr));
}

QPropertyAnimation *animationOf(KivSwitchButton &button)
{
    // The lookup goes by object name and gives null if no such child exists. Only
    // newSwitchIsOffAndEnabled checks for that; the other tests use the pointer directly.
    return button.findChild<QPropertyAnimation *>(QStringLiteral("circlePos"));
}

bool showAt40x20(KivSwitchButton &button)
{
    // With this size the pill has a radius of 10, with its end circles centred at (10, 10) and
    // (30, 10).
    button.resize(40, 20);
    button.show();
    return QTest::qWaitForWindowExposed(&button);
}

} // namespace

class TestKivSwitchButton : public QObject
{
    Q_OBJECT

private slots:
    void newSwitchIsOffAndEnabled();
    void knobRestsAtEitherEnd();
    void clickOutsidePillDoesNothing_data();
    void clickOutsidePillDoesNothing();
    void clickInsidePillToggles_data();
    void clickInsidePillToggles();
    void trackChangesWhenKnobArrives();
    void animatedSetCheckedShowsColourAtOnce();
    void clickDuringAnimationTurnsBack();
    void disabledSwitchMovesAtOnceAndNeverToggles();
    void enablingFollowsTrackRule();
    void brushOfOtherStateDoesNotShow();
    void disablingMidAnimationLeavesDisabledColour();
    void cursorFollowsPill();
    void plainSetCheckedStopsRunningKnob();
};

void TestKivSwitchButton::newSwitchIsOffAndEnabled()
{
    KivSwitchButton button;
    QVERIFY(!button.isChecked());
    QVERIFY(button.isEnabled());
    QVERIFY(button.hasMouseTracking());
    QPropertyAnimation *animation = animationOf(button);
    QVERIFY(animation);
    QCOMPARE(animation->targetObject(), &button);
    QVERIFY(animation->propertyName().isEmpty());
    // The waits of 50 ms and 300 ms in later tests are chosen against this duration: one falls
    // inside a run, the other outlasts it. Changing it means revisiting them.
    QCOMPARE(animation->duration(), 200);
}

void TestKivSwitchButton::knobRestsAtEitherEnd()
{
    MessageCapture capture;
    KivSwitchButton button;
    QVERIFY(showAt40x20(button));
    // Off: the knob (white) covers (1,1)-(19,19), the track shows at x = 30.
    QCOMPARE(pixel(button, 10, 10), QColor(Qt::white));
    QCOMPARE(pixel(button, 30, 10), kUnchecked);
    // Passing false for the second argument moves the knob without animation, so the pixels can be
    // read straight away.
    button.setChecked(true, false);
    QCOMPARE(pixel(button, 30, 10), QColor(Qt::white));
    QCOMPARE(pixel(button, 10, 10), kChecked);
    QCOMPARE(animationOf(button)->startValue().toPointF(), QPointF(1, 1));
    // The knob is 18 wide with a margin of 1, so its left edge ends at 40 - 18 - 1 = 21.
    QCOMPARE(animationOf(button)->endValue().toPointF(), QPointF(21, 1));
    // Writing to a property name the class does not declare would add a dynamic property to the
    // button. The empty list shows that no such write took place.
    QVERIFY(button.dynamicPropertyNames().isEmpty());
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestKivSwitchButton::clickOutsidePillDoesNothing_data()
{
    QTest::addColumn<QPoint>("pos");
    // Inside the widget but outside the pill: from the circle centre (10, 10) the distance is
    // sqrt(81 + 81), about 12.7, which exceeds the radius of 10.
    QTest::newRow("top-left corner") << QPoint(1, 1);
    QTest::newRow("bottom-left corner") << QPoint(1, 18);
    QTest::newRow("top-right corner") << QPoint(38, 1);
    QTest::newRow("bottom-right corner") << QPoint(38, 18);
    // x = 20 lies within the straight band between the circles, so this row and the next are
    // rejected by height alone.
    QTest::newRow("above the middle") << QPoint(20, -30);
    QTest::newRow("below the middle") << QPoint(20, 45);
}

void TestKivSwitchButton::clickOutsidePillDoesNothing()
{
    QFETCH(QPoint, pos);
    KivSwitchButton button;
    QVERIFY(showAt40x20(button));
    QSignalSpy clicked(&button, &KivSwitchButton::clicked);
    // The press is inside the pill in every row, so the release position is what decides whether
    // the click counts.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, pos);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!button.isChecked());
}

void TestKivSwitchButton::clickInsidePillToggles_data()
{
    QTest::addColumn<QPoint>("pos");
    // The straight band spans x 10 to 30 over the full height. This row and the next sit on its
    // corners, which must still count as inside.
    QTest::newRow("left end of the band, top row") << QPoint(10, 0);
    QTest::newRow("right end of the band, bottom row") << QPoint(30, 19);
    QTest::newRow("middle") << QPoint(20, 10);
    // The distance to the centre (10, 10) is 8, so the point is inside the left circle although it
    // lies left of the band.
    QTest::newRow("left circle") << QPoint(2, 10);
    QTest::newRow("right circle") << QPoint(38, 10);
}

void TestKivSwitchButton::clickInsidePillToggles()
{
    QFETCH(QPoint, pos);
    KivSwitchButton button;
    QVERIFY(showAt40x20(button));
    QSignalSpy clicked(&button, &KivSwitchButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton, {}, pos);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toBool(), true);
    QVERIFY(button.isChecked());
}

void TestKivSwitchButton::trackChangesWhenKnobArrives()
{
    KivSwitchButton button;
    QVERIFY(showAt40x20(button));
    QSignalSpy clicked(&button, &KivSwitchButton::clicked);
    QSignalSpy finished(animationOf(button), &QAbstractAnimation::finished);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toBool(), true);
    QCOMPARE(animationOf(button)->state(), QAbstractAnimation::Running);
    // The knob has barely left its start, so x = 32 shows track. It still has the old colour
    // although the signal has already reported true.
    QCOMPARE(pixel(button, 32, 10), kUnchecked);
    QVERIFY(finished.wait(KivTest::kWaitMs));
    QCOMPARE(pixel(button, 10, 10), kChecked);
    QCOMPARE(pixel(button, 30, 10), QColor(Qt::white));
}

void TestKivSwitchButton::animatedSetCheckedShowsColourAtOnce()
{
    KivSwitchButton button;
    QVERIFY(showAt40x20(button));
    button.setChecked(true, true);
    QCOMPARE(animationOf(button)->state(), QAbstractAnimation::Running);
    // Unlike after a click, the new colour is expected while the animation is still running. The
    // knob has just started, so it does not yet cover the middle.
    QCOMPARE(trackColour(button), kChecked);
    QSignalSpy finished(animationOf(button), &QAbstractAnimation::finished);
    QVERIFY(finished.wait(KivTest::kWaitMs));
    QCOMPARE(pixel(button, 30, 10), QColor(Qt::white));
}

void TestKivSwitchButton::clickDuringAnimationTurnsBack()
{
    KivSwitchButton button;
    QVERIFY(showAt40x20(button));
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(20, 10));
    // About a quarter of the 200 ms run, so the second click meets a moving knob.
    QTest::qWait(50);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(20, 10));
    QVERIFY(!button.isChecked());
    QPropertyAnimation *animation = animationOf(button);
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    // The running animation is reversed instead of restarted, which lets the knob turn back from
    // where it is.
    QCOMPARE(animation->direction(), QAbstractAnimation::Backward);
    QSignalSpy finished(animation, &QAbstractAnimation::finished);
    QVERIFY(finished.wait(KivTest::kWaitMs));
    QCOMPARE(pixel(button, 10, 10), QColor(Qt::white));
    QCOMPARE(pixel(button, 30, 10), kUnchecked);
}

void TestKivSwitchButton::disabledSwitchMovesAtOnceAndNeverToggles()
{
    KivSwitchButton button;
    QVERIFY(showAt40x20(button));
    button.setDisabled(true);
    QVERIFY(!button.isEnabled());
    // The switch keeps its own enabled flag and leaves the QWidget one true. Qt therefore goes on
    // delivering mouse events, which the clicked signals checked below depend on.
    QVERIFY(button.QWidget::isEnabled());
    button.setChecked(true, true);
    QCOMPARE(animationOf(button)->state(), QAbstractAnimation::Stopped);
    QCOMPARE(pixel(button, 30, 10), QColor(Qt::white));
    QCOMPARE(pixel(button, 10, 10), kDisabledChecked);

    QSignalSpy clicked(&button, &KivSwitchButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(1, 1));
    // While disabled, both clicks are reported, even the one at (1, 1) outside the pill. Each
    // carries the unchanged state, true.
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(0).at(0).toBool(), true);
    QCOMPARE(clicked.at(1).at(0).toBool(), true);
    QVERIFY(button.isChecked());
}

void TestKivSwitchButton::enablingFollowsTrackRule()
{
    KivSwitchButton button;
    QVERIFY(showAt40x20(button));
    button.setEnabled(false);
    QCOMPARE(trackColour(button), kDisabledUnchecked);
    button.setChecked(true, false);
    QCOMPARE(pixel(button, 10, 10), kDisabledChecked);
    // The state was changed while disabled, so enabling has to choose the colour from the current
    // checked state and not from the one before disabling.
    button.setEnabled(true);
    QCOMPARE(pixel(button, 10, 10), kChecked);
    button.setEnabled(false);
    QCOMPARE(pixel(button, 10, 10), kDisabledChecked);
}

void TestKivSwitchButton::brushOfOtherStateDoesNotShow()
{
    KivSwitchButton button;
    QVERIFY(showAt40x20(button));
    // Neither brush belongs to the current state, enabled and off, so the track must not change.
    // The red one is kept and appears once the switch is turned on at the end.
    button.setRectCheckedBrush(QColor(Qt::red));
    button.setRectDisabledUncheckedBrush(QColor(Qt::blue));
    QCOMPARE(pixel(button, 30, 10), kUnchecked);
    button.setRectUncheckedBrush(QColor(Qt::green));
    QCOMPARE(pixel(button, 30, 10), QColor(Qt::green));
    button.setCircleBrush(QColor(Qt::black));
    QCOMPARE(pixel(button, 10, 10), QColor(Qt::black));
    button.setChecked(true, false);
    QCOMPARE(pixel(button, 10, 10), QColor(Qt::red));
}

void TestKivSwitchButton::disablingMidAnimationLeavesDisabledColour()
{
    KivSwitchButton button;
    QVERIFY(showAt40x20(button));
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(20, 10));
    button.setEnabled(false);
    QCOMPARE(animationOf(button)->state(), QAbstractAnimation::Stopped);
    // Waits longer than a full run, so an animation left active, or a late reaction to its end,
    // would have changed the colours by now.
    QTest::qWait(300);
    QCOMPARE(pixel(button, 10, 10), kDisabledChecked);
    QCOMPARE(pixel(button, 30, 10), QColor(Qt::white));
}

void TestKivSwitchButton::cursorFollowsPill()
{
    KivSwitchButton button;
    QVERIFY(showAt40x20(button));
    QMouseEvent inside(QEvent::MouseMove, QPointF(20, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers directly and returns after handling, so the cursor shape can be read on
    // the next line without moving the real pointer.
    QApplication::sendEvent(&button, &inside);
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
    QMouseEvent corner(QEvent::MouseMove, QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &corner);
    QCOMPARE(button.cursor().shape(), Qt::ArrowCursor);
    button.setEnabled(false);
    // The same point gave the hand cursor while enabled, so only the disabled state can account
    // for the arrow.
    QMouseEvent middle(QEvent::MouseMove, QPointF(20, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &middle);
    QCOMPARE(button.cursor().shape(), Qt::ArrowCursor);
}

void TestKivSwitchButton::plainSetCheckedStopsRunningKnob()
{
    KivSwitchButton button;
    QVERIFY(showAt40x20(button));
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(20, 10));
    // The click has turned the switch on and the knob is moving right. The plain call must stop
    // that run and put the knob back at the off end.
    button.setChecked(false, false);
    QCOMPARE(animationOf(button)->state(), QAbstractAnimation::Stopped);
    QTest::qWait(300);
    QCOMPARE(pixel(button, 10, 10), QColor(Qt::white));
    QCOMPARE(pixel(button, 30, 10), kUnchecked);
}

QTEST_MAIN(TestKivSwitchButton)
#include "tst_kivswitchbutton.moc"
