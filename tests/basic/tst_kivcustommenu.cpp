/*
 * Checks a pop-up menu made of action rows: its size, painting, hover, clicks and separators, and
 * how long the menu, its actions and its frame live. Tests of the blocking exec use
 * MenuTest::duringExec, where the first lambda acts on the open menu while the second waits in
 * exec, and results leave through captured locals. Painting and hover tests mostly use a menu on
 * the stack that is never shown but sized with adjustSize and read through grab. Row rectangles
 * come from the menu's own report, which a paint fills. By default rows are 38 high inside a
 * 4-pixel inset; usersMenu sets 36.
 */
#include "MenuTestSupport.h"

#include "basic/KivCustomMenu.h"

#include <MessageCapture.h>

#include <QAction>
#include <QFontMetrics>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using MenuTest::Receiver;
const QString kSvg = MenuTest::kIconSvg;

// Rows of the menu in its own coordinates, from the geometry report of a paint.
QList<QRect> rowRects(KivCustomMenu *menu)
{
    // The paint refreshes the report; without it the rectangles would be absent or out of date.
    menu->grab();
    QList<QRect> rows;
    const auto infos = menu->getMenuItemUIInfo();
    // Separators have no entry in the report, so indexes count real rows only: with Copy, a
    // separator and Paste, Paste is at index 1. Disabled rows are reported like the others. Both
    // corners are mapped from screen to menu coordinates, which keeps the size.
    for (const auto &info : infos)
        rows.append(QRect(menu->mapFromGlobal(info.rect.topLeft()), menu->mapFromGlobal(info.rect.bottomRight())));
    return rows;
}

// Builds an empty menu on the heap with a minimum width of 80 and rows of 36 instead of the
// defaults. The caller either runs exec, after which the menu is deleted by itself, or has to
// delete it.
KivCustomMenu *usersMenu()
{
    auto *menu = new KivCustomMenu;
    menu->setItemMinimumWidth(80);
    menu->setMenuItemHeight(36);
    return menu;
}

