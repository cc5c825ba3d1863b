/*
 * Exercises a tool button whose arrow part opens its QMenu together with a separate pop-up widget
 * placed below the button. For every test init builds a fresh window, button, menu and pop-up, and
 * cleanup takes them down, so tests share members but no state. Most presses are sent to the
 * button widget directly, which skips the way Qt routes input to an open menu first; the last test
 * goes through the window and sees different toggling. The arrow's position is asked of the style,
 * so it follows whatever style is active.
 */
#include "MenuTestSupport.h"

#include "basic/CustomMenuPositionToolButton.h"

#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QStyleOptionToolButton>
#include <QtTest>

#include <memory>

namespace {

// Deriving from the button gives access to the protected initStyleOption, so the arrow can be
// located as the button itself would lay it out.
class ArrowButton : public CustomMenuPositionToolButton
{
public:
    using CustomMenuPositionToolButton::CustomMenuPositionToolButton;
    QRect arrowRect()
    {
        QStyleOptionToolButton option;
        // This copies the current popup mode into the option. The style splits off an arrow area
        // only for MenuButtonPopup, so ask for the rectangle while that mode is set.
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, this);
    }
};

} // namespace

class TestCustomMenuPositionToolButton : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void arrowShowsMenuAndPopupBelowButton_data();
    void arrowShowsMenuAndPopupBelowButton();
    void choosingEntryOrHidingMenuHidesPopup();
    void pressOutsideArrowGoesToToolButton();
    void otherButtonsGoToToolButton();
    void otherModesLeaveFlagAlone();
    void instantPopupBehavesLikeToolButton();
    void destroyedPopupIsForgotten();
    void withoutPopupArrowStillShowsMenu();
    void hideBranchRunsForPressesReachingButton();
    void routedPressClosesMenuAndReopens();

private:
    // Owns the button and, through it, the menu. The raw pointers below are therefore valid only
    // between init and cleanup.
    std::unique_ptr<QWidget> m_window;
    ArrowButton *m_button = nullptr;
    QMenu *m_menu = nullptr;
    // A top-level widget with no parent, so it has its own owner and a test can destroy it while
    // the button still exists.
    std::unique_ptr<QWidget> m_popup;
};

void TestCustomMenuPositionToolButton::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(300, 200);
    // Away from where the plainly shown menu appears.
    m_window->move(400, 300);
    m_button = new ArrowButton(m_window.get());
    m_button->setText(QStringLiteral("Share"));
    m_button->setGeometry(40, 30, 90, 32);
    m_button->setPopupMode(QToolButton::MenuButtonPopup);
    m_menu = new QMenu(m_button);
    m_menu->addAction(QStringLiteral("Screen"));
    m_menu->addAction(QStringLiteral("Window"));
    m_button->setMenu(m_menu);
    // A tool window, unlike a Qt::Popup, neither grabs input nor closes on an outside click, so
    // when it disappears in these tests something has hidden it on purpose.
    m_popup = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    m_popup->resize(120, 40);
    m_button->customPopupWidget(m_popup.get());
    m_window->show();
    // Global positions and presses sent through the window system need a window that is really on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(m_button->arrowRect().isValid());
}

void TestCustomMenuPositionToolButton::cleanup()
{
    // Tests may end with the menu open, also when a check fails. It is hidden while the pop-up and
    // the button still exist, so whatever reacts to the hide finds live objects.
    m_menu->hide();
    m_popup.reset();
    m_window.reset();
}

void TestCustomMenuPositionToolButton::arrowShowsMenuAndPopupBelowButton_data()
{
    QTest::addColumn<bool>("customOffsets");
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("default offsets") << false << false;
    QTest::newRow("custom offsets") << true << false;
    QTest::newRow("double click") << false << true;
}

