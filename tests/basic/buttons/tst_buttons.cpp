/*
 * Sends events to several kinds of button and reads back style sheets, labels, icons and signals.
 * The hover tests place the real cursor and send the leave event by hand; the button then waits a
 * short grace and judges by the cursor's position whether hovering has ended. That makes the
 * cursor's place at the end of the grace decisive, not its place when the event is sent. The
 * device type in KivTouch is shared by all tests, so it is set back to mouse after each one. The
 * last tests tie a button to a QAction and check what it copies, passes on and lets go.
 */
#include "basic/buttons/ActionPushButton.h"
#include "basic/buttons/KivHoverButton.h"
#include "basic/buttons/KivIconButton.h"
#include "basic/buttons/KivPopupButton.h"
#include "basic/buttons/KivPushButton.h"

#include "KivTestUtils.h"
#include "KivTouch.h"
#include "MessageCapture.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

QString expectedSheet(
    const QString &c1, const QString &p1, const QString &c2, const QString &p2, const QString &c3, const QString &p3)
{
    // The pressed and checked rules both use the fifth and sixth value. All six go in with one arg
    // call, so a percent sign in a path is not taken for a placeholder.
    return QStringLiteral("QPushButton {border: none; background-color: %1; image: url(\"%2\"); }"
                          "QPushButton:hover {border: none; background-color: %3; image: url(\"%4\"); }"
                          "QPushButton:pressed {border: none; background-color: %5; image: url(\"%6\"); }"
                          "QPushButton:checked {border: none; background-color: %5; image: url(\"%6\"); }")
        .arg(c1, p1, c2, p2, c3, p3);
}

// Alpha comes first in this notation, so this is fully transparent, the background expected as
// long as no colours are set.
const QString kClear = QStringLiteral("#00000000");

// Delivered straight to the widget; the cursor stays where it is, so a test can place it
// independently.
void sendEnter(QWidget *widget)
{
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), widget->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(widget, &enter);
}

void sendLeave(QWidget *widget)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
}

// A button with a pop-up window sitting straight above it.
struct HoverScene {
    HoverScene()
    {
        host.resize(300, 300);
        host.move(100, 100);
        button = new KivHoverButton(&host);
        button->setGeometry(100, 150, 60, 30);
        // Without a frame the pop-up's visible area and its window geometry agree, which the
        // cursor positions in the tests rely on.
        popup.setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
        popup.resize(120, 60);
        button->registerPopupWidget(&popup);
    }
    bool show()
    {
        host.show();
        if (!QTest::qWaitForWindowExposed(&host))
            return false;
        // The point is 60 + 10 = 70 px above the button. For a pop-up placed by its top left
        // corner that leaves a gap of 10 px between the two.
        const QPoint aboveButton = button->mapToGlobal(QPoint(0, 0)) - QPoint(0, popup.height() + 10);
        button->showPopupWidget(aboveButton);
        return QTest::qWaitForWindowExposed(&popup);
    }
    // Members are destroyed in reverse order: the pop-up goes first, then the host together with
    // the button it owns. The button therefore outlives its registered pop-up.
    QWidget host;
    QWidget popup;
    KivHoverButton *button = nullptr;
};

} // namespace

class TestButtons : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void pushButtonSheet_data();
    void pushButtonSheet();
    void pushButtonEmptyNormalKeepsSheet();
    void pushButtonRightRelease();
    void hoverEnterAnnounces();
    void hoverDisabledSaysNothing();
    void hoverWithoutPopupNeverLeaves();
    void hoverPointerInPopupKeepsHovering();
    void hoverGapAboveButtonKeepsHovering();
    void hoverPointerAwayLeavesOnce();
    void hoverSubtractShadowShrinksPopup();
    void hoverPopupDeactivationLeaves();
    void hoverTouchTapAnnounces();
    void hoverHideAndUnregister();
    void iconButtonLabels();
    void popupButtonDropsHoverAndDoubleClicks();
    void actionMirrorsAndTriggers();
    void actionFlagsStopFollowing();
    void actionReplacedAndDeleted();
};

void TestButtons::cleanup()
{
    KivTouch::instance()->setDeviceType(KivTouch::MouseDevice);
}

