/*
 * Checks a pop-up menu widget's size, painting, mouse and keyboard handling, and its two ways of
 * being shown: a blocking exec and a frame embedded in a parent. Blocking tests hand
 * MenuTest::duringExec two lambdas, one that acts on the open menu and one that calls exec;
 * findings leave through captured locals and are mostly compared after exec has returned. Row
 * positions are computed by row(), so clicks and pixel checks rely on the same inset and row
 * height as the geometry table. Menus passed to exec live on the heap behind a QPointer, because
 * closing them schedules their deletion.
 */
#include "MenuTestSupport.h"

#include "basic/CustomMenu.h"

#include <QAction>
#include <QFontMetrics>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

// The margins column is stored and fetched through Qt's meta-type system, which needs this
// declaration for a type it does not already know.
Q_DECLARE_METATYPE(QMargins)

namespace {

using MenuTest::Receiver;
const QString kSvg = MenuTest::kIconSvg;

// Rows start below a 3-pixel inset and span the full width. Index 1 gives y = 3 + 35 = 38, so that
// row covers 38 to 72 and its centre is at y = 55.
QRect row(int index, int width)
{
    return QRect(0, 3 + 35 * index, width, 35);
}

// The painted x of a row's text: the first non-white column of the row.
int firstInkColumn(const QImage &image, const QRect &area)
{
    // Columns are the outer loop, so the first hit is the leftmost ink on any line of the row. Any
    // colour other than pure white counts, including a hover fill, so the area must belong to a
    // row that is not hovered. A blank row gives -1.
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (image.pixelColor(x, y) != QColor(Qt::white))
                return x;
        }
    }
    return -1;
}

} // namespace

class TestCustomMenu : public QObject
{
    Q_OBJECT

private slots:
    void geometry_data();
    void geometry();
    void execFrameIsTwentyLarger();
    void clickTriggersQueuedSlotAndCloses();
    void clickOnDisabledRowKeepsOpen();
    void escapeCloses();
    void hoverFill();
    void checkedIconMovesEveryRowText();
    void carpaceEmbedsWithoutLoop();
};

void TestCustomMenu::geometry_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<bool>("checkedIcon");
    QTest::addColumn<int>("minimumWidth");
    QTest::addColumn<int>("extra"); // added to the widest text
    QTest::addColumn<int>("height");

    // Height is an inset of 3 above and below plus 35 per row: three rows give 3 + 105 + 3 = 111,
    // one row gives 41.
    const QStringList three { "One", "Two", "Three" };
    // The 48 is the left and right margin, 24 + 24, which is added to the widest text.
    QTest::newRow("three rows") << three << QMargins(24, 0, 24, 0) << false << 0 << 48 << 111;
    // The icon column costs 16 for the mark and 4 for the gap, and it is reserved although no
    // action here is checked.
    QTest::newRow("checked icon adds 20") << three << QMargins(24, 0, 24, 0) << true << 0 << 68 << 111;
    QTest::newRow("minimum width 120") << QStringList { "ab" } << QMargins(24, 0, 24, 0) << false << 120 << 48 << 41;
    // Only the horizontal margins count: 5 + 7 = 12 goes into the width, while the vertical 2 + 2
    // leaves the height at 111.
    QTest::newRow("other margins") << three << QMargins(5, 2, 7, 2) << false << 0 << 12 << 111;
    // Without rows the margins and insets remain, so the hint is 48 x 6 rather than an empty size.
    QTest::newRow("empty") << QStringList() << QMargins(24, 0, 24, 0) << false << 0 << 48 << 6;
    QTest::newRow("empty with minimum") << QStringList() << QMargins(24, 0, 24, 0) << false << 120 << 48 << 6;
}

void TestCustomMenu::geometry()
{
    QFETCH(QStringList, texts);
    QFETCH(QMargins, margins);
    QFETCH(bool, checkedIcon);
    QFETCH(int, minimumWidth);
    QFETCH(int, extra);
    QFETCH(int, height);

    CustomMenu menu;
    QCOMPARE(menu.font().pixelSize(), 13);
    Receiver receiver;
    menu.setItemMargins(margins);
    menu.setItemMinimumWidth(minimumWidth);
    if (checkedIcon)
        menu.setCheckedIcon(kSvg);
    // Measuring with the menu's own font keeps the expected width right whatever font family the
    // platform supplies.
    const QFontMetrics fm(menu.font());
    int widest = 0;
    for (const QString &text : texts) {
        QAction *action = menu.addAction(text, &receiver, SLOT(onTriggered(bool)));
        // The menu makes its actions checkable, which is why a click on an unchecked row later
        // reports true.
        QVERIFY(action->isCheckable());
        widest = qMax(widest, fm.horizontalAdvance(text));
    }
    // The minimum applies to the whole width, margins included, and not to the text alone.
    const int width = qMax(extra + widest, minimumWidth);
    QCOMPARE(menu.sizeHint(), QSize(width, height));
}

