/*
 * Checks how KivFlowLayout breaks items into rows, answers size queries and finds its spacing.
 * Most tests give a host fixed-size boxes, call setGeometry() on the layout directly and compare
 * the geometries that result, so no window has to be shown. NoMetricStyle withholds the layout
 * metrics, which forces the layout onto its other source of spacing. Each test builds its own
 * host, so no state passes between tests.
 */
#include "basic/pickers/KivFlowLayout.h"

#include <QProxyStyle>
#include <QSpacerItem>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Fixing the size makes the layout item report it as its hint, although a plain QWidget has none
// of its own. With a null parent, the box has no owner until a layout adopts it.
QWidget *box(QWidget *parent, int width, int height)
{
    auto *w = new QWidget(parent);
    w->setFixedSize(width, height);
    return w;
}

// A style that has no layout spacing metric and a push-button spacing of 9 x 7.
class NoMetricStyle : public QProxyStyle
{
public:
    // A metric of -1 tells a layout that the style has no uniform spacing and that layoutSpacing()
    // is to be asked instead.
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_LayoutHorizontalSpacing || metric == PM_LayoutVerticalSpacing)
            return -1;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    // Unequal values make a mix-up of the two directions visible in the positions.
    int layoutSpacing(QSizePolicy::ControlType, QSizePolicy::ControlType, Qt::Orientation orientation,
        const QStyleOption *, const QWidget *) const override
    {
        return orientation == Qt::Horizontal ? 9 : 7;
    }
};

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data fills the table for the slot
// of the same name without that ending.
class TestKivFlowLayout : public QObject
{
    Q_OBJECT
private slots:
    void emptyLayoutNeedsOnlyItsMargins();
    void itemsWrapAtTheRightEdge_data();
    void itemsWrapAtTheRightEdge();
    void wideItemStaysAloneOnItsRow();
    void rowsAreAsHighAsTheirTallestItem();
    void minimumSizeIsTheLargestItemPlusMargins();
    void spacingFromParentWidgetStyle();
    void spacingFallsBackToItemStyle();
    void spacingFromParentLayout();
    void outOfRangeIndexesGiveNull();
    void insertWidgetClampsTheIndex();
    void spacingSettersWaitForTheNextPass();
    void spacerItemWithoutWidgetIsLaidOut();
};

void TestKivFlowLayout::emptyLayoutNeedsOnlyItsMargins()
{
    QWidget host;
    // Declared after host, so it is destroyed first and host never deletes an object on the stack.
    KivFlowLayout layout(&host, 0, 4, 4);
    layout.setContentsMargins(3, 5, 2, 7);
    // Only the top and bottom margins count: 5 + 7 = 12.
    QCOMPARE(layout.heightForWidth(200), 12);
    QVERIFY(layout.hasHeightForWidth());
    QCOMPARE(layout.expandingDirections(), Qt::Orientations());
}

void TestKivFlowLayout::itemsWrapAtTheRightEdge_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("perRow");
    // Three 50-pixel items with 10 between them end at x 170, the right edge is width - 1.
    QTest::newRow("170 holds two") << 170 << 2;
    // The right edge is 170 here and the third item may just reach it; one pixel less and it
    // wraps.
    QTest::newRow("171 holds three") << 171 << 3;
    QTest::newRow("110 holds one") << 110 << 1;
}

void TestKivFlowLayout::itemsWrapAtTheRightEdge()
{
    QFETCH(int, width);
    QFETCH(int, perRow);
    QWidget host;
    auto *layout = new KivFlowLayout(&host, 0, 10, 6);
    QList<QWidget *> widgets;
    for (int i = 0; i < 6; ++i) {
        widgets << box(&host, 50, 20);
        layout->addWidget(widgets.last());
    }
    layout->setGeometry(QRect(0, 0, width, 200));
    // A column step is 50 + 10 and a row step 20 + 6. With three per row, item 4 is in column 1 of
    // row 1, at (60, 26).
    for (int i = 0; i < widgets.size(); ++i)
        QCOMPARE(widgets.at(i)->geometry(), QRect((i % perRow) * 60, (i / perRow) * 26, 50, 20));
    // Rounds up, so a part-filled row counts. Three per row gives (6 + 2) / 3 = 2 rows and a
    // height of 2 * 26 - 6 = 46, as no spacing follows the last row.
    const int rows = (widgets.size() + perRow - 1) / perRow;
    QCOMPARE(layout->heightForWidth(width), rows * 26 - 6);
}