void TestButtons::pushButtonSheet_data()
{
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("hover");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("sheet");
    const QString n = QStringLiteral(":/img/n.svg");
    const QString h = QStringLiteral(":/img/h.svg");
    const QString p = QStringLiteral(":/img/p.svg");
    QTest::newRow("all three") << n << h << p << expectedSheet(kClear, n, kClear, h, kClear, p);
    // An empty name falls back one step, hover to normal and pressed to hover. With just n all
    // states show n; with n and h, as in the last row, pressed shows h.
    QTest::newRow("normal only") << n << QString() << QString() << expectedSheet(kClear, n, kClear, n, kClear, n);
    QTest::newRow("no hover") << n << QString() << p << expectedSheet(kClear, n, kClear, n, kClear, p);
    QTest::newRow("no pressed") << n << h << QString() << expectedSheet(kClear, n, kClear, h, kClear, h);
}

void TestButtons::pushButtonSheet()
{
    QFETCH(QString, normal);
    QFETCH(QString, hover);
    QFETCH(QString, pressed);
    QFETCH(QString, sheet);
    KivPushButton button;
    button.loadPixmap(normal, hover, pressed);
    QCOMPARE(button.styleSheet(), sheet);
    // New colours leave the current sheet alone; they take effect with the next loadPixmap().
    button.setBackgroundColor(QColor(1, 2, 3), QColor(4, 5, 6, 128), QColor(7, 8, 9));
    QCOMPARE(button.styleSheet(), sheet);
    button.loadPixmap(normal, hover, pressed);
    QVERIFY(button.styleSheet().startsWith(
        QStringLiteral("QPushButton {border: none; background-color: #ff010203; image: url(\"%1\"); }").arg(normal)));
    // The alpha of 128 is hex 80 and is written first, so QColor(4, 5, 6, 128) becomes #80040506.
    QVERIFY(
        button.styleSheet().contains(QStringLiteral("QPushButton:hover {border: none; background-color: #80040506;")));
    QVERIFY(button.styleSheet().contains(
        QStringLiteral("QPushButton:checked {border: none; background-color: #ff070809;")));
}

void TestButtons::pushButtonEmptyNormalKeepsSheet()
{
    MessageCapture capture;
    KivPushButton button;
    button.setStyleSheet(QStringLiteral("color:red;"));
    // Without a normal picture the whole call is dropped: the hover picture is ignored too and the
    // sheet set before stays.
    button.loadPixmap(QString(), QStringLiteral(":/img/h.svg"), QString());
    QCOMPARE(button.styleSheet(), QStringLiteral("color:red;"));
    QVERIFY(capture.contains(QtDebugMsg, QStringLiteral("normalPic is empty!")));
}