void TestCustomMenu::execFrameIsTwentyLarger()
{
    QWidget parent;
    QPointer<CustomMenu> menu = new CustomMenu;
    Receiver receiver;
    for (const char *text : { "One", "Two", "Three" })
        menu->addAction(QString::fromLatin1(text), &receiver, SLOT(onTriggered(bool)));
    const QSize menuSize = menu->sizeHint();
    // The frame's data is copied out because the frame is on its way to deletion once it closes,
    // and because a failing check inside a lambda would leave only that lambda.
    QSize frame;
    QPoint framePos;
    QWidget *frameParent = nullptr;
    MenuTest::duringExec(
        [&] {
            // The active pop-up is the frame that exec puts around the menu, not the menu itself.
            QWidget *holder = QApplication::activePopupWidget();
            QVERIFY(holder);
            frame = holder->size();
            framePos = holder->pos();
            frameParent = holder->parentWidget();
            holder->close();
        },
        [&] { menu->exec(QPoint(60, 70), &parent); });
    QCOMPARE(frame, menuSize + QSize(20, 20));
    // The frame, not the menu inside it, lands on the requested point.
    QCOMPARE(framePos, QPoint(60, 70));
    QCOMPARE(frameParent, &parent);
    // No application event loop is running here, so deferred deletions have to be flushed by hand
    // before the menu can be expected to be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!menu);
}

void TestCustomMenu::clickTriggersQueuedSlotAndCloses()
{
    QPointer<CustomMenu> menu = new CustomMenu;
    Receiver receiver;
    menu->addAction(QStringLiteral("One"), &receiver, SLOT(onTriggered(bool)));
    QAction *two = menu->addAction(QStringLiteral("Two"), &receiver, SLOT(onTriggered(bool)));
    QSignalSpy spy(two, &QAction::triggered);
    // Starting at -1 tells a click that was never made apart from one that made no call.
    int callsDuringClick = -1;
    bool exitedLoop = false;
    MenuTest::duringExec(
        [&] {
            QTest::mouseClick(menu, Qt::LeftButton, {}, row(1, menu->width()).center());
            // Read straight after the click, before control returns to the event loop, so a direct
            // connection would show up here as 1.
            callsDuringClick = receiver.calls.size();
        },
        [&] {
            menu->exec(QPoint(10, 10), nullptr);
            exitedLoop = true;
        });
    QVERIFY(exitedLoop);
    QCOMPARE(spy.count(), 1);
    // Triggering toggles the checkable action on, so the signal carries true, yet the action ends
    // up unchecked: the menu does not let a click change the lasting check state.
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QVERIFY(!two->isChecked());
    QCOMPARE(callsDuringClick, 0);
    // The queued call arrives only when events are processed, which QTRY_COMPARE does while it
    // waits.
    QTRY_COMPARE(receiver.calls, QList<bool> { true });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!menu);
}

void TestCustomMenu::clickOnDisabledRowKeepsOpen()
{
    QPointer<CustomMenu> menu = new CustomMenu;
    Receiver receiver;
    QAction *one = menu->addAction(QStringLiteral("One"), &receiver, SLOT(onTriggered(bool)));
    one->setEnabled(false);
    QSignalSpy spy(one, &QAction::triggered);
    bool stayedOpen = false;
    MenuTest::duringExec(
        [&] {
            QTest::mouseClick(menu, Qt::LeftButton, {}, row(0, menu->width()).center());
            QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(5, 1)); // the inset above the rows
            // Has to be read before the explicit close below; comparing with the menu's parent
            // shows that it is still the same frame.
            stayedOpen = QApplication::activePopupWidget() == menu->parentWidget();
            QApplication::activePopupWidget()->close();
        },
        [&] { menu->exec(QPoint(10, 10), nullptr); });
    QVERIFY(stayedOpen);
    QCOMPARE(spy.count(), 0);
}

void TestCustomMenu::escapeCloses()
{
    QPointer<CustomMenu> menu = new CustomMenu;
    Receiver receiver;
    QAction *one = menu->addAction(QStringLiteral("One"), &receiver, SLOT(onTriggered(bool)));
    QSignalSpy spy(one, &QAction::triggered);
    bool exitedLoop = false;
    // The key goes to the frame, since that is the pop-up window.
    MenuTest::duringExec([&] { QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape); },
        [&] {
            menu->exec(QPoint(10, 10), nullptr);
            exitedLoop = true;
        });
    QVERIFY(exitedLoop);
    QCOMPARE(spy.count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!menu);
}

