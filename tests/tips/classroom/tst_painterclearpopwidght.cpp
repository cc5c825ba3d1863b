/*
 * Drives the pop-up that clears board writing through the mouse, direct button clicks and the
 * signals of AISignals, and checks its rows, size, tips and emitted results. The helpers look rows
 * and buttons up among the pop-up's children at each call, since rows come and go. Two rules run
 * through the tests: a lone row needs no choice, while two rows need at least one checked before
 * anything is cleared. Voice commands report back through a handled flag that is read straight
 * after the emit.
 */
#include "tips/classroom/painterClearPopWidght.h"
#include "tips/classroom/painterClearPopWidght_p.h"

#include "AISignals.h"
#include "BalloonTipInRoom.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

QPixmap solid(int w, int h, const QColor &color)
{
    QPixmap pixmap(w, h);
    pixmap.fill(color);
    return pixmap;
}

// The tests take index 0 as the first row added and index 1 as the second.
QList<ContentItemView *> rows(const painterClearPopWidght &pop)
{
    return pop.findChildren<ContentItemView *>();
}

// Matches on the shown text, which in these tests is the text id itself. Returns nullptr when no
// button carries it.
QPushButton *button(const painterClearPopWidght &pop, const char *textId)
{
    for (QPushButton *b : pop.findChildren<QPushButton *>()) {
        if (b->text() == QLatin1String(textId))
            return b;
    }
    return nullptr;
}

// The flag starts false, so true can only come from a receiver that ran during the emit. A queued
// connection would answer too late to be seen here.
bool clearing(ClearWritingOP op)
{
    bool handled = false;
    QString message;
    emit AISignals::instance().controlClearWriting(op, handled, message);
    return handled;
}

} // namespace

class TestPainterClearPop : public QObject
{
    Q_OBJECT

private slots:
    void sizeFollowsRows_data();
    void sizeFollowsRows();
    void subtitleAddsLines();
    void loneRowIsClearedWithoutChoice();
    void twoRowsNeedAChoice();
    void bothCheckedKeepOrder();
    void noRowOnlyCloses();
    void thirdRowIsIgnored();
    void resetRemovesRows();
    void finishTipOutlivesHiddenPopup();
    void voiceClearWriting_data();
    void voiceClearWriting();
    void voiceClearWritingWithOneRow();
    void voiceSequence();
    void voiceConfirmIgnoresCase();
    void nameWrapsToTwoLines();
    void thumbnailFillsRoundedBox();
    void checkBoxPainted();
    void cursorPlacementKeepsClearOfScreenEdges();
    void titleStripMovesWindow();
};

void TestPainterClearPop::sizeFollowsRows_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("height");
    // Each row adds 74 to the bare height: 172, 172 + 74 = 246, 246 + 74 = 320.
    QTest::newRow("none") << 0 << 172;
    QTest::newRow("one") << 1 << 246;
    QTest::newRow("two") << 2 << 320;
}

void TestPainterClearPop::sizeFollowsRows()
{
    QFETCH(int, count);
    QFETCH(int, height);
    painterClearPopWidght pop(false);
    for (int i = 0; i < count; ++i)
        pop.addContend(solid(40, 40, Qt::red), QStringLiteral("Board %1").arg(i), QString::number(i));
    QCOMPARE(pop.size(), QSize(504, height));
}

void TestPainterClearPop::subtitleAddsLines()
{
    painterClearPopWidght pop(false);
    QFont font = pop.font();
    font.setPixelSize(14);
    const QFontMetrics fm(font);
    QString text = QStringLiteral("Clear the writing of this board");
    // Stops at the first text wider than 480, which is just long enough to need a second line.
    while (fm.horizontalAdvance(text) <= 480)
        text += QStringLiteral(" and more");
    pop.setSubtitle(text);
    // A line is never lower than 16. Ascent 11 and descent 3 give 16 and a height of 172 + 32 =
    // 204; 13 and 4 give 17 and 206.
    const int lineHeight = qMax(16, fm.ascent() + fm.descent());
    QCOMPARE(pop.height(), 172 + 2 * lineHeight);
    // An empty subtitle takes no room at all, so the height returns to the bare value.
    pop.setSubtitle(QString());
    QCOMPARE(pop.height(), 172);
}