void flushDeletes()
{
    // Deferred deletions normally wait for an event loop, and none runs between the statements of
    // a test, so they are carried out here explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestKivCustomMenu : public QObject
{
    Q_OBJECT

private slots:
    void geometry_data();
    void geometry();
    void execFrameIsFortyLarger();
    void execDoesNotKeepMenuOnScreen();
    void clickOnEnabledRowTriggersOnceAndCloses();
    void clickOnSeparatorOrDisabledRowKeepsOpen();
    void escapeOrOutsideClickCloses_data();
    void escapeOrOutsideClickCloses();
    void removingLastActionClosesMenu();
    void deletedActionDropsItsRow();
    void deletingOpenMenuEndsExec();
    void ownedActionsHandedInSurviveMenuDeletion();
    void deleteRowRedOnlyWhileEnabled();
    void hoverFillsEnabledRowOnly();
    void separatorIsNeverHoveredOrHit();
    void checkedIconAndRowIcon();
    void itemInfoReportsRowsInGlobalCoordinates();
    void insertSeparator();
    void enterAndLeaveSignals();
    void carpaceEmbedsWithoutLoop();
};

void TestKivCustomMenu::geometry_data()
{
    QTest::addColumn<QStringList>("texts"); // "-" is a separator
    QTest::addColumn<bool>("icons");
    QTest::addColumn<bool>("checkedIcon");
    QTest::addColumn<int>("minimumWidth"); // -1 keeps the default
    QTest::addColumn<int>("fixedWidth");
    QTest::addColumn<int>("itemHeight"); // -1 keeps the default
    QTest::addColumn<int>("extra"); // added to the widest text
    QTest::addColumn<int>("height");

    const QStringList four { "Cut", "Copy", "Paste", "Delete" };
    const QString longText = QStringLiteral("A rather long entry that exceeds eighty pixels");
    // The height is 4 above, 4 below and 36 per row: 8 + 144 = 152. The 32 added to the text is
    // the 4-pixel inset plus a 12-pixel margin on either side.
    QTest::newRow("users' four rows") << four << false << false << 80 << 0 << 36 << 32 << 8 + 4 * 36;
    QTest::newRow("long row beyond minimum")
        << QStringList { longText, "x" } << false << false << 80 << 0 << 36 << 32 << 8 + 2 * 36;
    // The check mark is 24 wide and a gap of 8 goes with it, so the extra width grows from 32 to
    // 64 even though the row is not checked.
    QTest::newRow("checked icon adds 32") << QStringList { longText } << false << true << 80 << 0 << 36 << 64 << 8 + 36;
    // A row icon is 20 wide and also takes a gap of 8, which gives 32 + 28 = 60.
    QTest::newRow("row icon adds its width and 8")
        << QStringList { longText } << true << false << 80 << 0 << 36 << 32 + 20 + 8 << 8 + 36;
    // A separator adds one pixel to the height and nothing to the width: 8 + 36 + 1 + 36 = 81.
    QTest::newRow("separator is one pixel")
        << QStringList { longText, "-", "b" } << false << false << 80 << 0 << 36 << 32 << 8 + 36 + 1 + 36;
    // The fixed width of 50 beats both the long text and the minimum of 80.
    QTest::newRow("fixed width wins") << QStringList { longText } << false << false << 80 << 50 << 36 << 32 << 8 + 36;
    // Neither setter is called here, so rows are 38 high and the height is 8 + 76 = 84.
    QTest::newRow("defaults") << QStringList { "a", "b" } << false << false << -1 << 0 << -1 << 32 << 8 + 2 * 38;
    // Without rows only the inset is left of the height, while the default minimum still holds:
    // 168 x 8.
    QTest::newRow("empty, default minimum") << QStringList() << false << false << -1 << 0 << -1 << 32 << 8;
    QTest::newRow("empty, fixed width") << QStringList() << false << false << -1 << 100 << -1 << 32 << 8;
}

void TestKivCustomMenu::geometry()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, icons);
    QFETCH(bool, checkedIcon);
    QFETCH(int, minimumWidth);
    QFETCH(int, fixedWidth);
    QFETCH(int, itemHeight);
    QFETCH(int, extra);
    QFETCH(int, height);

    KivCustomMenu menu;
    // Calling the setter only for real values keeps -1 out of the menu and leaves its built-in
    // default in force.
    if (minimumWidth >= 0)
        menu.setItemMinimumWidth(minimumWidth);
    if (fixedWidth)
        menu.setMenuFixedWidth(fixedWidth);
    if (itemHeight >= 0)
        menu.setMenuItemHeight(itemHeight);
    if (checkedIcon)
        menu.setCheckedIcon(kSvg);
    const QFontMetrics fm(menu.font());
    QCOMPARE(menu.font().pixelSize(), 14);
    int widest = 0;
    for (const QString &text : texts) {
        if (text == QLatin1String("-")) {
            menu.addSeparator();
            // Separators have no text, so they take no part in the widest-text search.
            continue;
        }
        // Receiver and slot may both be null: the row is added without a connection, and an empty
        // path means no icon.
        menu.addAction(text, nullptr, nullptr, icons ? kSvg : QString());
        widest = qMax(widest, fm.horizontalAdvance(text));
    }
    // 168 is the menu's default minimum width.
    const int least = minimumWidth >= 0 ? minimumWidth : 168;
    // A fixed width replaces the whole calculation; otherwise the larger of content and minimum
    // wins.
    const int width = fixedWidth ? fixedWidth : qMax(extra + widest, least);
    QCOMPARE(menu.sizeHint(), QSize(width, height));
    QCOMPARE(menu.getMenuSize(), QSize(width, height));
    QCOMPARE(menu.isEmpty(), texts.isEmpty());
}

