/*
 * Checks a zoom bar that turns a horizontal mouse position into a scale, and the small tool window
 * that forwards the signals of the bar and of two buttons. A press and the moves after it report
 * the scale, a release reports the end, and setting the scale from code moves the handle without a
 * signal. Events go straight to the widget, so positions outside the bar can be tried as well. The
 * place of the handle is read from pixels of a rendered image.
 */
#include "basic/pickers/KivImageSliderWidget.h"
#include "basic/pickers/KivSliderBar.h"

#include <QCursor>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// A move lists the left button as held even if no press came before. The source tells a real mouse
// from an event that the system made out of a touch.
void sendMouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseEventSource source = Qt::MouseEventNotSynthesized)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier, source);
    QApplication::sendEvent(w, &event);
}

QImage render(QWidget *w)
{
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    // On a transparent ground, unpainted pixels can be told by their alpha of 0.
    image.fill(Qt::transparent);
    w->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

} // namespace

class TestZoomSlider : public QObject
{
    Q_OBJECT
private slots:
    void barIsFixedAndPointing();
    void pressMapsPositionOntoScale_data();
    void pressMapsPositionOntoScale();
    void dragEmitsPerMoveAndFinishesOnce();
    void moveWithoutPressChangesNothing();
    void pressOnOneBarDoesNotDragAnother();
    void setCurrentScaleMovesHandleSilently();
    void emptyRangeKeepsHandleAtLeftEnd();
    void formIsBuiltAndForwardsSignals();
    void touchTapMovesPointerOffTheButton();
    void backgroundIsNinePatch();
};

void TestZoomSlider::barIsFixedAndPointing()
{
    KivSliderBar bar(nullptr);
    QCOMPARE(bar.size(), QSize(153, 12));
    QCOMPARE(bar.minimumSize(), bar.maximumSize());
    QCOMPARE(bar.cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(bar.hasMouseTracking());
    QVERIFY(bar.testAttribute(Qt::WA_AcceptTouchEvents));
}

// The expected scale is x * (max - min) / width + min, where a new bar ranges from 0.1 to 4.0: 76
// * 3.9 / 153 + 0.1 is about 2.04. Positions outside 0 to 153 are clamped to the ends.
void TestZoomSlider::pressMapsPositionOntoScale_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<double>("scale");
    QTest::newRow("left end") << 0 << 0.1;
    QTest::newRow("76") << 76 << 76 * 3.9 / 153 + 0.1;
    QTest::newRow("right edge") << 153 << 4.0;
    QTest::newRow("beyond right") << 400 << 4.0;
    QTest::newRow("left of bar") << -20 << 0.1;
}

void TestZoomSlider::pressMapsPositionOntoScale()
{
    QFETCH(int, x);
    QFETCH(double, scale);
    KivSliderBar bar(nullptr);
    QSignalSpy changed(&bar, &KivSliderBar::signalScaleChanged);
    QSignalSpy finished(&bar, &KivSliderBar::signalScaleFinish);
    sendMouse(&bar, QEvent::MouseButtonPress, QPoint(x, 6));
    QCOMPARE(changed.count(), 1);
    // QCOMPARE allows doubles a small relative difference, so rounding in the formula does no
    // harm.
    QCOMPARE(changed.at(0).at(0).toDouble(), scale);
    QCOMPARE(finished.count(), 0);
    sendMouse(&bar, QEvent::MouseButtonRelease, QPoint(x, 6));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(finished.count(), 1);
}

void TestZoomSlider::dragEmitsPerMoveAndFinishesOnce()
{
    KivSliderBar bar(nullptr);
    bar.setRange(1.0, 2.0);
    QSignalSpy changed(&bar, &KivSliderBar::signalScaleChanged);
    QSignalSpy finished(&bar, &KivSliderBar::signalScaleFinish);
    sendMouse(&bar, QEvent::MouseButtonPress, QPoint(10, 6));
    sendMouse(&bar, QEvent::MouseMove, QPoint(200, 6));
    sendMouse(&bar, QEvent::MouseMove, QPoint(-5, 6));
    sendMouse(&bar, QEvent::MouseButtonRelease, QPoint(-5, 6));
    // One signal for the press and one for each of the two moves; the release adds none. x = 200
    // and x = -5 are clamped to 2.0 and 1.0.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.at(1).at(0).toDouble(), 2.0);
    QCOMPARE(changed.at(2).at(0).toDouble(), 1.0);
    QCOMPARE(finished.count(), 1);
}

