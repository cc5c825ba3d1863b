/*
 * Exercises the shop panel with its two lists, goods on sale and goods not on sale, by feeding it
 * goods, clicking its real buttons and reading back signals, captions, tips and geometry. The
 * Panel helper builds the widget and looks up its children by type or object name, so those names
 * are part of what the tests rely on. Tests that click show the window first; the others leave it
 * hidden and therefore ask isHidden() rather than isVisible(). Much of the behaviour spans both
 * lists: the click guard, the image update and the notice shown when nothing is on sale.
 */
#include "classroom/shop/VuShoppingWidgetInRoom.h"
#include "frames/panels/QMoveHandler.h"

#include "BalloonTipInRoom.h"
#include "KivTestUtils.h"
#include "MessageCapture.h"
#include "VuListView.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QTranslator>
#include <QtMath>
#include <QtTest>

namespace {

// No image is set here, so a picture found in a list item later comes from updateImage().
VuItemInfo good(uint id, const QString &action)
{
    VuItemInfo info;
    info.goodsId = id;
    info.name = QStringLiteral("Good %1").arg(id);
    info.price = QStringLiteral("1.00");
    info.actionText = action;
    return info;
}

QList<VuItemInfo> goods(std::initializer_list<uint> ids, const QString &action)
{
    QList<VuItemInfo> list;
    for (uint id : ids)
        list.append(good(id, action));
    return list;
}

// Rounds down as the widget's sizes do: a tab 111 wide at scale 1.5 gives 166.5 and so 166.
// Rounding to the nearest would be one pixel off.
int fl(double length, double scale)
{
    return qFloor(length * scale);
}

// Some captions in a language whose words run long.
class LongCaptions : public QTranslator
{
public:
    // A null string makes Qt fall back to the source text, so captions other than these two still
    // read as their IDs.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(sourceText, "ID_Vu_WaitSell") == 0)
            return QStringLiteral("Waiting to go on sale, all of them");
        // The trailing space matters, as the count is put directly behind the caption: "On sale "
        // and 3 give "On sale 3".
        if (qstrcmp(sourceText, "ID_Vu_Selling") == 0)
            return QStringLiteral("On sale ");
        return QString();
    }
    // A QTranslator without a loaded file calls itself empty, and installTranslator() then returns
    // false without announcing a language change.
    bool isEmpty() const override { return false; }
};

struct Panel {
    // A child that is not found leaves a null pointer here, so renaming an object in the widget
    // breaks the tests that use it.
    explicit Panel(double scale, bool movable = true) : widget(scale, movable)
    {
        sell = widget.findChild<VuListSellView *>();
        unsell = widget.findChild<VuListUnSellView *>();
        sellingTab = widget.findChild<QToolButton *>(QStringLiteral("sellingTab"));
        waitSellTab = widget.findChild<QToolButton *>(QStringLiteral("waitSellTab"));
        pages = widget.findChild<QStackedWidget *>(QStringLiteral("pages"));
    }

    // The action buttons share one object name, so the right one is found by place: its centre
    // must lie in the good's row, both in global coordinates. The rows need their final layout for
    // this, hence the tests show the window first. Gives null when no button lies in the row.
    QPushButton *actionButton(VuListView *list, uint id) const
    {
        const QRect row = list->getRectById(id);
        for (QPushButton *button : list->findChildren<QPushButton *>(QStringLiteral("actionButton"))) {
            if (row.contains(button->mapToGlobal(button->rect().center())))
                return button;
        }
        return nullptr;
    }

    // Takes the object name of a scroll area, "sellScroll" or "unsellScroll"; another name would
    // dereference null.
    QLabel *endLine(const char *page) const
    {
        return widget.findChild<QScrollArea *>(QLatin1String(page))->findChild<QLabel *>(QStringLiteral("endLabel"));
    }

    // Null until a click has been refused for the first time, as the tip is created on demand.
    BalloonTipInRoom *busyTip() const { return widget.findChild<BalloonTipInRoom *>(QStringLiteral("busyTip")); }

    // The pointers below refer to children owned by this widget and are valid as long as it lives.
    VuShoppingWidgetInRoom widget;
    VuListSellView *sell = nullptr;
    VuListUnSellView *unsell = nullptr;
    QToolButton *sellingTab = nullptr;
    QToolButton *waitSellTab = nullptr;
    QStackedWidget *pages = nullptr;
};

} // namespace