void TestKivCustomMenu::execFrameIsFortyLarger()
{
    QPointer<KivCustomMenu> menu = usersMenu();
    for (const char *text : { "Cut", "Copy", "Paste", "Delete" })
        menu->addAction(QString::fromLatin1(text));
    // Taken before exec, while the menu has not yet been placed in a frame.
    const QSize menuSize = menu->sizeHint();
    const QPoint at(100, 120);
    QSize frame;
    QPoint framePos;
    bool exitedLoop = false;
    MenuTest::duringExec(
        [&] {
            QWidget *holder = QApplication::activePopupWidget();
            QVERIFY(holder);
            frame = holder->size();
            framePos = holder->pos();
            QCOMPARE(menu->parentWidget(), holder);
            // The menu sits 20 pixels inside the frame on every side, which is where the 40 extra
            // pixels in both directions come from.
            QCOMPARE(menu->geometry(), QRect(QPoint(20, 20), menuSize));
            // The frame is the pop-up window, so it is what receives the key.
            QTest::keyClick(holder, Qt::Key_Escape);
        },
        [&] {
            menu->exec(at);
            exitedLoop = true;
        });
    QVERIFY(exitedLoop);
    QCOMPARE(frame, menuSize + QSize(40, 40));
    QCOMPARE(framePos, at);
    // The menu goes with its frame: a caller must not own it after exec.
    QVERIFY(menu);
    // The menu is still alive when exec returns and goes only now, because its deletion is
    // deferred and not carried out inside exec.
    flushDeletes();
    QVERIFY(!menu);
}

void TestKivCustomMenu::execDoesNotKeepMenuOnScreen()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Ten pixels short of the bottom right corner, so most of the frame hangs over the edge. A
    // QMenu would move itself back into view; this menu has to stay exactly where it was asked to
    // open.
    const QPoint at = screen.bottomRight() - QPoint(10, 10);
    QPointer<KivCustomMenu> menu = usersMenu();
    menu->addAction(QStringLiteral("Copy"));
    QPoint framePos;
    MenuTest::duringExec(
        [&] {
            framePos = QApplication::activePopupWidget()->pos();
            QApplication::activePopupWidget()->close();
        },
        [&] { menu->exec(at); });
    QCOMPARE(framePos, at);
    // Closing the frame directly, without choosing a row, releases the menu as well.
    flushDeletes();
    QVERIFY(!menu);
}

void TestKivCustomMenu::clickOnEnabledRowTriggersOnceAndCloses()
{
    QPointer<KivCustomMenu> menu = usersMenu();
    Receiver receiver;
    QAction *copy = menu->addAction(QStringLiteral("Copy"), &receiver, SLOT(onTriggered(bool)));
    QAction *paste = menu->addAction(QStringLiteral("Paste"));
    QSignalSpy copySpy(copy, &QAction::triggered);
    QSignalSpy pasteSpy(paste, &QAction::triggered);
    // Starts at -1, so a click that never happened cannot pass for one with no direct call.
    int queuedDuringClick = -1;
    MenuTest::duringExec(
        [&] {
            const QList<QRect> rows = rowRects(menu);
            QCOMPARE(rows.size(), 2);
            // The click is delivered to the menu, in the coordinates that rowRects returns.
            QTest::mouseClick(menu, Qt::LeftButton, {}, rows.at(0).center());
            queuedDuringClick = receiver.calls.size();
        },
        [&] { menu->exec(QPoint(50, 50)); });
    QCOMPARE(copySpy.count(), 1);
    // The action is checkable and starts unchecked, so triggering reports true. It is unchecked
    // again afterwards, so the check state stays in the hands of the menu's user.
    QCOMPARE(copySpy.at(0).at(0).toBool(), true);
    QCOMPARE(pasteSpy.count(), 0);
    QVERIFY(copy->isCheckable());
    QVERIFY(!copy->isChecked());
    // The receiver's slot runs from the event loop, not inside the click.
    QCOMPARE(queuedDuringClick, 0);
    // Waits while processing events, so the queued call can arrive; one entry in the list also
    // shows that it came once.
    QTRY_COMPARE(receiver.calls, QList<bool> { true });
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    flushDeletes();
    QVERIFY(!menu);
}

