/*
 * Feeds mouse events straight to a slider that is never shown, then checks the values it reports
 * through setVolumeByUser and the pixels it paints into a grabbed image. Nearly all coordinates
 * assume a 244 x 44 slider, whose groove runs from x 22 to 221, half a handle in from either side.
 * A press starts a drag, moves report while it lasts and a release ends it; values set by the host
 * only show up in the painting.
 */
#include "tips/inroom/VolumeSliderWidget.h"

#include "MessageCapture.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The button argument names what changed and is empty for moves, while buttons holds what is still
// down after the event; a release therefore passes NoButton there. The fixed y of 22 is the middle
// of a slider 44 high.
void sendMouse(QWidget *w, QEvent::Type type, int x, Qt::MouseButtons buttons)
{
    const QPoint pos(x, 22);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Every call renders the whole widget again, so it sees the current state without a repaint having
// to be scheduled.
QColor grooveColorAt(VolumeSliderWidget &slider, int x)
{
    return slider.grab().toImage().pixelColor(x, 21);
}

} // namespace

class TestVolumeSliderWidget : public QObject
{
    Q_OBJECT

private slots:
    void pressSetsValue_data();
    void pressSetsValue();
    void dragReportsEveryMove();
    void movesWithoutPressChangeNothing();
    void hostValueIsNotReported();
    void paintsFilledGrooveUpToValue();
    void handleFollowsPointerWhilePressed();
    void nonPositiveMaximumIsRefused();
    void settersTakeEffectAtNextPaint();
};

void TestVolumeSliderWidget::pressSetsValue_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("value");
    // The expected values fit 199 steps between the groove's ends with the fraction dropped: x 122
    // gives 100 * 100 / 199 = 50.25, so 50. Presses beyond an end are held at 0 or 100.
    QTest::newRow("middle") << 122 << 50;
    QTest::newRow("left end") << 22 << 0;
    QTest::newRow("left of groove") << 3 << 0;
    QTest::newRow("right end") << 221 << 100;
    QTest::newRow("right of groove") << 240 << 100;
    QTest::newRow("one step in") << 24 << 1;
}

void TestVolumeSliderWidget::pressSetsValue()
{
    QFETCH(int, x);
    QFETCH(int, value);
    VolumeSliderWidget slider;
    slider.resize(244, 44);
    QSignalSpy spy(&slider, &VolumeSliderWidget::setVolumeByUser);
    sendMouse(&slider, QEvent::MouseButtonPress, x, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), value);
}

void TestVolumeSliderWidget::dragReportsEveryMove()
{
    VolumeSliderWidget slider;
    slider.resize(244, 44);
    QSignalSpy spy(&slider, &VolumeSliderWidget::setVolumeByUser);
    sendMouse(&slider, QEvent::MouseButtonPress, 122, Qt::LeftButton);
    // One pixel further still gives 50, since 101 * 100 / 199 is 50.75. The repeated value is
    // reported all the same, so listeners must cope with duplicates.
    sendMouse(&slider, QEvent::MouseMove, 123, Qt::LeftButton);
    sendMouse(&slider, QEvent::MouseMove, 142, Qt::LeftButton);
    sendMouse(&slider, QEvent::MouseButtonRelease, 142, Qt::NoButton);
    // The release has ended the drag, so this move must not add a fourth report.
    sendMouse(&slider, QEvent::MouseMove, 200, Qt::NoButton);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).toInt(), 50);
    QCOMPARE(spy.at(1).at(0).toInt(), 50);
    QCOMPARE(spy.at(2).at(0).toInt(), 60);
}

void TestVolumeSliderWidget::movesWithoutPressChangeNothing()
{
    VolumeSliderWidget first;
    VolumeSliderWidget second;
    first.resize(244, 44);
    second.resize(244, 44);
    second.setCurrentValue(30);
    QSignalSpy spy(&second, &VolumeSliderWidget::setVolumeByUser);
    sendMouse(&first, QEvent::MouseButtonPress, 50, Qt::LeftButton);
    const QImage before = second.grab().toImage();
    // The move claims a held left button, yet this slider was never pressed. It has to go by its
    // own press, and the press on the first slider must not leak into it.
    sendMouse(&second, QEvent::MouseMove, 200, Qt::LeftButton);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(second.grab().toImage(), before);
}