class TestVuShoppingWidgetInRoom : public QObject
{
    Q_OBJECT

private slots:
    void frameAndStart_data();
    void frameAndStart();
    void guardRefusesSecondClickInEitherList_data();
    void guardRefusesSecondClickInEitherList();
    void busyTipIsKeptAndPlacedAgain();
    void endLines_data();
    void endLines();
    void captionsCarryTheCount();
    void longCaptionKeepsItsCount();
    void addSellGoodsSwitchesTabs();
    void updateImageReachesEitherList();
    void notOnSaleListHearsWhenNothingIsOnSale();
    void removeTakesIdsAbove2To31();
    void moveScope();
    void closeButtonOnlyAsks();
};

void TestVuShoppingWidgetInRoom::frameAndStart_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
}

void TestVuShoppingWidgetInRoom::frameAndStart()
{
    QFETCH(double, scale);
    Panel panel(scale);
    // At scale 1.5 this expects 634 by 1062, since 423 * 1.5 = 634.5 is cut. Equal minimum and
    // maximum sizes in the next check mean that the user cannot resize the panel.
    QCOMPARE(panel.widget.size(), QSize(fl(423, scale), fl(708, scale)));
    QCOMPARE(panel.widget.minimumSize(), panel.widget.maximumSize());
    QVERIFY(panel.widget.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(panel.widget.windowFlags() & Qt::NoDropShadowWindowHint);
    QCOMPARE(panel.widget.windowType(), Qt::Tool);
    QVERIFY(panel.widget.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(panel.sell && panel.unsell);
    QVERIFY(panel.sellingTab->isChecked());
    QCOMPARE(panel.pages->currentIndex(), 0);
    QVERIFY(panel.widget.isUpShopEmpty());
    // The window is never shown in this test, so isVisible() would be false whatever the panel
    // does; isHidden() tells whether the line itself was hidden.
    QVERIFY(panel.endLine("sellScroll")->isHidden());
    QVERIFY(panel.endLine("unsellScroll")->isHidden());
    QCOMPARE(panel.sellingTab->size(), QSize(fl(111, scale), fl(48, scale)));
    QCOMPARE(panel.widget.findChild<QPushButton *>(QStringLiteral("closeButton"))->size(),
        QSize(fl(36, scale), fl(36, scale)));
    QCOMPARE(panel.widget.findChild<QScrollArea *>(QStringLiteral("sellScroll"))->height(), fl(584, scale));
    QCOMPARE(panel.widget.findChild<QScrollArea *>(QStringLiteral("sellScroll"))->horizontalScrollBarPolicy(),
        Qt::ScrollBarAlwaysOff);
    // Finger drags scroll both pages.
    for (const char *page : { "sellScroll", "unsellScroll" }) {
        QWidget *viewport = panel.widget.findChild<QScrollArea *>(QLatin1String(page))->viewport();
        // Just the attribute that lets touch events in is checked; no drag is played.
        QVERIFY(viewport->testAttribute(Qt::WA_AcceptTouchEvents));
    }
}

void TestVuShoppingWidgetInRoom::guardRefusesSecondClickInEitherList_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
}

void TestVuShoppingWidgetInRoom::guardRefusesSecondClickInEitherList()
{
    QFETCH(double, scale);
    Panel panel(scale);
    panel.widget.updateAllUpShop(goods({ 1, 2 }, QStringLiteral("Take down")));
    panel.widget.updateAllDownShop(goods({ 3, 4 }, QStringLiteral("Put up")));
    panel.widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel.widget));
    QSignalSpy down(&panel.widget, &VuShoppingWidgetInRoom::signalDownGood);
    QSignalSpy up(&panel.widget, &VuShoppingWidgetInRoom::signalUpGood);

    QTest::mouseClick(panel.actionButton(panel.sell, 1), Qt::LeftButton);
    // Started right after the accepted click, so it may read slightly less than the time the guard
    // has really run.
    QElapsedTimer guarded;
    guarded.start();
    QCOMPARE(down.count(), 1);
    QCOMPARE(down.at(0).at(0).toUInt(), 1u);
    QVERIFY(!panel.busyTip());

    // The same list, then the other one: both refused within the guard.
    QTest::mouseClick(panel.actionButton(panel.sell, 2), Qt::LeftButton);
    QCOMPARE(down.count(), 1);
    BalloonTipInRoom *tip = panel.busyTip();
    QVERIFY(tip);
    QVERIFY(tip->isVisible());
    // The tip starts 40 scaled pixels right of the refused row. At scale 1, a row at x 100 that is
    // 300 wide has its right edge at 399, which puts the tip at 439; at 1.5 the gap is 60.
    QCOMPARE(tip->pos(), panel.sell->getRectById(2).topRight() + QPoint(fl(40, scale), 0));

    // Changing tabs is not held back by the guard; just the action buttons are.
    QTest::mouseClick(panel.waitSellTab, Qt::LeftButton);
    QCOMPARE(panel.pages->currentIndex(), 1);
    QTest::mouseClick(panel.actionButton(panel.unsell, 4), Qt::LeftButton);
    QCOMPARE(up.count(), 0);
    // The tip of the first list is moved and used again, not replaced by a second one.
    QCOMPARE(panel.busyTip(), tip);
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->pos(), panel.unsell->getRectById(4).topRight() + QPoint(fl(40, scale), 0));
    QCOMPARE(tip->showTime(), 3000);
    QCOMPARE(tip->height(), fl(48, scale));
    QCOMPARE(tip->findChild<QLabel *>()->text(), QStringLiteral("ID_Vu_OperationTryAgainLater"));
    // As a window of its own the tip has a global position, which is why pos() can be compared
    // with the global row rectangles above.
    QVERIFY(tip->isWindow());

    // One guard interval later a click passes again: never before (coarse
    // timers may fire 5 % early), later only on a loaded machine.
    const auto clickPasses = [&] {
        // Clicks refused during the guard emit nothing, so repeating them does not disturb the
        // count. The waiting macro may call this once more after a success; that click falls into
        // the newly started guard, and up stays at 1.
        QTest::mouseClick(panel.actionButton(panel.unsell, 4), Qt::LeftButton);
        return up.count() > 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(clickPasses(), KivTest::kWaitMs);
    // Multiplying first matters in integer arithmetic, where 95 / 100 alone would be 0. A guard of
    // 1000 ms would have to last at least 950.
    QVERIFY2(guarded.elapsed() >= VuShoppingWidgetInRoom::kGuardMs * 95 / 100,
        qPrintable(QString::number(guarded.elapsed())));
    QCOMPARE(up.count(), 1);
    QCOMPARE(up.at(0).at(0).toUInt(), 4u);
    QCOMPARE(down.count(), 1);
}