void TestButtons::pushButtonRightRelease()
{
    KivPushButton button;
    button.resize(40, 20);
    QSignalSpy right(&button, &KivPushButton::mouseRightPress);
    QSignalSpy clicked(&button, &QPushButton::clicked);
    // Press and release with the right button give the separate signal and no clicked. The left
    // click below does the reverse.
    QTest::mouseClick(&button, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(right.count(), 1);
    QCOMPARE(clicked.count(), 0);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(right.count(), 1);
    QCOMPARE(clicked.count(), 1);
}

void TestButtons::hoverEnterAnnounces()
{
    KivHoverButton button;
    QSignalSpy hover(&button, &KivHoverButton::hover);
    sendEnter(&button);
    QCOMPARE(hover.count(), 1);
    QCOMPARE(hover.at(0).at(0).toBool(), true);
}

void TestButtons::hoverDisabledSaysNothing()
{
    HoverScene scene;
    QVERIFY(scene.show());
    scene.button->setEnabled(false);
    QSignalSpy hover(scene.button, &KivHoverButton::hover);
    sendEnter(scene.button);
    // The corner of the screen is away from both button and pop-up, so on an enabled button this
    // leave would end the hovering.
    QCursor::setPos(QPoint(0, 0));
    sendLeave(scene.button);
    sendLeave(&scene.popup);
    // Twice the 100 ms grace, so a late signal would have arrived by now.
    QTest::qWait(200);
    QCOMPARE(hover.count(), 0);
}

void TestButtons::hoverWithoutPopupNeverLeaves()
{
    QWidget host;
    auto *button = new KivHoverButton(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy hover(button, &KivHoverButton::hover);
    sendEnter(button);
    QCursor::setPos(QPoint(0, 0));
    sendLeave(button);
    QTest::qWait(200);
    // The one signal is the enter. With no pop-up registered, the leave is not announced.
    QCOMPARE(hover.count(), 1);
    QCOMPARE(hover.at(0).at(0).toBool(), true);
}

void TestButtons::hoverPointerInPopupKeepsHovering()
{
    HoverScene scene;
    QVERIFY(scene.show());
    QSignalSpy hover(scene.button, &KivHoverButton::hover);
    // Sent before the cursor moves, on purpose for this case: the pointer has the length of the
    // grace to reach the pop-up, here its centre at (60, 30).
    sendLeave(scene.button);
    QCursor::setPos(scene.popup.mapToGlobal(QPoint(60, 30)));
    QTest::qWait(200);
    QCOMPARE(hover.count(), 0);
}

void TestButtons::hoverGapAboveButtonKeepsHovering()
{
    HoverScene scene;
    QVERIFY(scene.show());
    QSignalSpy hover(scene.button, &KivHoverButton::hover);
    // 10 px above the button lies inside the default 20 px extension.
    QCursor::setPos(scene.button->mapToGlobal(QPoint(30, -10)));
    sendLeave(scene.button);
    QTest::qWait(200);
    QCOMPARE(hover.count(), 0);
    // With the extension gone the same cursor position lies in the gap, outside both widgets, so
    // the next leave counts.
    scene.button->setOffsetMargins(QMargins());
    sendLeave(scene.button);
    QTRY_COMPARE(hover.count(), 1);
}

void TestButtons::hoverPointerAwayLeavesOnce()
{
    HoverScene scene;
    QVERIFY(scene.show());
    QSignalSpy hover(scene.button, &KivHoverButton::hover);
    QElapsedTimer left;
    qint64 leftAfterMs = -1;
    // Reads the clock when the signal arrives, so the polling interval of the retry below does not
    // add to the measured time.
    connect(scene.button, &KivHoverButton::hover, this, [&] { leftAfterMs = left.elapsed(); });
    // The button is 60 wide and the pop-up 120, both starting at the button's left edge, so x =
    // 200 is outside either one.
    QCursor::setPos(scene.button->mapToGlobal(QPoint(200, 15)));
    // The grace timer starts inside the leave event: timed from before it.
    left.start();
    sendLeave(scene.button);
    QTRY_COMPARE_WITH_TIMEOUT(hover.count(), 1, KivTest::kWaitMs);
    // After the grace of 100 ms (coarse timers may fire 5 % early), later only on a loaded machine.
    QVERIFY2(leftAfterMs >= 95, qPrintable(QString::number(leftAfterMs)));
    QCOMPARE(hover.at(0).at(0).toBool(), false);
    // Waits past another grace to show that a leave is announced once and not repeated.
    QTest::qWait(200);
    QCOMPARE(hover.count(), 1);
}

void TestButtons::hoverSubtractShadowShrinksPopup()
{
    HoverScene scene;
    auto *layout = new QVBoxLayout(&scene.popup);
    // These layout margins play the part of the shadow around the pop-up's content.
    layout->setContentsMargins(10, 10, 10, 10);
    QVERIFY(scene.show());
    QSignalSpy hover(scene.button, &KivHoverButton::hover);
    // Inside the pop-up but within its 10 px margin. It is also 65 px above the button, beyond the
    // 20 px extension, so the pop-up alone decides.
    QCursor::setPos(scene.popup.mapToGlobal(QPoint(5, 5)));
    sendLeave(&scene.popup);
    QTest::qWait(200);
    QCOMPARE(hover.count(), 0);
    // Now the margins no longer count as part of the pop-up: 120 x 60 shrinks to 100 x 40, which
    // puts (5, 5) outside.
    scene.button->setIsSubtractShadow(true);
    sendLeave(&scene.popup);
    QTRY_COMPARE(hover.count(), 1);
    QCOMPARE(hover.at(0).at(0).toBool(), false);
}

void TestButtons::hoverPopupDeactivationLeaves()
{
    HoverScene scene;
    QVERIFY(scene.show());
    QSignalSpy hover(scene.button, &KivHoverButton::hover);
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&scene.popup, &deactivate);
    // Counted without waiting: losing activation ends the hovering at once, with no grace.
    QCOMPARE(hover.count(), 1);
    QCOMPARE(hover.at(0).at(0).toBool(), false);
    // Stops the button from watching the pop-up but does not make it forget the pointer, as the
    // last check shows.
    scene.button->unRegisterPopupWidget();
    QApplication::sendEvent(&scene.popup, &deactivate);
    QCOMPARE(hover.count(), 1);
    QCOMPARE(scene.button->popupWidget(), &scene.popup);
}

void TestButtons::hoverTouchTapAnnounces()
{
    KivHoverButton button;
    button.resize(40, 20);
    KivTouch::instance()->setDeviceType(KivTouch::TouchDevice);
    QSignalSpy hover(&button, &KivHoverButton::hover);
    QSignalSpy pressed(&button, &QToolButton::pressed);
    // A touch device gets no announcement on enter; that comes with the release.
    sendEnter(&button);
    QCOMPARE(hover.count(), 0);
    // Sent without a press before it. The release announces the hover, emits pressed and leaves
    // the button down.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(hover.count(), 1);
    QCOMPARE(hover.at(0).at(0).toBool(), true);
    QCOMPARE(pressed.count(), 1);
    QVERIFY(button.isDown());
}

void TestButtons::hoverHideAndUnregister()
{
    KivHoverButton button;
    auto *popup = new QWidget;
    // Becomes null when the pop-up is deleted, which lets the end of the test see the deletion
    // without touching a dead pointer.
    QPointer<QWidget> guard(popup);
    button.registerPopupWidget(popup);
    button.showPopupWidget(QPoint(10, 10));
    QVERIFY(popup->isVisible());
    // With false the pop-up is hidden and kept for another show. With true, below, the button
    // drops its pointer and the pop-up is deleted, possibly later in the event loop, hence the
    // retry.
    button.hidePopupWidget(false);
    QVERIFY(!popup->isVisible());
    QCOMPARE(button.popupWidget(), popup);
    button.hidePopupWidget(true);
    QVERIFY(!button.popupWidget());
    QTRY_VERIFY(guard.isNull());
}

void TestButtons::iconButtonLabels()
{
    KivIconButton button;
    button.setText(QStringLiteral("Share"));
    // The text goes to a label of the button's own and not to the base class, so text() stays
    // empty.
    QCOMPARE(button.text(), QString());
    const QList<QLabel *> labels = button.findChildren<QLabel *>();
    QCOMPARE(labels.size(), 2);
    // Relies on the icon label being created before the text label, as children are found in that
    // order.
    QLabel *iconLabel = labels.at(0);
    QLabel *textLabel = labels.at(1);
    QCOMPARE(iconLabel->size(), QSize(16, 16));
    QCOMPARE(textLabel->text(), QStringLiteral("Share"));
    QCOMPARE(textLabel->height(), 16);

    QPixmap normal(16, 16);
    normal.fill(Qt::red);
    QPixmap disabled(16, 16);
    disabled.fill(Qt::blue);
    QIcon icon;
    icon.addPixmap(normal, QIcon::Normal);
    icon.addPixmap(disabled, QIcon::Disabled);
    button.setIcon(icon);
    // Samples the middle of the 16 x 16 picture, so the colour tells which mode's pixmap the label
    // holds.
    auto shownColour = [&] { return iconLabel->pixmap(Qt::ReturnByValue).toImage().pixelColor(8, 8); };
    QCOMPARE(shownColour(), QColor(Qt::red));
    // The label holds a finished pixmap, so the button has to pick the one for the new state each
    // time its enabled state changes.
    button.setEnabled(false);
    QCOMPARE(shownColour(), QColor(Qt::blue));
    button.setEnabled(true);
    QCOMPARE(shownColour(), QColor(Qt::red));
}

void TestButtons::popupButtonDropsHoverAndDoubleClicks()
{
    KivPopupButton button;
    button.resize(60, 24);
    // Set by hand to imitate a pointer over the button. The click has to clear it, or the button
    // would keep its hover look.
    button.setAttribute(Qt::WA_UnderMouse, true);
    QSignalSpy clicked(&button, &QPushButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!button.testAttribute(Qt::WA_UnderMouse));
    QCOMPARE(clicked.count(), 1);
    QSignalSpy doubled(&button, &KivPopupButton::doubleClicked);
    QTest::mouseDClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(doubled.count(), 1);
}

void TestButtons::actionMirrorsAndTriggers()
{
    QAction action(QStringLiteral("Record"));
    action.setStatusTip(QStringLiteral("status"));
    action.setToolTip(QStringLiteral("tip"));
    action.setCheckable(true);
    action.setChecked(true);
    ActionPushButton button;
    button.setAction(&action);
    // Setting the same action twice must not connect it twice; a double connection would make the
    // last check count 2.
    button.setAction(&action);
    QCOMPARE(button.text(), QStringLiteral("Record"));
    QCOMPARE(button.statusTip(), QStringLiteral("status"));
    QCOMPARE(button.toolTip(), QStringLiteral("tip"));
    QVERIFY(button.isCheckable());
    QVERIFY(button.isChecked());
    action.setText(QStringLiteral("Stop"));
    QCOMPARE(button.text(), QStringLiteral("Stop"));
    action.setEnabled(false);
    QVERIFY(!button.isEnabled());
    // Enabled again for the click below, as the button follows the action and a disabled button
    // does not react.
    action.setEnabled(true);

    action.setCheckable(false);
    QSignalSpy triggered(&action, &QAction::triggered);
    button.resize(60, 24);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(triggered.count(), 1);
}

void TestButtons::actionFlagsStopFollowing()
{
    QAction action(QStringLiteral("Mute"));
    ActionPushButton button;
    button.setAction(&action);
    button.setUpdateFlag(ActionPushButton::UpdateEnabled, false);
    QVERIFY(!(button.updateFlags() & ActionPushButton::UpdateEnabled));
    action.setEnabled(false);
    QVERIFY(button.isEnabled());
    // Replaces the whole set of flags, unlike setUpdateFlag(), which changes one. From here the
    // tool tip follows the action and the text does not.
    button.setUpdateFlags(ActionPushButton::UpdateToolTip);
    action.setText(QStringLiteral("Unmute"));
    action.setToolTip(QStringLiteral("Turn sound on"));
    QCOMPARE(button.text(), QStringLiteral("Mute"));
    QCOMPARE(button.toolTip(), QStringLiteral("Turn sound on"));
}

void TestButtons::actionReplacedAndDeleted()
{
    QAction first(QStringLiteral("First"));
    QAction second(QStringLiteral("Second"));
    ActionPushButton button;
    button.resize(60, 24);
    button.setAction(&first);
    // A second action takes the place of the first and must cut its ties in both directions:
    // clicks no longer trigger the first, and its changes no longer reach the button.
    button.setAction(&second);
    QSignalSpy firstTriggered(&first, &QAction::triggered);
    QSignalSpy secondTriggered(&second, &QAction::triggered);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(firstTriggered.count(), 0);
    QCOMPARE(secondTriggered.count(), 1);
    first.setText(QStringLiteral("changed"));
    QCOMPARE(button.text(), QStringLiteral("Second"));

    // Null detaches the button, so the click below triggers nothing and the count stays at 1.
    button.setAction(nullptr);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(secondTriggered.count(), 1);

    auto *shortLived = new QAction(QStringLiteral("Gone"));
    button.setAction(shortLived);
    // The button does not own the action, so it has to notice the deletion and report null
    // afterwards.
    delete shortLived;
    QVERIFY(!button.action());
    // With no action this call has nothing to copy and must simply return.
    button.updateButtonStatusFromAction();
    button.setAction(&first);
    // The first action was renamed while it was detached, so attaching it again has to read its
    // current text.
    QCOMPARE(button.text(), QStringLiteral("changed"));
}

QTEST_MAIN(TestButtons)
#include "tst_buttons.moc"