void TestKivCustomMenu::clickOnSeparatorOrDisabledRowKeepsOpen()
{
    QPointer<KivCustomMenu> menu = usersMenu();
    QAction *enabled = menu->addAction(QStringLiteral("Copy"));
    QAction *separator = menu->addSeparator();
    QAction *disabled = menu->addAction(QStringLiteral("Paste"));
    disabled->setEnabled(false);
    QSignalSpy enabledSpy(enabled, &QAction::triggered);
    QSignalSpy separatorSpy(separator, &QAction::triggered);
    QSignalSpy disabledSpy(disabled, &QAction::triggered);
    bool stayedOpen = false;
    MenuTest::duringExec(
        [&] {
            const QList<QRect> rows = rowRects(menu);
            // Two and not three: the separator is left out of the report while the disabled row
            // stays in.
            QCOMPARE(rows.size(), 2);
            // The bottom of a QRect is its last line, so one more is the separator. With rows of
            // 36 the first covers y 4 to 39 and the separator is at 40.
            const int separatorY = rows.at(0).bottom() + 1;
            QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(rows.at(0).center().x(), separatorY));
            QTest::mouseClick(menu, Qt::LeftButton, {}, rows.at(1).center());
            QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(1, 1)); // the inset, outside every row
            // Evaluated before the explicit close; the menu must be visible and its own frame must
            // still be the active pop-up.
            stayedOpen = menu->isVisible() && QApplication::activePopupWidget() == menu->parentWidget();
            // None of the three clicks closes the menu, so the test has to do it to let exec
            // return.
            QApplication::activePopupWidget()->close();
        },
        [&] { menu->exec(QPoint(50, 50)); });
    QVERIFY(stayedOpen);
    QCOMPARE(enabledSpy.count(), 0);
    QCOMPARE(separatorSpy.count(), 0);
    QCOMPARE(disabledSpy.count(), 0);
}

void TestKivCustomMenu::escapeOrOutsideClickCloses_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("escape") << true;
    QTest::newRow("outside click") << false;
}

void TestKivCustomMenu::escapeOrOutsideClickCloses()
{
    QFETCH(bool, escape);
    QPointer<KivCustomMenu> menu = usersMenu();
    QAction *copy = menu->addAction(QStringLiteral("Copy"));
    QSignalSpy spy(copy, &QAction::triggered);
    bool exitedLoop = false;
    MenuTest::duringExec(
        [&] {
            QWidget *holder = QApplication::activePopupWidget();
            if (escape)
                QTest::keyClick(holder, Qt::Key_Escape);
            else
                QTest::mouseClick(holder, Qt::LeftButton, {}, QPoint(-30, -30));
        },
        [&] {
            // The position leaves room above and to the left, so the outside click at (-30, -30)
            // from the frame still falls on the screen, at (170, 170).
            menu->exec(QPoint(200, 200));
            exitedLoop = true;
        });
    QVERIFY(exitedLoop);
    QCOMPARE(spy.count(), 0);
    flushDeletes();
    QVERIFY(!menu);
}

