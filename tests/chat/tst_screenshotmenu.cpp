/*
 * Clicks the radio buttons of ScreenshotMenu, found by object name, and counts the four signals
 * they lead to. The menu remembers the last option clicked: performClick() emits that option's
 * signal again, and checkHideWindow() tells whether it was the one that hides the chat window.
 * Each test builds its own menu, so no choice carries over.
 */
#include "chat/ScreenshotMenu.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// The name must match the object name exactly, since findChild() returns null otherwise.
QRadioButton *option(ScreenshotMenu &menu, const char *name)
{
    return menu.findChild<QRadioButton *>(QString::fromLatin1(name));
}

} // namespace

class TestScreenshotMenu : public QObject
{
    Q_OBJECT

private slots:
    void freshMenu();
    void optionClickEmitsAndPerformClickRepeats_data();
    void optionClickEmitsAndPerformClickRepeats();
    void renamedBlackboardOptionKeepsSignal();
    void hiddenQrOption();
    void leavingHidesSilently();
};

void TestScreenshotMenu::freshMenu()
{
    ScreenshotMenu menu;
    QCOMPARE(menu.size(), QSize(230, 96));
    QCOMPARE(menu.objectName(), QStringLiteral("ScreenshotMenu"));
    QSignalSpy screenshot(&menu, &ScreenshotMenu::signalScreenshot);
    // With no click before it, performClick() falls back to the plain screenshot, so a new menu
    // already has a usable choice.
    menu.performClick();
    QCOMPARE(screenshot.count(), 1);
    QVERIFY(!menu.checkHideWindow());
    // The labels are compared as raw text IDs because the test installs no translation.
    QCOMPARE(option(menu, "radiobtn_screenshot")->text(), QStringLiteral("ID_Screenshot"));
    QCOMPARE(option(menu, "radiobtn_hideScreenshot")->text(), QStringLiteral("ID_screenshotmenu_hideChatWindow"));
}

void TestScreenshotMenu::optionClickEmitsAndPerformClickRepeats_data()
{
    QTest::addColumn<QString>("name");
    // Index into the spies array of the test below, so its order and these numbers must change
    // together.
    QTest::addColumn<int>("signalIndex");
    QTest::addColumn<bool>("hidesWindow");
    QTest::newRow("screenshot") << QStringLiteral("radiobtn_screenshot") << 0 << false;
    QTest::newRow("hide blackboard") << QStringLiteral("radiobtn_hideBBScreenshot") << 1 << false;
    QTest::newRow("hide chat window") << QStringLiteral("radiobtn_hideScreenshot") << 2 << true;
}

void TestScreenshotMenu::optionClickEmitsAndPerformClickRepeats()
{
    QFETCH(QString, name);
    QFETCH(int, signalIndex);
    QFETCH(bool, hidesWindow);
    ScreenshotMenu menu;
    menu.show();
    QSignalSpy screenshot(&menu, &ScreenshotMenu::signalScreenshot);
    QSignalSpy blackboard(&menu, &ScreenshotMenu::signalHideBlackboardScreenshot);
    QSignalSpy window(&menu, &ScreenshotMenu::signalHideWindowScreenshot);
    QSignalSpy upload(&menu, &ScreenshotMenu::signalUploadByQRCode);
    QSignalSpy *spies[] = { &screenshot, &blackboard, &window, &upload };
    QRadioButton *button = menu.findChild<QRadioButton *>(name);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spies[signalIndex]->count(), 1);
    // The button is already checked now. The second click must still emit, so the signal cannot
    // depend on a change of the checked state.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spies[signalIndex]->count(), 2);
    menu.performClick();
    // Two clicks and one repeat make 3, while the other three spies must stay at 0.
    QCOMPARE(spies[signalIndex]->count(), 3);
    for (int i = 0; i < 4; ++i) {
        if (i != signalIndex)
            QCOMPARE(spies[i]->count(), 0);
    }
    QCOMPARE(menu.checkHideWindow(), hidesWindow);
}

void TestScreenshotMenu::renamedBlackboardOptionKeepsSignal()
{
    ScreenshotMenu menu;
    menu.show();
    // Changes only the label: the button keeps its object name, and the click below must still
    // reach the same signal.
    menu.changeHideSbbText(QStringLiteral("Screenshot without the board"));
    QCOMPARE(option(menu, "radiobtn_hideBBScreenshot")->text(), QStringLiteral("Screenshot without the board"));
    QCOMPARE(option(menu, "radiobtn_screenshot")->text(), QStringLiteral("ID_Screenshot"));
    QSignalSpy blackboard(&menu, &ScreenshotMenu::signalHideBlackboardScreenshot);
    QTest::mouseClick(option(menu, "radiobtn_hideBBScreenshot"), Qt::LeftButton);
    QCOMPARE(blackboard.count(), 1);
}

void TestScreenshotMenu::hiddenQrOption()
{
    ScreenshotMenu menu;
    menu.show();
    QRadioButton *qr = option(menu, "radiobtn_QRCode");
    // Meaningful only because the menu is shown first, as a child of a hidden parent is never
    // visible.
    QVERIFY(!qr->isVisible());
    QCOMPARE(qr->text(), QStringLiteral("ID_screenshotmenu_UploadByQRC"));
    // Shown by hand so that it can be clicked. The option works like the others, including the
    // repeat through performClick().
    qr->show();
    QSignalSpy upload(&menu, &ScreenshotMenu::signalUploadByQRCode);
    QTest::mouseClick(qr, Qt::LeftButton);
    QCOMPARE(upload.count(), 1);
    menu.performClick();
    QCOMPARE(upload.count(), 2);
}

void TestScreenshotMenu::leavingHidesSilently()
{
    ScreenshotMenu menu;
    menu.show();
    QSignalSpy screenshot(&menu, &ScreenshotMenu::signalScreenshot);
    QEvent leave(QEvent::Leave);
    // sendEvent() delivers the event before it returns, so the result can be checked at once, with
    // no real pointer movement or event loop.
    QCoreApplication::sendEvent(&menu, &leave);
    QVERIFY(!menu.isVisible());
    // Leaving only closes the menu and must not count as choosing the default option.
    QCOMPARE(screenshot.count(), 0);
}

QTEST_MAIN(TestScreenshotMenu)
#include "tst_screenshotmenu.moc"