void TestCustomMenuPositionToolButton::arrowShowsMenuAndPopupBelowButton()
{
    QFETCH(bool, customOffsets);
    QFETCH(bool, doubleClick);
    QPoint offset(0, 10);
    if (customOffsets) {
        offset = QPoint(-15, 4);
        // Replaces the default offset of (0, 10). Negative values are allowed and move the pop-up
        // to the left of the button's edge.
        m_button->customOffset(offset.x(), offset.y());
    }
    QSignalSpy pressed(m_button, &QToolButton::pressed);
    const QPoint arrow = m_button->arrowRect().center();
    // A double click on the arrow has to open the pair just as a single press does.
    if (doubleClick)
        QTest::mouseDClick(m_button, Qt::LeftButton, {}, arrow);
    else
        QTest::mousePress(m_button, Qt::LeftButton, {}, arrow);
    QVERIFY(m_menu->isVisible());
    QVERIFY(m_popup->isVisible());
    // The offset counts from the button's bottom left corner. With the button at (40, 30) and 32
    // high, the default puts the pop-up at (40, 72) in window coordinates, and (-15, 4) puts it at
    // (25, 66).
    QCOMPARE(m_popup->pos(), m_button->mapToGlobal(QPoint(0, m_button->height())) + offset);
    // No pressed signal means that the arrow press was handled before the ordinary tool button
    // code could see it.
    QCOMPARE(pressed.count(), 0);
}

void TestCustomMenuPositionToolButton::choosingEntryOrHidingMenuHidesPopup()
{
    QTest::mousePress(m_button, Qt::LeftButton, {}, m_button->arrowRect().center());
    QVERIFY(m_popup->isVisible());
    // Triggering the action directly sends the menu no mouse event, so the pop-up has to react to
    // the trigger itself and not to the menu closing.
    m_menu->actions().at(1)->trigger();
    QVERIFY(!m_popup->isVisible());

    // Shown again by hand, so that the menu's hide is the only thing left that can take it away.
    m_popup->show();
    m_menu->hide();
    QVERIFY(!m_popup->isVisible());
}

void TestCustomMenuPositionToolButton::pressOutsideArrowGoesToToolButton()
{
    QSignalSpy pressed(m_button, &QToolButton::pressed);
    // x = 5 lies in the button's body, well left of the arrow.
    QTest::mousePress(m_button, Qt::LeftButton, {}, QPoint(5, m_button->height() / 2));
    QCOMPARE(pressed.count(), 1);
    QVERIFY(!m_popup->isVisible());
    QVERIFY(!m_menu->isVisible());
    // The matching release keeps the button from being left in its pressed state.
    QTest::mouseRelease(m_button, Qt::LeftButton, {}, QPoint(5, m_button->height() / 2));
}

void TestCustomMenuPositionToolButton::otherButtonsGoToToolButton()
{
    // The position is on the arrow, so only the mouse button differs from a press that would open
    // the pair.
    QTest::mousePress(m_button, Qt::RightButton, {}, m_button->arrowRect().center());
    QVERIFY(!m_popup->isVisible());
    QVERIFY(!m_menu->isVisible());
}

void TestCustomMenuPositionToolButton::otherModesLeaveFlagAlone()
{
    // A menu shown while in another mode must not count as the pair being open.
    m_button->setPopupMode(QToolButton::DelayedPopup);
    m_menu->show();
    m_button->setPopupMode(QToolButton::MenuButtonPopup);
    // The menu is still visible at this point. Had its earlier show been counted, this press would
    // be taken as closing the pair and the pop-up would stay hidden.
    QTest::mousePress(m_button, Qt::LeftButton, {}, m_button->arrowRect().center());
    QVERIFY(m_popup->isVisible());
}