void TestZoomSlider::moveWithoutPressChangesNothing()
{
    KivSliderBar bar(nullptr);
    bar.setCurrentScale(2.0);
    const QImage before = render(&bar);
    QSignalSpy changed(&bar, &KivSliderBar::signalScaleChanged);
    // sendMouse() marks the left button as held here, so the bar has to go by a press it received
    // itself, not by the event's buttons.
    sendMouse(&bar, QEvent::MouseMove, QPoint(140, 6));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(render(&bar), before);
}

void TestZoomSlider::pressOnOneBarDoesNotDragAnother()
{
    KivSliderBar first(nullptr);
    KivSliderBar second(nullptr);
    // This bar stays pressed. If the pressed state were shared between bars, the move over the
    // second one would drag it.
    sendMouse(&first, QEvent::MouseButtonPress, QPoint(10, 6));
    QSignalSpy changed(&second, &KivSliderBar::signalScaleChanged);
    sendMouse(&second, QEvent::MouseMove, QPoint(100, 6));
    QCOMPARE(changed.count(), 0);
}

void TestZoomSlider::setCurrentScaleMovesHandleSilently()
{
    KivSliderBar bar(nullptr);
    QSignalSpy changed(&bar, &KivSliderBar::signalScaleChanged);
    bar.setCurrentScale(4.0);
    QCOMPARE(changed.count(), 0);
    QImage image = render(&bar);
    // The handle is held at 147, the whole track is tinted.
    QCOMPARE(image.pixelColor(147, 6), QColor(Qt::white));
    QCOMPARE(image.pixelColor(144, 6), QColor(Qt::white));
    // 144 still lies on the handle, while 138 is past its edge and shows the tint.
    QCOMPARE(image.pixelColor(138, 6), QColor(QStringLiteral("#B0B0B0")));
    QCOMPARE(image.pixelColor(100, 6), QColor(QStringLiteral("#B0B0B0")));
    QCOMPARE(image.pixelColor(5, 6), QColor(QStringLiteral("#B0B0B0")));
    // Outside the opaque track nothing is tinted.
    QCOMPARE(image.pixelColor(100, 1).alpha(), 0);

    // Going back to the lower end has to remove the tint: the pixel at 100 changes from #B0B0B0 to
    // #555555.
    bar.setCurrentScale(0.1);
    image = render(&bar);
    QCOMPARE(image.pixelColor(7, 6), QColor(Qt::white));
    QCOMPARE(image.pixelColor(100, 6), QColor(QStringLiteral("#555555")));
    QCOMPARE(changed.count(), 0);
}

void TestZoomSlider::emptyRangeKeepsHandleAtLeftEnd()
{
    KivSliderBar bar(nullptr);
    // max - min is 0, so the handle's place cannot come from dividing by the range. It has to stay
    // at the left end, even for a scale outside the range.
    bar.setRange(1.0, 1.0);
    bar.setCurrentScale(3.0);
    QCOMPARE(render(&bar).pixelColor(7, 6), QColor(Qt::white));
}

