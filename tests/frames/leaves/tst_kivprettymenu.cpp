/*
 * Drives a popup menu without a user: rows go in through addAction(), synthetic mouse events are
 * sent straight to the widget, and the outcome is read back as sizes, pixel colours and signals.
 * The probes share one layout: content starts at (20, 16), each row is 50 pixels high, and an
 * arrow on an edge pushes the menu out by the arrow's height. A change to any of these margins
 * moves the hard-coded coordinates throughout. Painting goes into an off-screen image, so the
 * painting tests need no visible window.
 */
#include "frames/leaves/KivPrettyMenu.h"

#include "MessageCapture.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

namespace {

// Slot target that notes what it was called with and whether the menu was still on screen at that
// moment.
class Receiver : public QObject
{
    Q_OBJECT
public:
    QList<bool> calls;
    // Starts as true so that a slot that is not reached cannot pass for one called after the menu
    // was hidden.
    bool menuVisibleAtCall = true;
    // A QPointer turns null when the menu is destroyed, so a late queued call reads "not visible"
    // instead of touching freed memory.
    QPointer<QWidget> menu;
public slots:
    void onChosen(bool checked)
    {
        calls.append(checked);
        menuVisibleAtCall = menu && menu->isVisible();
    }
};

QIcon redIcon()
{
    QPixmap pixmap(17, 17);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

// On a release the button is named as the cause but is no longer among the held buttons, which is
// how Qt reports it. sendEvent() delivers synchronously, so callers can check the result on the
// next line.
void sendMouse(QWidget *w, QEvent::Type type, const QPoint &pos)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos), Qt::LeftButton,
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// No button is held, so this is plain hovering. It goes directly to the widget, which therefore
// does not have to be shown.
void sendMove(QWidget *w, const QPoint &pos)
{
    QMouseEvent event(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// The menu painted onto an opaque backdrop, so that untouched pixels stay black.
QImage paint(KivPrettyMenu &menu)
{
    QImage image(menu.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    // Leaving out QWidget::DrawWindowBackground keeps the palette background from covering the
    // black fill.
    menu.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

class TestKivPrettyMenu : public QObject
{
    Q_OBJECT

private slots:
    void emptyMenuSize()
    {
        KivPrettyMenu menu;
        // What remains without rows is margin: 40 of the width lies outside the content, and the
        // other 48 are 24 pixels on each side of the text. The height of 40 grows by 50 with each
        // row.
        QCOMPARE(menu.sizeHint(), QSize(88, 40));
        QCOMPARE(menu.font().pixelSize(), 12);
        QVERIFY(menu.windowFlags() & Qt::Popup);
        // An accepted close() schedules deletion of a widget with this attribute, so the menus
        // these tests keep on the stack must be hidden, not closed.
        QVERIFY(menu.testAttribute(Qt::WA_DeleteOnClose));
        paint(menu);
        QVERIFY(menu.getMenuItemUIInfo().isEmpty());
    }

    // A side of 0 means that setArrow() is not called at all. An arrow widens the menu when it
    // sits left or right and heightens it when it sits at the top or bottom.
    void sizeFollowsTextsIconsAndArrow_data()
    {
        QTest::addColumn<bool>("icon");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("extraWidth");
        QTest::addColumn<int>("extraHeight");
        QTest::newRow("plain") << false << 0 << 0 << 0;
        QTest::newRow("icon") << true << 0 << 24 << 0;
        QTest::newRow("arrow left") << false << int(Qt::AlignLeft) << 8 << 0;
        QTest::newRow("arrow right") << false << int(Qt::AlignRight) << 8 << 0;
        QTest::newRow("arrow top") << false << int(Qt::AlignTop) << 0 << 8;
        QTest::newRow("arrow bottom") << false << int(Qt::AlignBottom) << 0 << 8;
        // AlignHCenter names no edge, so no room is reserved for an arrow.
        QTest::newRow("arrow other side") << false << int(Qt::AlignHCenter) << 0 << 0;
    }

    void sizeFollowsTextsIconsAndArrow()
    {
        QFETCH(bool, icon);
        QFETCH(int, side);
        QFETCH(int, extraWidth);
        QFETCH(int, extraHeight);
        KivPrettyMenu menu;
        menu.addAction(QStringLiteral("Copy"), nullptr, nullptr);
        if (icon)
            menu.addAction(redIcon(), QStringLiteral("Paste everything"), nullptr, nullptr);
        else
            menu.addAction(QStringLiteral("Paste everything"), nullptr, nullptr);
        if (side)
            menu.setArrow(Qt::AlignmentFlag(side), -1);
        // The longer of the two texts sets the width. The height is 40 + 2 * 50 = 140 before an
        // arrow is added.
        const int advance = QFontMetrics(menu.font()).horizontalAdvance(QStringLiteral("Paste everything"));
        QCOMPARE(menu.size(), QSize(88 + advance + extraWidth, 140 + extraHeight));
    }

    // Setting the arrow size alone leaves the geometry as it was; the setArrow() call makes it
    // count. One row gives 40 + 50 = 90, and the arrow height of 12 then gives 102.
    void arrowSizeFollowsAtNextAdjust()
    {
        KivPrettyMenu menu;
        menu.addAction(QStringLiteral("One"), nullptr, nullptr);
        menu.setArrowSize(QSize(30, 12));
        QCOMPARE(menu.height(), 90);
        menu.setArrow(Qt::AlignTop, -1);
        QCOMPARE(menu.height(), 102);
    }

    void rowsSeparatorsAndInfos()
    {
        KivPrettyMenu menu;
        menu.addAction(QStringLiteral("One"), nullptr, nullptr);
        menu.addAction(QStringLiteral("Two"), nullptr, nullptr);
        // Moved away from the screen origin so that row rectangles left in local coordinates would
        // not match below.
        menu.move(100, 200);
        const QImage image = paint(menu);
        // Content starts at (20, 16); the first row's last line carries the separator.
        QCOMPARE(image.pixelColor(20 + 24, 16 + 49), QColor(0xF2, 0xF2, 0xF2));
        // The separator starts at the text's inset of 24, so 10 pixels into the same line is still
        // plain white. The last row, checked next, has no separator.
        QCOMPARE(image.pixelColor(20 + 10, 16 + 49), QColor(Qt::white));
        QCOMPARE(image.pixelColor(20 + 24, 16 + 99), QColor(Qt::white));
        QVERIFY(image.pixelColor(5, 5) != QColor(Qt::white)); // the shadow band

        const QList<KivPrettyMenu::MenuItemUIInfo> infos = menu.getMenuItemUIInfo();
        QCOMPARE(infos.size(), 2);
        QCOMPARE(infos.at(0).text, QStringLiteral("One"));
        QCOMPARE(infos.at(1).text, QStringLiteral("Two"));
        const QPoint origin = menu.mapToGlobal(QPoint(0, 0));
        // Row rectangles are global. The second row starts at 16 + 50 = 66 and spans the content
        // width, which is the menu's width less 40.
        QCOMPARE(infos.at(1).rect, QRect(origin + QPoint(20, 66), QSize(menu.width() - 40, 50)));
    }

    void iconShiftsEveryText()
    {
        KivPrettyMenu menu;
        menu.addAction(QStringLiteral("MMMM"), nullptr, nullptr);
        menu.addAction(redIcon(), QStringLiteral("MMMM"), nullptr, nullptr);
        const QImage image = paint(menu);
        // The icon is painted only in its own row, at the text's left edge.
        QCOMPARE(image.pixelColor(20 + 24 + 8, 16 + 50 + 25), QColor(Qt::red));
        QCOMPARE(image.pixelColor(20 + 24 + 8, 16 + 25), QColor(Qt::white));
        // Both texts start 24 pixels further right: nothing dark before that.
        auto firstDark = [&](int y0) {
            // Away from the rounded corners, where the black backdrop shows.
            for (int x = 26; x < image.width(); ++x)
                for (int y = y0 + 5; y < y0 + 45; ++y)
                    if (image.pixelColor(x, y).red() < 128)
                        return x;
            // No dark pixel found; -1 fails the lower bound below, so a row without text cannot
            // pass.
            return -1;
        };
        // 20 + 24 is the usual text start and the icon column adds 24, giving 68. The next check
        // allows 6 more pixels for the blank space at the left of the glyph.
        QVERIFY(firstDark(16) >= 20 + 24 + 24);
        QVERIFY(firstDark(16) < 20 + 24 + 24 + 6);
    }

    // A baseLeft of -1 tells the test to work out the centred offset itself, because that depends
    // on the text width.
    void arrowTriangle_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("baseLeft");
        QTest::newRow("centred") << -1 << -1;
        QTest::newRow("at 10") << 10 << 10;
    }

    void arrowTriangle()
    {
        QFETCH(int, position);
        QFETCH(int, baseLeft);
        KivPrettyMenu menu;
        menu.addAction(QStringLiteral("A fairly long entry"), nullptr, nullptr);
        menu.setArrow(Qt::AlignTop, position);
        const QRect content(20, 16 + 8, menu.width() - 40, 50);
        // The triangle's base is 22 wide. With position 10 it covers offsets 10 to 32, so the
        // probes at 21 (middle), 7 and 35 fall inside, left and right of it.
        const int o = baseLeft < 0 ? (content.width() - 22) / 2 : baseLeft;
        const QImage image = paint(menu);
        // Just above the content, under the triangle's middle: white; beside it: only the shadow.
        QCOMPARE(image.pixelColor(content.left() + o + 11, content.top() - 2), QColor(Qt::white));
        QVERIFY(image.pixelColor(content.left() + o - 3, content.top() - 2) != QColor(Qt::white));
        QVERIFY(image.pixelColor(content.left() + o + 25, content.top() - 2) != QColor(Qt::white));
    }

    // The hover mark is kept in the action's checked flag. Moving onto a disabled row or off the
    // rows clears the old mark without setting a new one.
    void hoverMarksEnabledRowsOnly()
    {
        KivPrettyMenu menu;
        QAction *first = menu.addAction(QStringLiteral("One"), nullptr, nullptr);
        QAction *second = menu.addAction(QStringLiteral("Two"), nullptr, nullptr);
        second->setEnabled(false);
        sendMove(&menu, QPoint(40, 30));
        QVERIFY(first->isChecked());
        QCOMPARE(paint(menu).pixelColor(30, 30), QColor(0xF7, 0xF7, 0xF7));
        sendMove(&menu, QPoint(40, 80));
        QVERIFY(!first->isChecked());
        QVERIFY(!second->isChecked());
        QCOMPARE(paint(menu).pixelColor(30, 80), QColor(Qt::white));
        // Marks the first row again, so that the move into the shadow band has something to clear.
        sendMove(&menu, QPoint(40, 30));
        sendMove(&menu, QPoint(5, 5));
        QVERIFY(!first->isChecked());
    }

    void releaseOnRowTriggersQueuedAndHides()
    {
        auto *menu = new KivPrettyMenu;
        Receiver receiver;
        receiver.menu = menu;
        QAction *first = menu->addAction(QStringLiteral("One"), &receiver, SLOT(onChosen(bool)));
        menu->addAction(QStringLiteral("Two"), nullptr, nullptr);
        // The spy is connected directly and sees the signal during the release, whereas the
        // receiver's slot waits for the event loop.
        QSignalSpy triggered(first, &QAction::triggered);
        menu->show();
        QVERIFY(menu->isVisible());
        sendMouse(menu, QEvent::MouseButtonRelease, QPoint(40, 30));
        QCOMPARE(triggered.size(), 1);
        QCOMPARE(triggered.at(0).at(0).toBool(), true);
        QVERIFY(!menu->isVisible());
        QVERIFY(receiver.calls.isEmpty()); // queued
        // Spins the event loop, which is what delivers the queued call.
        QTRY_COMPARE(receiver.calls.size(), 1);
        QCOMPARE(receiver.calls.at(0), true);
        QVERIFY(!receiver.menuVisibleAtCall);
        delete menu;
    }

    void releaseElsewhereKeepsOpen_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::newRow("disabled row") << QPoint(40, 16 + 8 + 75);
        QTest::newRow("shadow band") << QPoint(5, 60);
        // A negative x is a placeholder: the arrow's middle depends on the menu's width and is
        // computed in the test. The disabled row's y is 16 + 8 for the arrow plus 75, the middle
        // of the second row.
        QTest::newRow("arrow") << QPoint(-1, 20);
    }

    void releaseElsewhereKeepsOpen()
    {
        QFETCH(QPoint, pos);
        KivPrettyMenu menu;
        QAction *first = menu.addAction(QStringLiteral("One"), nullptr, nullptr);
        QAction *second = menu.addAction(QStringLiteral("Two"), nullptr, nullptr);
        second->setEnabled(false);
        menu.setArrow(Qt::AlignTop, -1);
        QPoint p = pos;
        if (p.x() < 0)
            p = QPoint(20 + (menu.width() - 40 - 22) / 2 + 11, 16 + 6);
        QSignalSpy firstSpy(first, &QAction::triggered);
        QSignalSpy secondSpy(second, &QAction::triggered);
        menu.show();
        sendMouse(&menu, QEvent::MouseButtonRelease, p);
        QVERIFY(menu.isVisible());
        QCOMPARE(firstSpy.size() + secondSpy.size(), 0);
    }

    // exec() returns while the menu is still open, unlike QMenu::exec(), which blocks until the
    // menu closes.
    void execMovesAndShows()
    {
        KivPrettyMenu menu;
        menu.addAction(QStringLiteral("One"), nullptr, nullptr);
        menu.exec(QPoint(30, 40));
        QVERIFY(menu.isVisible());
        QCOMPARE(menu.pos(), QPoint(30, 40));
    }
};

// Classes with Q_OBJECT are defined in this .cpp, so the generated moc code has to be included
// after them.
QTEST_MAIN(TestKivPrettyMenu)
#include "tst_kivprettymenu.moc"