void TestPainterClearPop::loneRowIsClearedWithoutChoice()
{
    painterClearPopWidght pop(false);
    pop.addContend(solid(40, 40, Qt::red), QStringLiteral("Mine"), QStringLiteral("mine"));
    pop.showWidget();
    ContentItemView *row = rows(pop).value(0);
    QVERIFY(row);
    QVERIFY(!row->isCheckable());
    // A click on a row that is not checkable must leave it unchecked. The row is cleared all the
    // same, because it is the only one.
    QTest::mouseClick(row, Qt::LeftButton);
    QVERIFY(!row->isChecked());
    // The button already has its active colour, as nothing is left to choose.
    QVERIFY(button(pop, "ID_ClearBoard_BtnClear")->styleSheet().contains(QLatin1String("242, 48, 49")));

    QSignalSpy cleared(&pop, &painterClearPopWidght::clearButtonClick);
    QTest::mouseClick(button(pop, "ID_ClearBoard_BtnClear"), Qt::LeftButton);
    QCOMPARE(cleared.count(), 1);
    // The signal carries the keys given as the third argument of addContend(), not the shown
    // names.
    QCOMPARE(cleared.at(0).at(0).value<QList<QString>>(), QList<QString> { QStringLiteral("mine") });
    QVERIFY(!pop.isVisible());
}

void TestPainterClearPop::twoRowsNeedAChoice()
{
    painterClearPopWidght pop(false);
    pop.addContend(solid(40, 40, Qt::red), QStringLiteral("Mine"), QStringLiteral("mine"));
    pop.addContend(solid(40, 40, Qt::blue), QStringLiteral("Others"), QStringLiteral("others"));
    pop.showWidget();
    QPushButton *clear = button(pop, "ID_ClearBoard_BtnClear");
    // With nothing checked the button is only painted dim. It stays enabled so that a click still
    // arrives and can raise the tip.
    QVERIFY(clear->styleSheet().contains(QLatin1String("129, 34, 35")));
    QVERIFY(clear->isEnabled());

    QSignalSpy cleared(&pop, &painterClearPopWidght::clearButtonClick);
    QTest::mouseClick(clear, Qt::LeftButton);
    // The refused click must emit nothing and leave the pop-up open for another try.
    QCOMPARE(cleared.count(), 0);
    QVERIFY(pop.isVisible());
    const auto tips = pop.findChildren<BalloonTipInRoom *>();
    QCOMPARE(tips.size(), 1);
    QCOMPARE(tips.first()->text(), QStringLiteral("ID_ClearBoard_PromptEmpty"));
    QCOMPARE(tips.first()->showTime(), 3000);
    QVERIFY(tips.first()->isVisible());

    ContentItemView *second = rows(pop).value(1);
    // Checking one row is enough to turn the button active, and only that row's key is reported.
    QTest::mouseClick(second, Qt::LeftButton);
    QVERIFY(second->isChecked());
    QVERIFY(clear->styleSheet().contains(QLatin1String("242, 48, 49")));
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(cleared.at(0).at(0).value<QList<QString>>(), QList<QString> { QStringLiteral("others") });
    QVERIFY(!pop.isVisible());
}

void TestPainterClearPop::bothCheckedKeepOrder()
{
    painterClearPopWidght pop(false);
    pop.addContend(QPixmap(), QStringLiteral("Mine"), QStringLiteral("mine"));
    pop.addContend(QPixmap(), QStringLiteral("Others"), QStringLiteral("others"));
    // Checked in reverse on purpose: the keys must come out in row order, not in the order of
    // checking.
    rows(pop)[1]->setChecked(true);
    rows(pop)[0]->setChecked(true);
    QSignalSpy cleared(&pop, &painterClearPopWidght::clearButtonClick);
    // click() works on a button that is not on screen, so the pop-up need not be shown first.
    button(pop, "ID_ClearBoard_BtnClear")->click();
    QCOMPARE(cleared.at(0).at(0).value<QList<QString>>(),
        (QList<QString> { QStringLiteral("mine"), QStringLiteral("others") }));
}

void TestPainterClearPop::noRowOnlyCloses()
{
    painterClearPopWidght pop(false);
    pop.showWidget();
    QSignalSpy cleared(&pop, &painterClearPopWidght::clearButtonClick);
    button(pop, "ID_ClearBoard_BtnClear")->click();
    // With no rows there is nothing to clear or to choose, so neither the signal nor a tip is
    // expected, only the closing.
    QCOMPARE(cleared.count(), 0);
    QVERIFY(!pop.isVisible());
    QVERIFY(pop.findChildren<BalloonTipInRoom *>().isEmpty());
}