void TestKivFlowLayout::wideItemStaysAloneOnItsRow()
{
    QWidget host;
    auto *layout = new KivFlowLayout(&host, 4, 10, 6);
    QWidget *small = box(&host, 30, 20);
    QWidget *wide = box(&host, 300, 20);
    QWidget *next = box(&host, 30, 20);
    layout->addWidget(small);
    layout->addWidget(wide);
    layout->addWidget(next);
    // The wide item cannot fit, yet it keeps its 300 pixels and gets a row to itself. Rows start
    // at 4, 4 + 26 = 30 and 30 + 26 = 56.
    layout->setGeometry(QRect(0, 0, 200, 200));
    QCOMPARE(small->geometry(), QRect(4, 4, 30, 20));
    QCOMPARE(wide->geometry(), QRect(4, 30, 300, 20));
    QCOMPARE(next->geometry(), QRect(4, 56, 30, 20));
    QCOMPARE(layout->heightForWidth(200), 4 + 3 * 20 + 2 * 6 + 4);
    // A first item is never moved down, however wide.
    KivFlowLayout alone(0, 10, 6);
    QWidget *first = box(&host, 500, 10);
    alone.addWidget(first);
    alone.setGeometry(QRect(0, 0, 100, 100));
    QCOMPARE(first->geometry().topLeft(), QPoint(0, 0));
}

void TestKivFlowLayout::rowsAreAsHighAsTheirTallestItem()
{
    QWidget host;
    auto *layout = new KivFlowLayout(&host, 0, 5, 8);
    QWidget *a = box(&host, 40, 10);
    QWidget *b = box(&host, 40, 30);
    QWidget *c = box(&host, 40, 10);
    layout->addWidget(a);
    layout->addWidget(b);
    layout->addWidget(c);
    // Items a and b end at 85, inside the right edge of 89, while c would end at 130 and wraps.
    // The row is 30 high because of b, so c starts at 30 + 8 = 38; a keeps its own height of 10.
    layout->setGeometry(QRect(0, 0, 90, 100));
    QCOMPARE(a->geometry(), QRect(0, 0, 40, 10));
    QCOMPARE(b->geometry(), QRect(45, 0, 40, 30));
    QCOMPARE(c->geometry(), QRect(0, 38, 40, 10));
}

void TestKivFlowLayout::minimumSizeIsTheLargestItemPlusMargins()
{
    QWidget host;
    auto *layout = new KivFlowLayout(&host, 3, 5, 5);
    layout->addWidget(box(&host, 80, 10));
    layout->addWidget(box(&host, 20, 40));
    // Width and height come from different boxes: 80 + 2 * 3 = 86 and 40 + 2 * 3 = 46.
    QCOMPARE(layout->minimumSize(), QSize(86, 46));
    QCOMPARE(layout->sizeHint(), QSize(86, 46));
}

void TestKivFlowLayout::spacingFromParentWidgetStyle()
{
    QWidget host;
    auto *layout = new KivFlowLayout(&host, 0, -1, -1);
    QCOMPARE(
        layout->horizontalSpacing(), host.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &host));
    QCOMPARE(layout->verticalSpacing(), host.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, &host));
    // Without this, the comparisons above would also pass if both sides were -1.
    QVERIFY(layout->horizontalSpacing() >= 0);
    // Zero has to count as a set spacing, not as a request for the style's value.
    layout->setHorizontalSpacing(0);
    QCOMPARE(layout->horizontalSpacing(), 0);
}

void TestKivFlowLayout::spacingFallsBackToItemStyle()
{
    // setStyle() does not take ownership, so the style is declared before the widgets and outlives
    // them.
    NoMetricStyle style;
    QWidget host;
    host.setStyle(&style);
    auto *layout = new KivFlowLayout(&host, 0, -1, -1);
    QCOMPARE(layout->horizontalSpacing(), -1);
    QWidget *a = box(&host, 40, 10);
    QWidget *b = box(&host, 40, 10);
    QWidget *c = box(&host, 40, 10);
    for (QWidget *w : { a, b, c }) {
        // A style set on a widget does not reach its children, so each box needs it too.
        w->setStyle(&style);
        layout->addWidget(w);
    }
    // Item b starts at 40 + 9 = 49 and ends at 89, exactly on the right edge, so it still fits.
    // Item c wraps to 10 + 7 = 17.
    layout->setGeometry(QRect(0, 0, 90, 100));
    QCOMPARE(b->geometry().topLeft(), QPoint(49, 0));
    QCOMPARE(c->geometry().topLeft(), QPoint(0, 17));

    // Without any parent the spacing is unknown as well.
    KivFlowLayout loose;
    QCOMPARE(loose.horizontalSpacing(), -1);
    QCOMPARE(loose.verticalSpacing(), -1);
}

