/*
 * Exercises the goods list in its sell and unsell forms: rows keyed by id, pictures that arrive
 * separately, global row rectangles, the size signal and the notices. The tests feed VuItemInfo
 * values in through the update calls, then read the result back through itemById(), getRectById()
 * and the child widgets, which are found by object name. Some views are never shown, so their
 * checks rest on stored data, geometry or a widget's own hidden flag.
 */
#include "VuListView.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Without a name the id supplies one, so good(3) is called "Good 3". The image is left unset,
// which the picture tests rely on.
VuItemInfo good(uint id, const QString &name = QString())
{
    VuItemInfo info;
    info.goodsId = id;
    info.name = name.isEmpty() ? QStringLiteral("Good %1").arg(id) : name;
    info.price = QStringLiteral("9.90");
    info.actionText = QStringLiteral("Buy");
    return info;
}

QPixmap picture(const QColor &colour)
{
    QPixmap pixmap(40, 40);
    pixmap.fill(colour);
    return pixmap;
}

// Looks at direct children alone. After clear() no event loop runs before this is called, so the
// rows must have left the view by then and not just be waiting for deletion.
QList<QWidget *> rows(const VuListView &list)
{
    return list.findChildren<QWidget *>(QStringLiteral("VuListRow"), Qt::FindDirectChildrenOnly);
}

// Finds the button by position, because the buttons of all rows share one object name. The row
// rectangle is global, so the button's centre is mapped to global coordinates as well. Gives null
// when no button lies inside.
QPushButton *actionButtonOf(const VuListView &list, uint id)
{
    const QRect rect = list.getRectById(id);
    for (QPushButton *button : list.findChildren<QPushButton *>(QStringLiteral("actionButton"))) {
        if (rect.contains(button->mapToGlobal(button->rect().center())))
            return button;
    }
    return nullptr;
}

} // namespace

class TestVuListView : public QObject
{
    Q_OBJECT

private slots:
    void goodsArriveInOrderOneRowPerId();
    void updateItemReplacesOrAppends();
    void refreshKeepsShownPicture();
    void removeTakesTheIdAsTheSame32Bits_data();
    void removeTakesTheIdAsTheSame32Bits();
    void lookupTellsUnlistedFromIdZero();
    void rowRectIsGlobal();
    void actionButtonEmitsClickItem();
    void sizeChangedOnEveryChange();
    void sellViewOffersAddingOnlyWhenSomeoneListens();
    void unsellViewSaysNothingIsOnSale();
    void updateImageReachesTheRow();
};

void TestVuListView::goodsArriveInOrderOneRowPerId()
{
    VuListSellView list(1.0);
    QVERIFY(list.isEmpty());
    // Id 3 comes twice. The later entry replaces the earlier one, which makes three rows from four
    // goods.
    list.updateAllItems({ good(3), good(1), good(3, QStringLiteral("again")), good(2) });
    QCOMPARE(list.getCount(), 3);
    QVERIFY(!list.isEmpty());
    QCOMPARE(list.itemById(3)->name, QStringLiteral("again"));
    // A full update replaces the list instead of merging into it, so id 3 is gone afterwards.
    list.updateAllItems({ good(7) });
    QCOMPARE(list.getCount(), 1);
    QVERIFY(!list.itemById(3));
    list.clear();
    QVERIFY(list.isEmpty());
    QVERIFY(rows(list).isEmpty());
}

void TestVuListView::updateItemReplacesOrAppends()
{
    VuListUnSellView list(1.0);
    list.updateItem(good(5));
    list.updateItem(good(6));
    list.updateItem(good(5, QStringLiteral("renamed")));
    QCOMPARE(list.getCount(), 2);
    QCOMPARE(list.itemById(5)->name, QStringLiteral("renamed"));
}

void TestVuListView::refreshKeepsShownPicture()
{
    VuListSellView list(1.0);
    list.updateItem(good(5));
    list.updateImage(5, picture(Qt::red));
    // This item carries no picture, so the red one must survive the rename. The next update does
    // bring one, and blue replaces red.
    list.updateItem(good(5, QStringLiteral("renamed")));
    QCOMPARE(list.itemById(5)->image.toImage().pixelColor(0, 0), QColor(Qt::red));
    VuItemInfo withPicture = good(5);
    withPicture.image = picture(Qt::blue);
    list.updateItem(withPicture);
    QCOMPARE(list.itemById(5)->image.toImage().pixelColor(0, 0), QColor(Qt::blue));
}

void TestVuListView::removeTakesTheIdAsTheSame32Bits_data()
{
    QTest::addColumn<uint>("id");
    QTest::newRow("small") << 42u;
    QTest::newRow("zero") << 0u;
    // Does not fit a signed int: cast to int, 3000000000 becomes -1294967296, and the row of all
    // bits becomes -1. Removal has to match on the same 32 bits, not on the numeric value.
    QTest::newRow("above 2^31") << 3000000000u;
    QTest::newRow("all bits") << 0xFFFFFFFFu;
}

void TestVuListView::removeTakesTheIdAsTheSame32Bits()
{
    QFETCH(uint, id);
    VuListSellView list(1.0);
    list.updateAllItems({ good(id), good(17) });
    list.removeItem(static_cast<int>(id));
    QVERIFY(!list.itemById(id));
    QCOMPARE(list.getCount(), 1);
    // Removing an id that is no longer listed must change nothing, so good 17 stays.
    list.removeItem(static_cast<int>(id));
    QCOMPARE(list.getCount(), 1);
}