void TestPainterClearPop::thirdRowIsIgnored()
{
    painterClearPopWidght pop(false);
    for (const char *key : { "a", "b", "c" })
        pop.addContend(QPixmap(), QString::fromLatin1(key), QString::fromLatin1(key));
    // Two rows are the limit. A further addContend() changes neither the row count nor the height.
    QCOMPARE(rows(pop).size(), 2);
    QCOMPARE(pop.height(), 320);
}

void TestPainterClearPop::resetRemovesRows()
{
    painterClearPopWidght pop(false);
    pop.addContend(QPixmap(), QStringLiteral("a"), QStringLiteral("a"));
    pop.addContend(QPixmap(), QStringLiteral("b"), QStringLiteral("b"));
    pop.reset();
    // Read without returning to the event loop, so the rows must have left the pop-up's child tree
    // when reset() returns. A row merely queued with deleteLater() would still be found.
    QVERIFY(rows(pop).isEmpty());
    QCOMPARE(pop.height(), 172);
    pop.addContend(QPixmap(), QStringLiteral("c"), QStringLiteral("c"));
    QCOMPARE(rows(pop).size(), 1);
    // The first row after a reset is a lone row again and must not keep the checkable state of the
    // earlier pair.
    QVERIFY(!rows(pop)[0]->isCheckable());
}

void TestPainterClearPop::finishTipOutlivesHiddenPopup()
{
    // Regression: the confirmation tip used to be hidden together with the pop-up.
    QWidget host;
    host.setGeometry(100, 100, 600, 400);
    host.show();
    painterClearPopWidght pop(false, &host);
    pop.addContend(QPixmap(), QStringLiteral("Mine"), QStringLiteral("mine"));
    pop.showWidget();
    button(pop, "ID_ClearBoard_BtnClear")->click();
    QVERIFY(!pop.isVisible());
    const auto tips = pop.findChildren<BalloonTipInRoom *>();
    QCOMPARE(tips.size(), 1);
    BalloonTipInRoom *tip = tips.first();
    // The tip is a child of the hidden pop-up. Qt reports such a child as visible only if it is a
    // window of its own.
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->text(), QStringLiteral("ID_ClearBoard_PromptClearFinish"));
    QCOMPARE(tip->height(), 32);
    QCOMPARE(tip->showTime(), 3000);
    // Centred on the host, not on the pop-up. The host's centre is (399, 299), so a tip 200 wide
    // and 32 high would sit at (299, 283).
    QCOMPARE(tip->pos(), host.geometry().center() - QPoint(tip->width() / 2, tip->height() / 2));
}

void TestPainterClearPop::voiceClearWriting_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("second");
    QTest::newRow("2") << 2 << true << false;
    QTest::newRow("6") << 6 << true << false;
    QTest::newRow("3") << 3 << false << true;
    QTest::newRow("7") << 7 << false << true;
    QTest::newRow("8") << 8 << true << true;
    // Checks no row, yet the command must still be reported as handled.
    QTest::newRow("1") << 1 << false << false;
}

void TestPainterClearPop::voiceClearWriting()
{
    QFETCH(int, op);
    QFETCH(bool, first);
    QFETCH(bool, second);
    painterClearPopWidght pop(false);
    pop.addContend(QPixmap(), QStringLiteral("a"), QStringLiteral("a"));
    pop.addContend(QPixmap(), QStringLiteral("b"), QStringLiteral("b"));
    // The rows exist already, but a pop-up that was not shown must leave the command to others.
    QVERIFY(!clearing(ClearWritingOP(op)));
    pop.showWidget();
    QVERIFY(clearing(ClearWritingOP(op)));
    QCOMPARE(rows(pop)[0]->isChecked(), first);
    QCOMPARE(rows(pop)[1]->isChecked(), second);
    // Operation 8 has just checked both rows, so each unselect command has something to undo.
    if (op == 8) {
        QVERIFY(clearing(ClearWriting_UnselectMine));
        QVERIFY(clearing(ClearWriting_UnselectOthers));
        QVERIFY(!rows(pop)[0]->isChecked() && !rows(pop)[1]->isChecked());
    }
}