void TestZoomSlider::formIsBuiltAndForwardsSignals()
{
    // Created with new because WA_DeleteOnClose makes close() delete it; an object on the stack
    // would be destroyed twice.
    auto *slider = new KivImageSliderWidget;
    QCOMPARE(slider->size(), QSize(299, 90));
    QCOMPARE(slider->minimumSize(), slider->maximumSize());
    QCOMPARE(slider->windowFlags(), Qt::FramelessWindowHint | Qt::Tool);
    QVERIFY(slider->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(slider->testAttribute(Qt::WA_TranslucentBackground));
    auto *zoomIn = slider->findChild<QToolButton *>(QStringLiteral("toolButton_zoomin"));
    auto *zoomOut = slider->findChild<QToolButton *>(QStringLiteral("toolButton_zoomout"));
    auto *bar = slider->findChild<KivSliderBar *>(QStringLiteral("widget"));
    // A failed QVERIFY returns from the test, so the pointers can be used below.
    QVERIFY(zoomIn && zoomOut && bar);
    QVERIFY(zoomIn->testAttribute(Qt::WA_AcceptTouchEvents));
    QVERIFY(zoomOut->styleSheet().contains(QStringLiteral(":/images/slider/zoomin_normal.svg")));
    QVERIFY(zoomIn->styleSheet().contains(QStringLiteral(":/images/slider/zoomout_normal.svg")));

    QSignalSpy zoomedIn(slider, &KivImageSliderWidget::signalZoomin);
    QSignalSpy zoomedOut(slider, &KivImageSliderWidget::signalZoomout);
    QSignalSpy changed(slider, &KivImageSliderWidget::signalScaleChanged);
    QSignalSpy finished(slider, &KivImageSliderWidget::signalScaleFinish);
    zoomIn->click();
    QCOMPARE(zoomedIn.count(), 1);
    zoomOut->click();
    QCOMPARE(zoomedOut.count(), 1);

    slider->setRange(0.5, 2.0);
    sendMouse(bar, QEvent::MouseButtonPress, QPoint(0, 6));
    sendMouse(bar, QEvent::MouseButtonRelease, QPoint(0, 6));
    QCOMPARE(changed.count(), 1);
    // A bar left at its default range would report 0.1, so 0.5 shows that the window passed the
    // new range on.
    QCOMPARE(changed.at(0).at(0).toDouble(), 0.5);
    QCOMPARE(finished.count(), 1);

    // The deletion waits for the event loop, so the last check polls. The slider pointer must not
    // be used after that.
    QSignalSpy destroyed(slider, &QObject::destroyed);
    slider->show();
    slider->close();
    QTRY_COMPARE(destroyed.count(), 1);
}

void TestZoomSlider::touchTapMovesPointerOffTheButton()
{
    KivImageSliderWidget slider;
    // This slider lives on the stack, so closing it must not delete it.
    slider.setAttribute(Qt::WA_DeleteOnClose, false);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    auto *zoomIn = slider.findChild<QToolButton *>(QStringLiteral("toolButton_zoomin"));
    QSignalSpy zoomedIn(&slider, &KivImageSliderWidget::signalZoomin);
    const QPoint start(200, 100);

    QCursor::setPos(start);
    sendMouse(zoomIn, QEvent::MouseButtonPress, QPoint(16, 16));
    // Only the release is marked as coming from a touch. It still counts as a click, and the
    // pointer then moves left by one button width.
    sendMouse(zoomIn, QEvent::MouseButtonRelease, QPoint(16, 16), Qt::MouseEventSynthesizedBySystem);
    QCOMPARE(zoomedIn.count(), 1);
    QCOMPARE(QCursor::pos(), start - QPoint(zoomIn->width(), 0));

    QCursor::setPos(start);
    sendMouse(zoomIn, QEvent::MouseButtonPress, QPoint(16, 16));
    sendMouse(zoomIn, QEvent::MouseButtonRelease, QPoint(16, 16));
    QCOMPARE(zoomedIn.count(), 2);
    QCOMPARE(QCursor::pos(), start);

    // A disabled button must leave the pointer alone even for a touch release.
    zoomIn->setEnabled(false);
    sendMouse(zoomIn, QEvent::MouseButtonRelease, QPoint(16, 16), Qt::MouseEventSynthesizedBySystem);
    QCOMPARE(QCursor::pos(), start);
}

void TestZoomSlider::backgroundIsNinePatch()
{
    KivImageSliderWidget slider;
    slider.setAttribute(Qt::WA_DeleteOnClose, false);
    const QImage image = render(&slider);
    // The picture's transparent rim stays in the corners; its dark body stretches over the middle.
    QCOMPARE(image.pixelColor(2, 2).alpha(), 0);
    QVERIFY(image.pixelColor(150, 8).alpha() > 200);
    QCOMPARE(image.pixelColor(150, 8).red(), image.pixelColor(150, 8).green());
}

QTEST_MAIN(TestZoomSlider)
#include "tst_zoomslider.moc"