void TestVuListView::lookupTellsUnlistedFromIdZero()
{
    VuListSellView list(1.0);
    list.updateAllItems({ good(9) });
    // Zero is a valid id, so absence is told by an empty optional and an empty rectangle, never by
    // an item whose id is 0.
    QVERIFY(!list.itemById(0).has_value());
    QVERIFY(list.getRectById(0).isEmpty());
    list.updateItem(good(0));
    QVERIFY(list.itemById(0).has_value());
    QCOMPARE(list.itemById(0)->goodsId, 0u);
}

void TestVuListView::rowRectIsGlobal()
{
    QWidget window;
    // The window is moved off the screen origin and the list off the window's, so local, window
    // and global coordinates differ and a mix-up shows.
    window.move(100, 80);
    auto *list = new VuListSellView(1.0, &window);
    list->move(10, 20);
    list->updateAllItems({ good(1), good(2) });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect second = list->getRectById(2);
    QCOMPARE(second.height(), VuListView::kRowHeight);
    QCOMPARE(second.topLeft(), list->mapToGlobal(QPoint(0, VuListView::kRowHeight)));
    QCOMPARE(second.width(), list->width());
}

void TestVuListView::actionButtonEmitsClickItem()
{
    VuListSellView list(1.5);
    list.updateAllItems({ good(1), good(3000000000u) });
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy clicks(&list, &VuListView::clickItem);
    QPushButton *button = actionButtonOf(list, 3000000000u);
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Buy"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    // Read as unsigned, since this id must pass through the signal with its top bit intact.
    QCOMPARE(clicks.at(0).at(0).toUInt(), 3000000000u);
}

void TestVuListView::sizeChangedOnEveryChange()
{
    VuListUnSellView list(1.5);
    QSignalSpy changes(&list, &VuListView::sizeChanged);
    list.updateAllItems({ good(1), good(2), good(3) });
    QVERIFY(changes.count() >= 1);
    // Each row is rounded down before the rows are added up. With a row height of 45, say, that is
    // 67 a row and 201 for three, where rounding the sum would give 202.
    QCOMPARE(list.height(), 3 * qFloor(VuListView::kRowHeight * 1.5));
    changes.clear();
    // Changes the content but not the height, and the signal is expected all the same.
    list.updateItem(good(2, QStringLiteral("same size")));
    QVERIFY(changes.count() >= 1);
    changes.clear();
    list.removeItem(1);
    QVERIFY(changes.count() >= 1);
    QCOMPARE(list.height(), 2 * qFloor(VuListView::kRowHeight * 1.5));
    changes.clear();
    // Shown first because Qt holds back resize events for a hidden widget.
    list.show();
    list.resize(list.width() + 20, list.height());
    QVERIFY(changes.count() >= 1);
}

void TestVuListView::sellViewOffersAddingOnlyWhenSomeoneListens()
{
    VuListSellView list(1.0);
    auto *offer = list.findChild<QPushButton *>(QStringLiteral("noticeButton"));
    QVERIFY(offer);
    // isHidden() reads the button's own flag, so it says something even while the view is not
    // shown.
    QVERIFY(offer->isHidden());
    QSignalSpy asks(&list, &VuListView::addSellGoods);
    // The spy counts as a listener. The view may take note of the new connection late, so pending
    // events are run before looking again.
    QCoreApplication::processEvents();
    QVERIFY(!offer->isHidden());
    list.show();
    QTest::mouseClick(offer, Qt::LeftButton);
    QCOMPARE(asks.count(), 1);
    list.updateItem(good(1));
    QVERIFY(offer->isHidden());
    list.clear();
    QVERIFY(!offer->isHidden());
}

void TestVuListView::unsellViewSaysNothingIsOnSale()
{
    VuListUnSellView list(1.0);
    auto *notice = list.findChild<QLabel *>(QStringLiteral("noticeLabel"));
    QVERIFY(notice);
    // The notice needs both conditions: nothing on sale and at least one row in this list. The
    // flag alone, with the list still empty, does not show it.
    list.setSellIsEmpty(true);
    QVERIFY(notice->isHidden());
    list.updateItem(good(1));
    QVERIFY(!notice->isHidden());
    list.setSellIsEmpty(false);
    QVERIFY(notice->isHidden());
    // Asks whether the button would show if the list did. The list is never shown here, so
    // isVisible() would be false in any case.
    QVERIFY(!list.findChild<QPushButton *>(QStringLiteral("noticeButton"))->isVisibleTo(&list));
}

void TestVuListView::updateImageReachesTheRow()
{
    VuListSellView list(1.0);
    list.updateAllItems({ good(1), good(2) });
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.updateImage(2, picture(Qt::green));
    // Id 99 is not listed; the call must neither add a row nor touch an existing one.
    list.updateImage(99, picture(Qt::red));
    QCOMPARE(list.itemById(2)->image.toImage().pixelColor(0, 0), QColor(Qt::green));
    QVERIFY(list.itemById(1)->image.isNull());
    for (QLabel *label : list.findChildren<QLabel *>(QStringLiteral("pictureLabel"))) {
        // The label's parent is its row. At scale 1.0 the second row starts exactly one row height
        // down, so that label alone may hold a picture.
        const bool inSecond = label->parentWidget()->geometry().top() == VuListView::kRowHeight;
        QCOMPARE(!label->pixmap(Qt::ReturnByValue).isNull(), inSecond);
    }
}

QTEST_MAIN(TestVuListView)
#include "tst_vulistview.moc"