void TestKivCustomMenu::removingLastActionClosesMenu()
{
    QPointer<KivCustomMenu> menu = usersMenu();
    // These actions have no parent and stay the property of the test, which deletes them further
    // down.
    auto *first = new QAction(QStringLiteral("First"));
    auto *second = new QAction(QStringLiteral("Second"));
    // The null entry is skipped: two rows remain and the height is 8 + 72 = 80.
    menu->addActions({ first, nullptr, second });
    QCOMPARE(menu->sizeHint().height(), 8 + 2 * 36);
    QVERIFY(first->isCheckable());
    bool openAfterFirst = false;
    int heightAfterFirst = 0;
    bool exitedLoop = false;
    MenuTest::duringExec(
        [&] {
            // Deleting an action takes its row away even while the menu is open. One row is left,
            // so the menu stays open and shrinks to 8 + 36 = 44.
            delete first;
            openAfterFirst = QApplication::activePopupWidget() != nullptr;
            heightAfterFirst = menu->sizeHint().height();
            // With the last action gone nothing is left to choose, and the menu closes by itself.
            // No click or key ends exec in this test.
            delete second;
        },
        [&] {
            menu->exec(QPoint(50, 50));
            exitedLoop = true;
        });
    QVERIFY(exitedLoop);
    QVERIFY(openAfterFirst);
    QCOMPARE(heightAfterFirst, 8 + 36);
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    flushDeletes();
    QVERIFY(!menu);
}

void TestKivCustomMenu::deletedActionDropsItsRow()
{
    KivCustomMenu menu;
    auto action = std::make_unique<QAction>(QStringLiteral("Shared"));
    QAction *raw = action.get();
    // The same action may be added twice and then fills two rows.
    menu.addActions({ raw, raw });
    QCOMPARE(menu.sizeHint().height(), 8 + 2 * 38);
    // Both rows have to go with the one action. A row left over would point to a deleted object
    // the next time the size is computed.
    action.reset();
    QVERIFY(menu.isEmpty());
    QCOMPARE(menu.sizeHint().height(), 8);
}

void TestKivCustomMenu::deletingOpenMenuEndsExec()
{
    auto *menu = usersMenu();
    menu->addAction(QStringLiteral("Copy"));
    // Tracks the frame apart from the menu, which is deleted first here.
    QPointer<QWidget> holder;
    bool exitedLoop = false;
    MenuTest::duringExec(
        [&] {
            holder = QApplication::activePopupWidget();
            // The menu is destroyed while its own exec is still on the call stack. exec therefore
            // has to end its loop and return without using the menu's members.
            delete menu;
        },
        [&] {
            menu->exec(QPoint(40, 40));
            exitedLoop = true;
        });
    QVERIFY(exitedLoop);
    QVERIFY(holder);
    // The frame is hidden at once but still exists, because its deletion is deferred until the
    // flush below.
    QVERIFY(!holder->isVisible());
    flushDeletes();
    QVERIFY(!holder);
}

void TestKivCustomMenu::ownedActionsHandedInSurviveMenuDeletion()
{
    // Actions that are the menu's own children die after its members.
    auto *menu = new KivCustomMenu;
    menu->addActions({ new QAction(QStringLiteral("Child"), menu), new QAction(QStringLiteral("Other"), menu) });
    // Nothing is compared. QObject deletes the children in its own destructor, when the derived
    // class's members are gone, so a notice of a deleted action must not reach those members. The
    // test passes if this line runs through.
    delete menu;
}

void TestKivCustomMenu::deleteRowRedOnlyWhileEnabled()
{
    KivCustomMenu menu;
    // The row's text itself selects the red pen. The second row differs by one letter, which shows
    // that the whole text has to match and not just its beginning.
    QAction *remove = menu.addAction(QStringLiteral("ID_Delete"));
    QAction *other = menu.addAction(QStringLiteral("ID_Deletes"));
    menu.adjustSize();
    const QList<QRect> rows = rowRects(&menu);

    QImage image = menu.grab().toImage();
    // Fully covered glyph pixels carry the pen colour itself.
    const auto red = [](const QColor &c) { return c == QColor(QStringLiteral("#F04438")); };
    // Only a count above zero is asked for, since the number of fully covered pixels depends on
    // the font.
    QVERIFY(MenuTest::countPixels(image, rows.at(0), red) > 0);
    QCOMPARE(MenuTest::countPixels(image, rows.at(1), MenuTest::isReddish), 0);
    QVERIFY(
        MenuTest::countPixels(image, rows.at(1), [](const QColor &c) { return c == QColor(0x1A, 0x1A, 0x1A); }) > 0);

    // Disabling has priority over the delete colour: both rows must now be painted in the same
    // grey with no red left.
    remove->setEnabled(false);
    other->setEnabled(false);
    image = menu.grab().toImage();
    QCOMPARE(MenuTest::countPixels(image, rows.at(0), MenuTest::isReddish), 0);
    const auto grey = [](const QColor &c) { return c == QColor(QStringLiteral("#B2B2B2")); };
    QVERIFY(MenuTest::countPixels(image, rows.at(0), grey) > 0);
    QVERIFY(MenuTest::countPixels(image, rows.at(1), grey) > 0);
}