void TestVuShoppingWidgetInRoom::busyTipIsKeptAndPlacedAgain()
{
    Panel panel(1.0);
    panel.widget.updateAllUpShop(goods({ 1, 2 }, QStringLiteral("Take down")));
    panel.widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel.widget));
    QTest::mouseClick(panel.actionButton(panel.sell, 1), Qt::LeftButton);
    // The second click on the same good is refused as well, which creates the tip. Nothing waits
    // between the clicks, so they all fall into one guard interval.
    QTest::mouseClick(panel.actionButton(panel.sell, 1), Qt::LeftButton);
    QPointer<BalloonTipInRoom> tip = panel.busyTip();
    QVERIFY(tip);
    // Hiding it by hand does what the end of its show time would do; the next refused click must
    // bring back this same object at the new row.
    tip->hide();
    QTest::mouseClick(panel.actionButton(panel.sell, 2), Qt::LeftButton);
    QCOMPARE(panel.busyTip(), tip.data());
    QCOMPARE(panel.widget.findChildren<BalloonTipInRoom *>().size(), 1);
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->pos(), panel.sell->getRectById(2).topRight() + QPoint(40, 0));
}

void TestVuShoppingWidgetInRoom::endLines_data()
{
    QTest::addColumn<bool>("onSale");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("shown");
    // The rows sit on both sides of each list's limit: the end line appears from 3 goods on sale
    // and from 5 not on sale. Removing one good from a row that shows the line therefore drops
    // just below the limit.
    QTest::newRow("2 on sale") << true << 2 << false;
    QTest::newRow("3 on sale") << true << 3 << true;
    QTest::newRow("4 not on sale") << false << 4 << false;
    QTest::newRow("5 not on sale") << false << 5 << true;
}