void TestKivFlowLayout::spacingFromParentLayout()
{
    QWidget host;
    auto *outer = new QVBoxLayout(&host);
    outer->setSpacing(11);
    auto *flow = new KivFlowLayout(0, -1, -1);
    outer->addLayout(flow);
    QCOMPARE(flow->horizontalSpacing(), 11);
    QCOMPARE(flow->verticalSpacing(), 11);
}

void TestKivFlowLayout::outOfRangeIndexesGiveNull()
{
    QWidget host;
    auto *layout = new KivFlowLayout(&host, 0, 1, 1);
    layout->addWidget(box(&host, 10, 10));
    QCOMPARE(layout->itemAt(-1), nullptr);
    QCOMPARE(layout->itemAt(1), nullptr);
    QCOMPARE(layout->takeAt(1), nullptr);
    QCOMPARE(layout->takeAt(-1), nullptr);
    QCOMPARE(layout->count(), 1);
    // The caller owns a taken item. Deleting it leaves the box alone, which still belongs to host.
    QLayoutItem *item = layout->takeAt(0);
    QVERIFY(item);
    QCOMPARE(layout->count(), 0);
    delete item;
}

void TestKivFlowLayout::insertWidgetClampsTheIndex()
{
    QWidget host;
    auto *layout = new KivFlowLayout(&host, 0, 1, 1);
    QWidget *middle = box(nullptr, 10, 10);
    QWidget *first = box(nullptr, 10, 10);
    QWidget *last = box(nullptr, 10, 10);
    layout->insertWidget(0, middle);
    // A negative index means the front, and one past the end, here 2 + 3 = 5, means append.
    layout->insertWidget(-5, first);
    layout->insertWidget(layout->count() + 3, last);
    QCOMPARE(layout->count(), 3);
    QCOMPARE(layout->itemAt(0)->widget(), first);
    QCOMPARE(layout->itemAt(1)->widget(), middle);
    QCOMPARE(layout->itemAt(2)->widget(), last);
    QCOMPARE(first->parentWidget(), &host);
}

void TestKivFlowLayout::spacingSettersWaitForTheNextPass()
{
    QWidget host;
    auto *layout = new KivFlowLayout(&host, 0, 5, 5);
    QWidget *a = box(&host, 20, 10);
    QWidget *b = box(&host, 20, 10);
    layout->addWidget(a);
    layout->addWidget(b);
    layout->setGeometry(QRect(0, 0, 200, 50));
    QCOMPARE(b->x(), 25);
    layout->setHorizontalSpacing(15);
    QCOMPARE(b->x(), 25);
    // The rectangle is the same as before, so a pass skipped for that reason would leave b at 25
    // instead of 20 + 15 = 35.
    layout->setGeometry(QRect(0, 0, 200, 50));
    QCOMPARE(b->x(), 35);
}

void TestKivFlowLayout::spacerItemWithoutWidgetIsLaidOut()
{
    NoMetricStyle style;
    QWidget host;
    host.setStyle(&style);
    auto *layout = new KivFlowLayout(&host, 0, -1, -1);
    layout->addItem(new QSpacerItem(30, 10, QSizePolicy::Fixed, QSizePolicy::Fixed));
    QWidget *after = box(&host, 20, 10);
    layout->addWidget(after);
    layout->setGeometry(QRect(0, 0, 200, 50));
    // A spacer has no widget whose style could be asked, so the gap is the application style's and
    // not the 9 of NoMetricStyle.
    const int gap
        = QApplication::style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
    QCOMPARE(after->x(), 30 + gap);
}

QTEST_MAIN(TestKivFlowLayout)
#include "tst_kivflowlayout.moc"