void TestKivCustomMenu::hoverFillsEnabledRowOnly()
{
    KivCustomMenu menu;
    QAction *first = menu.addAction(QStringLiteral("First"));
    QAction *second = menu.addAction(QStringLiteral("Second"));
    menu.adjustSize();
    const QList<QRect> rows = rowRects(&menu);
    // Four pixels into the row is still inside the 12-pixel text margin, so the sample shows the
    // background and no glyph.
    const QPoint inMargin(rows.at(0).left() + 4, rows.at(0).center().y());

    MenuTest::sendMove(&menu, rows.at(0).center());
    QVERIFY(first->property("isHover").toBool());
    QCOMPARE(menu.grab().toImage().pixelColor(inMargin), QColor(QStringLiteral("#F5F5F5")));

    // The flag moves along with the pointer: it is cleared on the row that was left and set on the
    // new one.
    MenuTest::sendMove(&menu, rows.at(1).center());
    QVERIFY(!first->property("isHover").toBool());
    QVERIFY(second->property("isHover").toBool());
    QCOMPARE(menu.grab().toImage().pixelColor(inMargin), QColor(Qt::white));

    // The pointer was last over this row, so it would still be filled if painting looked at the
    // hover flag alone.
    second->setEnabled(false);
    QCOMPARE(menu.grab().toImage().pixelColor(rows.at(1).left() + 4, rows.at(1).center().y()), QColor(Qt::white));
    MenuTest::sendMove(&menu, rows.at(1).center());
    first->setEnabled(false);
    // Disabled before the pointer arrives, the row must not even get the flag. This is the other
    // order from the case above, where the row was hovered first.
    MenuTest::sendMove(&menu, rows.at(0).center());
    QVERIFY(!first->property("isHover").toBool());
}

void TestKivCustomMenu::separatorIsNeverHoveredOrHit()
{
    KivCustomMenu menu;
    QAction *first = menu.addAction(QStringLiteral("First"));
    QAction *separator = menu.addSeparator();
    menu.addAction(QStringLiteral("Second"));
    menu.adjustSize();
    QSignalSpy spy(separator, &QAction::triggered);
    const int separatorY = 4 + 38;
    MenuTest::sendMove(&menu, QPoint(20, 10));
    QVERIFY(first->property("isHover").toBool());
    // Moving on to the separator clears the row above without marking the separator instead.
    MenuTest::sendMove(&menu, QPoint(20, separatorY));
    QVERIFY(!first->property("isHover").toBool());
    QVERIFY(!separator->property("isHover").toBool());
    QTest::mouseClick(&menu, Qt::LeftButton, {}, QPoint(20, separatorY));
    // The spy watches the separator's own action, which a click on its line must not trigger.
    QCOMPARE(spy.count(), 0);
    // The line is drawn along its one-pixel row.
    const QColor line = menu.grab().toImage().pixelColor(20, separatorY);
    QVERIFY(line != QColor(Qt::white));
    // The bounds accept a faint line and reject both plain white and a dark colour, without fixing
    // the exact shade.
    QVERIFY(line.red() > 0xE0 && line.red() < 0xFF);
}