void TestPainterClearPop::voiceClearWritingWithOneRow()
{
    painterClearPopWidght pop(false);
    pop.addContend(QPixmap(), QStringLiteral("a"), QStringLiteral("a"));
    pop.showWidget();
    // A lone row is not checkable, so a select command is refused, while the "only" command is
    // accepted without checking anything.
    QVERIFY(clearing(ClearWriting_OnlyMine));
    QVERIFY(!clearing(ClearWriting_SelectMine));
    QVERIFY(!rows(pop)[0]->isChecked());
}

void TestPainterClearPop::voiceSequence()
{
    painterClearPopWidght pop(false);
    QWidget other;
    pop.addContend(QPixmap(), QStringLiteral("a"), QStringLiteral("a"));
    pop.addContend(QPixmap(), QStringLiteral("b"), QStringLiteral("b"));
    pop.showWidget();
    auto run = [](QWidget *target, int op) {
        bool handled = false;
        QString message;
        emit AISignals::instance().tryToExecuteSequenceCommand(target, SequenceOP(op), handled, message);
        return handled;
    };
    // Commands name their target widget, and the pop-up must not react to one meant for another.
    QVERIFY(!run(&other, 7));
    // Refused while there are two rows, and a refused command must not change a check mark.
    QVERIFY(!run(&pop, 4));
    QVERIFY(!rows(pop)[0]->isChecked());
    QVERIFY(run(&pop, 8));
    QVERIFY(rows(pop)[1]->isChecked() && !rows(pop)[0]->isChecked());
    QVERIFY(run(&pop, 9));
    QVERIFY(rows(pop)[0]->isChecked());
    QVERIFY(run(&pop, 10));
    QVERIFY(!rows(pop)[0]->isChecked() && !rows(pop)[1]->isChecked());
    // Leaves a row checked again after everything was unchecked. The clear command below depends
    // on it, as two rows without a choice clear nothing.
    QVERIFY(run(&pop, 7));
    QSignalSpy cleared(&pop, &painterClearPopWidght::clearButtonClick);
    QVERIFY(run(&pop, 1));
    QCOMPARE(cleared.count(), 1);
    // Clearing hid the pop-up. Without showing it again, the last check would pass even if the
    // cancel command closed nothing.
    pop.showWidget();
    QSignalSpy cancelled(&pop, &painterClearPopWidght::clickCancel);
    QVERIFY(run(&pop, 3));
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(!pop.isVisible());
}

void TestPainterClearPop::voiceConfirmIgnoresCase()
{
    painterClearPopWidght pop(false);
    pop.showWidget();
    QSignalSpy cancelled(&pop, &painterClearPopWidght::clickCancel);
    bool handled = false;
    // An unknown id must leave the flag untouched, so the same variable can serve for the second
    // try.
    emit AISignals::instance().controlConfirm(&pop, QStringLiteral("nothing"), handled);
    QVERIFY(!handled);
    emit AISignals::instance().controlConfirm(&pop, QStringLiteral("id_clearboard_btnnotclear"), handled);
    // The id was sent in lower case, unlike the mixed case of the text ids used elsewhere in these
    // tests.
    QVERIFY(handled);
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(!pop.isVisible());
}

void TestPainterClearPop::nameWrapsToTwoLines()
{
    QFont font;
    font.setPixelSize(14);
    const QFontMetrics fm(font);
    QCOMPARE(wrapContentName(QString(), fm, 228), QString());
    QCOMPARE(wrapContentName(QStringLiteral("Short"), fm, 228), QStringLiteral("Short"));

    // No spaces to break at, so the break has to fall between letters. If "w" were 10 wide and
    // "..." 9, the first line would hold 22 letters (220) and the second 21 plus the dots (219).
    const QString longName = QString(200, QLatin1Char('w'));
    const QString wrapped = wrapContentName(longName, fm, 228);
    const QStringList lines = wrapped.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QVERIFY(fm.horizontalAdvance(lines[0]) <= 228);
    // One more letter must not fit. This proves that the line is filled and not merely short
    // enough.
    QVERIFY(fm.horizontalAdvance(lines[0] + QLatin1Char('w')) > 228);
    QVERIFY(lines[1].endsWith(QLatin1String("...")));
    QVERIFY(fm.horizontalAdvance(lines[1]) <= 228);
    QVERIFY(fm.horizontalAdvance(lines[1].chopped(3) + QLatin1String("w...")) > 228);

    ContentItemView row(nullptr, QPixmap(), longName, QStringLiteral("k"));
    bool found = false;
    for (QLabel *label : row.findChildren<QLabel *>())
        found = found || label->text() == wrapped;
    // The label must carry the very same text, which ties the row to the 14 pixel font and the
    // width of 228 used above.
    QVERIFY(found);
}