void TestCustomMenuPositionToolButton::instantPopupBehavesLikeToolButton()
{
    m_button->setPopupMode(QToolButton::InstantPopup);
    bool menuOpened = false;
    // In this mode the tool button runs the menu in a blocking loop inside the press, so the check
    // has to run from within that loop.
    MenuTest::duringExec(
        [&] {
            menuOpened = m_menu->isVisible();
            // Hiding the menu ends that loop and lets the press return.
            m_menu->hide();
        },
        [&] { QTest::mousePress(m_button, Qt::LeftButton, {}, QPoint(m_button->width() - 4, 10)); });
    QVERIFY(menuOpened);
    QVERIFY(!m_popup->isVisible());
    // Back in split mode the first arrow press opens the pair.
    m_button->setPopupMode(QToolButton::MenuButtonPopup);
    // The menu was shown and hidden once in the other mode, and that must leave no trace in the
    // flag.
    QTest::mousePress(m_button, Qt::LeftButton, {}, m_button->arrowRect().center());
    QVERIFY(m_popup->isVisible());
}

void TestCustomMenuPositionToolButton::destroyedPopupIsForgotten()
{
    // The button is not told beforehand; it has to notice by itself that the widget is gone.
    m_popup.reset();
    QTest::mousePress(m_button, Qt::LeftButton, {}, m_button->arrowRect().center());
    QVERIFY(m_menu->isVisible());
    // Choosing an entry and hiding the menu are the two events that normally hide the pop-up. Both
    // run here without one, and reaching the end without a crash is the result.
    m_menu->actions().at(0)->trigger();
    m_menu->hide();
}

void TestCustomMenuPositionToolButton::withoutPopupArrowStillShowsMenu()
{
    // Null withdraws the pop-up set in init. The arrow press is still handled by the derived
    // button, hence no pressed signal below.
    m_button->customPopupWidget(nullptr);
    QSignalSpy pressed(m_button, &QToolButton::pressed);
    QTest::mousePress(m_button, Qt::LeftButton, {}, m_button->arrowRect().center());
    QVERIFY(m_menu->isVisible());
    QCOMPARE(pressed.count(), 0);
    m_menu->hide();
}

void TestCustomMenuPositionToolButton::hideBranchRunsForPressesReachingButton()
{
    // Presses delivered to the button itself while its menu stays shown: the
    // show of the menu sets the flag and the press inverts it, so the second
    // press shows again and only the third hides the pop-up.
    const QPoint arrow = m_button->arrowRect().center();
    QTest::mousePress(m_button, Qt::LeftButton, {}, arrow);
    QVERIFY(m_popup->isVisible());
    QTest::mousePress(m_button, Qt::LeftButton, {}, arrow);
    QVERIFY(m_menu->isVisible());
    QVERIFY(m_popup->isVisible());
    QTest::mousePress(m_button, Qt::LeftButton, {}, arrow);
    // The hide branch takes away only the custom pop-up and leaves the menu open.
    QVERIFY(m_menu->isVisible());
    QVERIFY(!m_popup->isVisible());
}

void TestCustomMenuPositionToolButton::routedPressClosesMenuAndReopens()
{
    // Through the window system the second press meets the open pop-up menu
    // first: Qt closes it, the custom pop-up goes with it and the menu's hide
    // clears the flag, so the third press opens the pair again. The pair
    // toggles without the button's hide branch.
    QWindow *window = m_window->windowHandle();
    // Presses on the window need window coordinates, so the arrow's centre is mapped from the
    // button.
    const QPoint arrow = m_button->mapTo(m_window.get(), m_button->arrowRect().center());
    QSignalSpy aboutToHide(m_menu, &QMenu::aboutToHide);
    for (int press = 1; press <= 3; ++press) {
        QTest::mousePress(window, Qt::LeftButton, {}, arrow);
        QTest::mouseRelease(window, Qt::LeftButton, {}, arrow);
        QCoreApplication::processEvents();
        // Presses 1 and 3 open the pair, press 2 closes it.
        const bool open = press != 2;
        QCOMPARE(m_menu->isVisible(), open);
        QCOMPARE(m_popup->isVisible(), open);
    }
    // Only press 2 hid the menu. After press 3 it is still open, and cleanup hides it.
    QCOMPARE(aboutToHide.count(), 1);
}

QTEST_MAIN(TestCustomMenuPositionToolButton)
#include "tst_custommenupositiontoolbutton.moc"