void TestKivCustomMenu::checkedIconAndRowIcon()
{
    KivCustomMenu menu;
    menu.setCheckedIcon(kSvg);
    QAction *checked = menu.addAction(QStringLiteral("Checked"));
    QAction *plain = menu.addAction(QStringLiteral("Plain"), nullptr, nullptr, kSvg);
    checked->setChecked(true);
    // The icon path travels in the action's data as a small JSON object, so for a row with an icon
    // that data belongs to the menu.
    QCOMPARE(plain->data().toString(), QStringLiteral("{\"iconPath\":\":/basic_menus/icon.svg\"}"));
    menu.adjustSize();
    const QList<QRect> rows = rowRects(&menu);
    const QImage image = menu.grab().toImage();
    const auto blue = [](const QColor &c) { return c == QColor(QStringLiteral("#3d7eff")); };
    // The check mark: 24 x 24, its right edge the left margin (12) in from the row's right.
    const QRect mark(rows.at(0).right() + 1 - 12 - 24, rows.at(0).top() + (rows.at(0).height() - 24) / 2, 24, 24);
    QVERIFY(blue(image.pixelColor(mark.center())));
    // The area ends one pixel short of the mark, so any blue found in it would mean a mark that is
    // misplaced or too large.
    QCOMPARE(MenuTest::countPixels(image, rows.at(0).adjusted(0, 0, -(12 + 24 + 1), 0), blue), 0);
    // An unchecked row gets no mark; its row icon sits at the left margin.
    const QRect markOfPlain = mark.translated(0, rows.at(1).top() - rows.at(0).top());
    QCOMPARE(MenuTest::countPixels(image, markOfPlain, blue), 0);
    // With the default sizes the icon starts at x = 4 + 12 = 16 and y = 42 + 9 = 51.
    const QRect icon(rows.at(1).left() + 12, rows.at(1).top() + (rows.at(1).height() - 20) / 2, 20, 20);
    QVERIFY(blue(image.pixelColor(icon.center())));

    // A row whose data is not an icon object has no icon.
    QAction *odd = menu.addAction(QStringLiteral("Odd"));
    // Valid JSON, but the path is a number and not a string.
    odd->setData(QStringLiteral("{\"iconPath\": 5}"));
    const int base = menu.sizeHint().width();
    // Data that cannot be parsed at all has to give the same width as the wrongly typed path.
    odd->setData(QStringLiteral("not json"));
    QCOMPARE(menu.sizeHint().width(), base);
}

void TestKivCustomMenu::itemInfoReportsRowsInGlobalCoordinates()
{
    KivCustomMenu menu;
    menu.addAction(QStringLiteral("First"));
    menu.addSeparator();
    menu.addAction(QStringLiteral("Second"));
    menu.adjustSize();
    // A position away from the origin, so that a report left in menu coordinates would not match
    // by accident.
    menu.move(30, 40);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // The report describes the latest paint, so one is forced after the menu has been moved.
    menu.grab();
    const auto infos = menu.getMenuItemUIInfo();
    QCOMPARE(infos.size(), 2);
    QCOMPARE(infos.at(0).text, QStringLiteral("First"));
    QCOMPARE(infos.at(1).text, QStringLiteral("Second"));
    const QPoint origin = menu.mapToGlobal(QPoint(0, 0));
    // The row is the menu's width less the 4-pixel inset on both sides.
    QCOMPARE(infos.at(0).rect, QRect(origin + QPoint(4, 4), QSize(menu.width() - 8, 38)));
    // The separator still takes its line although it is not reported, so the second row starts at
    // 4 + 38 + 1 = 43.
    QCOMPARE(infos.at(1).rect, QRect(origin + QPoint(4, 4 + 38 + 1), QSize(menu.width() - 8, 38)));
}