void TestCustomMenu::hoverFill()
{
    CustomMenu menu;
    Receiver receiver;
    QAction *one = menu.addAction(QStringLiteral("One"), &receiver, SLOT(onTriggered(bool)));
    QAction *two = menu.addAction(QStringLiteral("Two"), &receiver, SLOT(onTriggered(bool)));
    // The menu is never shown, so it must be given its hinted size before row() and grab() can
    // agree on where the rows are.
    menu.adjustSize();
    MenuTest::sendMove(&menu, row(0, menu.width()).center());
    QVERIFY(one->property("isHover").toBool());
    const QImage image = menu.grab().toImage();
    // Square corners: the fill reaches the row's very edge.
    QCOMPARE(image.pixelColor(0, row(0, menu.width()).top()), QColor(QStringLiteral("#F0F0F0")));
    // x = 2 lies inside the left margin of 24, so no glyph can be mistaken for a fill.
    QCOMPARE(image.pixelColor(2, row(1, menu.width()).center().y()), QColor(Qt::white));
    // Moving to another row must also clear the flag of the row that was left, so that one row at
    // most looks hovered.
    MenuTest::sendMove(&menu, row(1, menu.width()).center());
    QVERIFY(!one->property("isHover").toBool());
    QVERIFY(two->property("isHover").toBool());
}

void TestCustomMenu::checkedIconMovesEveryRowText()
{
    CustomMenu plain;
    CustomMenu marked;
    marked.setCheckedIcon(kSvg);
    Receiver receiver;
    for (CustomMenu *menu : { &plain, &marked }) {
        // Only the marked menu's first row is checked. The second rows are unchecked in both
        // menus, so their text positions can be compared.
        menu->addAction(QStringLiteral("Ink"), &receiver, SLOT(onTriggered(bool)))->setChecked(menu == &marked);
        menu->addAction(QStringLiteral("Ink"), &receiver, SLOT(onTriggered(bool)));
        menu->adjustSize();
    }
    const QImage a = plain.grab().toImage();
    const QImage b = marked.grab().toImage();
    // The unchecked second row: text moved by 16 + 4 all the same.
    const int plainX = firstInkColumn(a, row(1, plain.width()));
    // A glyph may start a little to the right of its origin, so the ink is at or beyond the
    // margin, not exactly on it.
    QVERIFY(plainX >= 24);
    // Both rows paint the same text in the same font, so the glyph's own offset cancels out and
    // the difference is exactly the icon column.
    QCOMPARE(firstInkColumn(b, row(1, marked.width())), plainX + 20);
    // The checked first row: the mark at the left margin, vertically centred.
    const QRect mark(24, row(0, marked.width()).top() + (35 - 16) / 2, 16, 16);
    QCOMPARE(b.pixelColor(mark.center()), QColor(QStringLiteral("#3d7eff")));
    // The same spot one row lower belongs to the unchecked row, where the column is kept but stays
    // blank.
    QCOMPARE(b.pixelColor(mark.center() + QPoint(0, 35)), QColor(Qt::white));
}

void TestCustomMenu::carpaceEmbedsWithoutLoop()
{
    QWidget parent;
    auto *menu = new CustomMenu;
    Receiver receiver;
    QAction *one = menu->addAction(QStringLiteral("One"), &receiver, SLOT(onTriggered(bool)));
    QSignalSpy spy(one, &QAction::triggered);
    // Returns at once with a plain child widget that holds the menu; no event loop is entered, so
    // the test goes on in straight line.
    QWidget *frame = menu->carpace(&parent);
    QCOMPARE(frame->parentWidget(), &parent);
    QVERIFY(!frame->isWindow());
    QCOMPARE(menu->parentWidget(), frame);
    parent.show();
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QCOMPARE(frame->size(), menu->sizeHint() + QSize(20, 20));
    // Unlike after exec, the menu must outlive its closing here. It stays a child of the frame,
    // and so goes when the parent is destroyed at the end of the test.
    QPointer<CustomMenu> guard(menu);
    QTest::mouseClick(menu, Qt::LeftButton, {}, row(0, menu->width()).center());
    QCOMPARE(spy.count(), 1);
    QVERIFY(!frame->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard);
}

QTEST_MAIN(TestCustomMenu)
#include "tst_custommenu.moc"