void TestVuShoppingWidgetInRoom::endLines()
{
    QFETCH(bool, onSale);
    QFETCH(int, count);
    QFETCH(bool, shown);
    Panel panel(1.0);
    QList<VuItemInfo> list;
    // The ids start at 1, so the removal of good 1 below finds its good in each row.
    for (int i = 0; i < count; ++i)
        list.append(good(uint(i + 1), QStringLiteral("Act")));
    QLabel *line = panel.endLine(onSale ? "sellScroll" : "unsellScroll");
    if (onSale)
        panel.widget.updateAllUpShop(list);
    else
        panel.widget.updateAllDownShop(list);
    QCOMPARE(!line->isHidden(), shown);
    QCOMPARE(line->text(), QStringLiteral("ID_Vu_scrollEnd"));
    // The page's content grows with its goods and line.
    QWidget *content = line->parentWidget();
    // The content has to take its new height at once, without a visible window that would trigger
    // the layout.
    QCOMPARE(content->height(), content->sizeHint().height());
    // One less takes the line away again.
    if (onSale)
        panel.widget.removeUpShop(1);
    else
        panel.widget.removeDownShop(1);
    // With 3 on sale, 2 are left and the line goes; in the rows where it was hidden already, it
    // must stay so.
    QVERIFY(line->isHidden());
}

void TestVuShoppingWidgetInRoom::captionsCarryTheCount()
{
    // Installed before the panel is built, so that its first captions are already translated, and
    // declared before it, so that it outlives the panel.
    LongCaptions captions;
    QCoreApplication::installTranslator(&captions);
    Panel panel(1.0);
    panel.widget.updateAllUpShop(goods({ 1, 2, 3 }, QStringLiteral("Take down")));
    QCOMPARE(panel.sellingTab->text(), QStringLiteral("On sale 3"));
    // Good 4 is not in the list yet, so updating it adds it and the count rises from 3 to 4.
    panel.widget.updateUpShop(good(4, QStringLiteral("Take down")));
    QCOMPARE(panel.sellingTab->text(), QStringLiteral("On sale 4"));
    panel.widget.clearUpShop();
    QCOMPARE(panel.sellingTab->text(), QStringLiteral("On sale 0"));
    QCoreApplication::removeTranslator(&captions);
}

void TestVuShoppingWidgetInRoom::longCaptionKeepsItsCount()
{
    LongCaptions captions;
    QCoreApplication::installTranslator(&captions);
    Panel panel(1.0);
    QList<VuItemInfo> list;
    for (uint i = 1; i <= 12; ++i)
        list.append(good(i, QStringLiteral("Put up")));
    panel.widget.updateAllDownShop(list);
    const QString caption = panel.waitSellTab->text();
    // A caption too long for the tab is shortened in its text part: the start and the full count
    // 12 stay, and the ellipsis U+2026 stands where words were dropped.
    QVERIFY2(caption.endsWith(QStringLiteral("12")), qPrintable(caption));
    QVERIFY2(caption.contains(QChar(0x2026)), qPrintable(caption));
    QVERIFY2(caption.startsWith(QStringLiteral("Wa")), qPrintable(caption));
    // The panel was not shown, so its tab may not have its style's font yet; measuring before
    // polishing could use a different font than the panel does.
    panel.waitSellTab->ensurePolished();
    QVERIFY(panel.waitSellTab->fontMetrics().horizontalAdvance(caption) <= panel.waitSellTab->width() - 2);
    QCoreApplication::removeTranslator(&captions);
}

void TestVuShoppingWidgetInRoom::addSellGoodsSwitchesTabs()
{
    Panel panel(1.0);
    panel.widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel.widget));
    // The button is offered by the empty on-sale list, so this test adds no goods.
    auto *offer = panel.sell->findChild<QPushButton *>(QStringLiteral("noticeButton"));
    QVERIFY(offer && offer->isVisible());
    QTest::mouseClick(offer, Qt::LeftButton);
    QCOMPARE(panel.pages->currentIndex(), 1);
    QVERIFY(panel.waitSellTab->isChecked());
    QVERIFY(!panel.sellingTab->isChecked());
    QTest::mouseClick(panel.sellingTab, Qt::LeftButton);
    QCOMPARE(panel.pages->currentIndex(), 0);
}