void TestKivCustomMenu::insertSeparator()
{
    KivCustomMenu menu;
    QAction *first = menu.addAction(QStringLiteral("First"));
    QAction *second = menu.addAction(QStringLiteral("Second"));
    QAction stranger(QStringLiteral("Stranger"));
    // An action that is not in the menu gives no position to insert before, so the result is null
    // and the size stays at 84.
    QVERIFY(menu.insertSeparator(&stranger) == nullptr);
    QCOMPARE(menu.sizeHint().height(), 8 + 2 * 38);
    QAction *separator = menu.insertSeparator(second);
    QVERIFY(separator && separator->isSeparator());
    // The menu owns the separator it creates, so the caller must not delete the returned action as
    // its own.
    QCOMPARE(separator->parent(), &menu);
    // The separator adds its single pixel: 84 becomes 85.
    QCOMPARE(menu.sizeHint().height(), 8 + 2 * 38 + 1);
    MenuTest::sendMove(&menu, QPoint(20, 4 + 38));
    QVERIFY(!first->property("isHover").toBool());
    // y = 43 is the first line of the second row. It would have been 42 without the separator, so
    // this shows that the separator went in before that row.
    MenuTest::sendMove(&menu, QPoint(20, 4 + 38 + 1));
    QVERIFY(second->property("isHover").toBool());
}

void TestKivCustomMenu::enterAndLeaveSignals()
{
    KivCustomMenu menu;
    QAction *first = menu.addAction(QStringLiteral("First"));
    menu.adjustSize();
    QSignalSpy enter(&menu, &KivCustomMenu::signalEnterEvent);
    QSignalSpy leave(&menu, &KivCustomMenu::signalLeaveEvent);
    // The event is sent by hand, so the signal count does not depend on where the real pointer is.
    QEvent enterEvent(QEvent::Enter);
    QApplication::sendEvent(&menu, &enterEvent);
    QCOMPARE(enter.count(), 1);
    MenuTest::sendMove(&menu, QPoint(20, 10));
    QVERIFY(first->property("isHover").toBool());
    // Put well outside the menu before the leave event, so that a pointer resting over the menu
    // cannot affect the outcome.
    QCursor::setPos(menu.mapToGlobal(QPoint(-100, -100)));
    QEvent leaveEvent(QEvent::Leave);
    QApplication::sendEvent(&menu, &leaveEvent);
    QCOMPARE(leave.count(), 1);
    // Leaving the menu clears the hover flag too, although the pointer has not moved to another
    // row.
    QVERIFY(!first->property("isHover").toBool());
}

void TestKivCustomMenu::carpaceEmbedsWithoutLoop()
{
    QWidget parent;
    parent.resize(400, 300);
    auto *menu = new KivCustomMenu;
    QAction *copy = menu->addAction(QStringLiteral("Copy"));
    QSignalSpy spy(copy, &QAction::triggered);
    // The second argument is the bottom margin, and the other three sides keep 20. The frame is
    // thus larger than the menu by 40 across and by 20 + 7 = 27 down.
    QWidget *frame = menu->carpace(&parent, 7);
    QCOMPARE(frame->parentWidget(), &parent);
    QVERIFY(!frame->isWindow());
    // The frame comes back hidden, and showing it is up to the caller.
    QVERIFY(!frame->isVisible());
    QCOMPARE(menu->parentWidget(), frame);
    QCOMPARE(frame->layout()->contentsMargins(), QMargins(20, 20, 20, 7));
    parent.show();
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QCOMPARE(frame->size(), menu->sizeHint() + QSize(40, 27));

    const QList<QRect> rows = rowRects(menu);
    QPointer<KivCustomMenu> guard(menu);
    QTest::mouseClick(menu, Qt::LeftButton, {}, rows.at(0).center());
    // The action's own signal is emitted inside the click, so no event processing is needed before
    // this check.
    QCOMPARE(spy.count(), 1);
    QVERIFY(!frame->isVisible());
    // An embedded menu is never released: showing it again is the caller's business.
    flushDeletes();
    QVERIFY(guard);
    // Showing only the frame brings the menu back, which means that the click hid the frame and
    // did not hide the menu separately.
    frame->show();
    QVERIFY(menu->isVisible());
}

QTEST_MAIN(TestKivCustomMenu)
#include "tst_kivcustommenu.moc"