void TestVolumeSliderWidget::hostValueIsNotReported()
{
    VolumeSliderWidget slider;
    slider.resize(244, 44);
    QSignalSpy spy(&slider, &VolumeSliderWidget::setVolumeByUser);
    slider.setCurrentValue(30);
    QCOMPARE(spy.count(), 0);
    // The value 30 puts the filled part's end at 22 + 60.
    QCOMPARE(grooveColorAt(slider, 40), QColor(QStringLiteral("#1A1A1A")));
    QCOMPARE(grooveColorAt(slider, 200), QColor(QStringLiteral("#F5F5F5")));
}

void TestVolumeSliderWidget::paintsFilledGrooveUpToValue()
{
    VolumeSliderWidget slider;
    slider.resize(244, 44);
    slider.setCurrentValue(50);
    const QImage image = slider.grab().toImage();
    QCOMPARE(image.pixelColor(60, 21), QColor(QStringLiteral("#1A1A1A")));
    QCOMPARE(image.pixelColor(180, 21), QColor(QStringLiteral("#F5F5F5")));
    // The handle's centre sits at x 122 and is white there.
    QCOMPARE(image.pixelColor(122, 6), QColor(Qt::white));
    // x 98 is 24 pixels from the handle's centre, more than half its width of 44, and y 6 is above
    // the groove, so nothing is painted there.
    QCOMPARE(image.pixelColor(98, 6).alpha(), 0);
}

void TestVolumeSliderWidget::handleFollowsPointerWhilePressed()
{
    VolumeSliderWidget slider;
    slider.resize(244, 44);
    // With only three steps one value covers about 66 pixels, which sets the pointer's place
    // clearly apart from the value's. The press at 100 gives 78 * 3 / 199 = 1.17, so value 1.
    slider.setMaximumValue(3);
    sendMouse(&slider, QEvent::MouseButtonPress, 100, Qt::LeftButton);
    // Value 1 of 3 would end the fill at 22 + 66 = 88; the pointer holds it at 100.
    QCOMPARE(slider.grab().toImage().pixelColor(70, 5), QColor(Qt::transparent));
    QImage pressed = slider.grab().toImage();
    QCOMPARE(pressed.pixelColor(100, 6), QColor(Qt::white));
    sendMouse(&slider, QEvent::MouseButtonRelease, 100, Qt::NoButton);
    const QImage released = slider.grab().toImage();
    // After the release the handle leaves the pointer's x 100 and settles where value 1 belongs.
    QCOMPARE(released.pixelColor(88, 6), QColor(Qt::white));
    QCOMPARE(released.pixelColor(120, 6).alpha(), 0);
}

void TestVolumeSliderWidget::nonPositiveMaximumIsRefused()
{
    MessageCapture capture;
    VolumeSliderWidget slider;
    slider.resize(244, 44);
    slider.setMaximumValue(0);
    QVERIFY(capture.containsPart(QtWarningMsg, QStringLiteral("VolumeSliderWidget: ignoring a maximum of 0")));
    QSignalSpy spy(&slider, &VolumeSliderWidget::setVolumeByUser);
    sendMouse(&slider, QEvent::MouseButtonPress, 240, Qt::LeftButton);
    // The far right still means 100, so the earlier maximum stayed in force.
    QCOMPARE(spy.at(0).at(0).toInt(), 100);
    slider.grab();
}

void TestVolumeSliderWidget::settersTakeEffectAtNextPaint()
{
    VolumeSliderWidget slider;
    slider.resize(244, 44);
    // The value must survive the later raise of the maximum to 200. 100 of 200 then ends the fill
    // near x 10 + 112 = 122, between the two sampled points.
    slider.setCurrentValue(100);
    slider.setMaximumValue(200);
    slider.setGrooveColor(Qt::red);
    slider.setGrooveBgColor(Qt::green);
    slider.setGrooveHeight(10);
    slider.setHandleSize(20, 20);
    const QImage image = slider.grab().toImage();
    // Groove now from x 10 to 233 and y 17 to 26; half of it filled.
    QCOMPARE(image.pixelColor(30, 18), QColor(Qt::red));
    QCOMPARE(image.pixelColor(200, 25), QColor(Qt::green));
}

QTEST_MAIN(TestVolumeSliderWidget)
#include "tst_volumesliderwidget.moc"