void TestPainterClearPop::thumbnailFillsRoundedBox()
{
    // A tall picture: red top and bottom thirds, green middle; the cut keeps the middle.
    QImage tall(100, 300, QImage::Format_ARGB32);
    tall.fill(Qt::red);
    for (int y = 100; y < 200; ++y)
        for (int x = 0; x < 100; ++x)
            tall.setPixelColor(x, y, Qt::green);
    ContentItemView row(nullptr, QPixmap::fromImage(tall), QStringLiteral("n"), QStringLiteral("k"));
    row.resize(480, 74);
    QLabel *thumb = nullptr;
    for (QLabel *label : row.findChildren<QLabel *>())
        if (label->size() == QSize(100, 58))
            thumb = label;
    QVERIFY(thumb);
    const QImage image = thumb->grab().toImage();
    // The picture is already 100 wide, so filling the 100 by 58 box keeps rows 121 to 178 of the
    // 300, all within the green band.
    QCOMPARE(image.pixelColor(50, 29), QColor(Qt::green));
    // Fitting the whole picture instead would make it about 19 wide and leave this right edge
    // empty.
    QCOMPARE(image.pixelColor(99, 29), QColor(Qt::green));
    // The corner lies outside the rounded outline and has to stay mostly transparent.
    QVERIFY(image.pixelColor(0, 0).alpha() < 128);
}

void TestPainterClearPop::checkBoxPainted()
{
    painterClearPopWidght pop(false);
    pop.addContend(QPixmap(), QStringLiteral("a"), QStringLiteral("a"));
    pop.addContend(QPixmap(), QStringLiteral("b"), QStringLiteral("b"));
    pop.showWidget();
    ContentItemView *row = rows(pop)[0];
    QCOMPARE(row->width(), 480);
    // The box is centred in the 74 high row, (74 - 16) / 2 = 29, and ends 28 before the right
    // edge: 480 - 28 - 16 = 436.
    QCOMPARE(row->checkBoxRect(), QRect(436, 29, 16, 16));
    row->setChecked(true);
    const QImage image = row->grab().toImage();
    // The stub check mark is a blue rounded square.
    QCOMPARE(image.pixelColor(444, 37), QColor(0x3d, 0x7e, 0xff));
}

void TestPainterClearPop::cursorPlacementKeepsClearOfScreenEdges()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // So close to the corner that the pop-up cannot fit beside the cursor and has to be pushed
    // back.
    QCursor::setPos(screen.bottomRight() - QPoint(10, 10));
    painterClearPopWidght pop(true);
    pop.showWidget();
    // On a 1920 by 1080 screen right() is 1919 and bottom() 1079, so a pop-up of 504 by 172 lands
    // at (1375, 827).
    QCOMPARE(pop.pos(), QPoint(screen.right() - 40 - pop.width(), screen.bottom() - 80 - pop.height()));

    painterClearPopWidght centred(false);
    centred.showWidget();
    // With false the cursor plays no part. On the same screen the result is (959 - 252, 539 - 86)
    // = (707, 453).
    QCOMPARE(centred.pos(), screen.center() - QPoint(centred.width() / 2, centred.height() / 2));
}

void TestPainterClearPop::titleStripMovesWindow()
{
    painterClearPopWidght pop(false);
    pop.showWidget();
    QWindow *window = pop.windowHandle();
    QVERIFY(window);
    QVERIFY(pop.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(pop.windowModality(), Qt::ApplicationModal);
    // Positions are relative to the window. Once the window has followed the pointer by shift, the
    // same screen point lies that much nearer its origin, so the release subtracts it.
    auto drag = [window](const QPoint &from, const QPoint &delta, const QPoint &shift) {
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(window, from + delta);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, from + delta - shift);
    };
    const QPoint start = pop.pos();
    // Below the title strip (y 10 to 65) nothing moves.
    drag(QPoint(200, 66), QPoint(30, 30), QPoint());
    QCOMPARE(pop.pos(), start);
    // y = 65 is the last row that still drags, one pixel above the press that did nothing.
    drag(QPoint(200, 65), QPoint(30, 30), QPoint(30, 30));
    QCOMPARE(pop.pos(), start + QPoint(30, 30));
}

QTEST_MAIN(TestPainterClearPop)
#include "tst_painterclearpopwidght.moc"