void TestVuShoppingWidgetInRoom::updateImageReachesEitherList()
{
    Panel panel(1.0);
    panel.widget.updateAllUpShop(goods({ 1 }, QStringLiteral("Take down")));
    panel.widget.updateAllDownShop(goods({ 2 }, QStringLiteral("Put up")));
    QPixmap red(20, 20);
    red.fill(Qt::red);
    QPixmap blue(20, 20);
    blue.fill(Qt::blue);
    // The caller gives an id without naming the list. Two colours, sent to the lists in turn, show
    // that each picture reaches its own good.
    panel.widget.updateImage(2, red);
    panel.widget.updateImage(1, blue);
    QCOMPARE(panel.unsell->itemById(2)->image.toImage().pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(panel.sell->itemById(1)->image.toImage().pixelColor(0, 0), QColor(Qt::blue));
}

void TestVuShoppingWidgetInRoom::notOnSaleListHearsWhenNothingIsOnSale()
{
    Panel panel(1.0);
    panel.widget.updateAllDownShop(goods({ 5 }, QStringLiteral("Put up")));
    // The notice belongs to the list not on sale but depends on the other list being empty. The
    // steps below go through each way that list changes: replaced by nothing, one added, the last
    // one removed, replaced by some, and cleared.
    panel.widget.updateAllUpShop({});
    auto *notice = panel.unsell->findChild<QLabel *>(QStringLiteral("noticeLabel"));
    QVERIFY(!notice->isHidden());
    panel.widget.updateUpShop(good(1, QStringLiteral("Take down")));
    QVERIFY(notice->isHidden());
    QVERIFY(!panel.widget.isUpShopEmpty());
    panel.widget.removeUpShop(1);
    QVERIFY(!notice->isHidden());
    panel.widget.updateAllUpShop(goods({ 2 }, QStringLiteral("Take down")));
    QVERIFY(notice->isHidden());
    panel.widget.clearUpShop();
    QVERIFY(!notice->isHidden());
    QVERIFY(panel.widget.isUpShopEmpty());
}

void TestVuShoppingWidgetInRoom::removeTakesIdsAbove2To31()
{
    Panel panel(1.0);
    // Above 2147483647, the largest int. The remove methods take an int, so the id arrives as
    // 3000000000 - 4294967296 = -1294967296 and must be turned back into unsigned before it is
    // compared.
    const uint big = 3000000000u;
    panel.widget.updateAllUpShop(goods({ big, 7 }, QStringLiteral("Take down")));
    panel.widget.updateAllDownShop(goods({ big + 1 }, QStringLiteral("Put up")));
    panel.widget.removeUpShop(static_cast<int>(big));
    panel.widget.removeDownShop(static_cast<int>(big + 1));
    QVERIFY(!panel.sell->itemById(big));
    QVERIFY(panel.unsell->isEmpty());
    // Good 7 stays, so the removal took one good and did not empty the list.
    QCOMPARE(panel.sell->getCount(), 1);
}

void TestVuShoppingWidgetInRoom::moveScope()
{
    Panel movable(1.0, true);
    auto *handler = movable.widget.findChild<QMoveHandler *>();
    QVERIFY(handler);
    // The panel may go 24 pixels past the area on each side.
    QCOMPARE(handler->moveScope(), movable.widget.screen()->geometry().adjusted(-24, -24, 24, 24));
    movable.widget.updateMoveRect(QRect(100, 50, 800, 600));
    // Traced: 100 - 24 = 76 and 50 - 24 = 26 for the corner, 800 + 48 = 848 and 600 + 48 = 648 for
    // the size.
    QCOMPARE(handler->moveScope(), QRect(76, 26, 848, 648));

    Panel fixed(1.0, false);
    QVERIFY(!fixed.widget.findChild<QMoveHandler *>());
    // A panel that cannot be moved has no handler, and the call must cope with that.
    fixed.widget.updateMoveRect(QRect(100, 50, 800, 600));
}

void TestVuShoppingWidgetInRoom::closeButtonOnlyAsks()
{
    Panel panel(1.0);
    panel.widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel.widget));
    QSignalSpy hide(&panel.widget, &VuShoppingWidgetInRoom::signalHideWidget);
    QTest::mouseClick(panel.widget.findChild<QPushButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
    QCOMPARE(hide.count(), 1);
    // The button just emits the signal; hiding the panel is left to whoever receives it.
    QVERIFY(panel.widget.isVisible());
}

QTEST_MAIN(TestVuShoppingWidgetInRoom)
#include "tst_vushoppingwidgetinroom.moc"
