/*
 * Drags a frameless dialog with simulated mouse events and compares the window geometry before and
 * after. The events go to the QWindow rather than to a widget, so the dialog itself decides
 * whether a press hits the title, the close button or an edge. The table covers both kinds of
 * dialog, and a second test checks that the close button still answers after a move.
 */
#include "frames/KivCustomNormalDialog.h"

#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

namespace {

// A left-button drag from `from` by `delta` in window coordinates; the
// release lands where the pointer is once the window has moved by windowShift.
void drag(QWindow *window, const QPoint &from, const QPoint &delta, const QPoint &windowShift)
{
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(window, from + delta);
    // The pointer stays at the same screen position while the window moves under it. From (100,
    // 30) with a delta and a shift of (40, 25), the release is at (100, 30) again in window
    // coordinates.
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, from + delta - windowShift);
}

} // namespace

// Moving and resizing by hand: neither the offscreen platform nor X11 without
// a window manager offers a system move.
class TestDialogMove : public QObject {
    Q_OBJECT

private slots:
    void testDrag_data()
    {
        QTest::addColumn<bool>("resizable");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("expected");
        const QRect start(100, 100, 400, 300);
        QTest::newRow("title strip moves") << false << QPoint(100, 30) << QPoint(40, 25) << start.translated(40, 25);
        // Row 49 still belongs to the strip and row 50 does not, so the two rows of the table
        // enclose its lower limit.
        QTest::newRow("last row of the strip moves")
            << false << QPoint(200, 49) << QPoint(-30, 10) << start.translated(-30, 10);
        QTest::newRow("below the strip stays") << false << QPoint(200, 50) << QPoint(40, 25) << start;
        QTest::newRow("close button stays") << false << QPoint(370, 20) << QPoint(-60, 30) << start;
        QTest::newRow("resizable title strip moves")
            << true << QPoint(100, 30) << QPoint(15, 15) << start.translated(15, 15);
        // x = 399 is the last column of a window 400 wide. Dragging it by -50 leaves a width of
        // 350 and the top left corner in place.
        QTest::newRow("resizable right edge resizes")
            << true << QPoint(399, 150) << QPoint(-50, 0) << QRect(100, 100, 350, 300);
        QTest::newRow("plain right edge stays") << false << QPoint(399, 150) << QPoint(-50, 0) << start;
    }
    void testDrag()
    {
        QFETCH(bool, resizable);
        QFETCH(QPoint, from);
        QFETCH(QPoint, delta);
        QFETCH(QRect, expected);
        std::unique_ptr<KivCustomNormalDialog> dialog(resizable
                ? new KivCustomNormalDialog(true, KivCustomNormalDialog::TitleType3)
                : new KivCustomNormalDialog(KivCustomNormalDialog::TitleType3));
        dialog->setTitleText(QStringLiteral("Move me"));
        // A view takes the room below the title, as the hosted views do.
        auto *centre = new QLabel(QStringLiteral("centre"));
        centre->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        dialog->setCenterWidget(centre);
        dialog->setGeometry(100, 100, 400, 300);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QWindow *window = dialog->windowHandle();
        // The platform may apply the geometry late, and the shift below is computed from the
        // actual position.
        QTRY_COMPARE(window->geometry(), QRect(100, 100, 400, 300));
        // Makes sure that the press of the "close button stays" row really lands on the button.
        QCOMPARE(dialog->childAt(370, 20), dialog->findChild<QToolButton *>());

        // The shift is zero for the rows that stay and for the one that resizes.
        drag(window, from, delta, expected.topLeft() - window->position());
        // Rows that expect no change would match at once; the pause gives an unwanted late move
        // time to show up.
        QTest::qWait(20);
        QTRY_COMPARE(window->geometry(), expected);
    }

    void testCloseButtonWorksAfterMove()
    {
        KivCustomNormalDialog dialog(KivCustomNormalDialog::TitleType3);
        // With this set, the click is reported and the dialog stays open, so its position can
        // still be checked.
        dialog.setSendCloseStatus(true);
        dialog.setGeometry(100, 100, 400, 300);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QWindow *window = dialog.windowHandle();
        QTRY_COMPARE(window->position(), QPoint(100, 100));
        drag(window, QPoint(100, 30), QPoint(20, 20), QPoint(20, 20));
        QTRY_COMPARE(window->position(), QPoint(120, 120));

        auto *close = dialog.findChild<QToolButton *>();
        QSignalSpy closeClicked(&dialog, &KivCustomNormalDialog::closeBtnClicked);
        // The click takes the same way through the window as the drag, so a drag that had not
        // ended would show here.
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, close->mapTo(&dialog, close->rect().center()));
        QCOMPARE(closeClicked.count(), 1);
        QCOMPARE(window->position(), QPoint(120, 120));
    }
};

QTEST_MAIN(TestDialogMove)
#include "tst_dialogmove.moc"
