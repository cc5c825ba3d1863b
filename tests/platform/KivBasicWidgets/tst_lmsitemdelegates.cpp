#include "LMSStartTimeDurationItemDelegate.h"
#include "LMSUnitItemDelegate.h"
#include "OpaqueCommonPod.h"

#include <QListView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {

QStandardItem *durationRow(int value)
{
    auto *item = new QStandardItem;
    item->setData(
        QVariant::fromValue(LMSStartTimeDurationItemPod(QString::number(value), value, false)), Qt::DisplayRole);
    return item;
}

QPoint rowCentre(QListView &list, int row)
{
    return list.visualRect(list.model()->index(row, 0)).center();
}

} // namespace

class TestLmsItemDelegates : public QObject
{
    Q_OBJECT

private slots:
    void podDefaultsAndText();
    void podMetatypeName();
    void clickReportsPodWithUsableFlag_data();
    void clickReportsPodWithUsableFlag();
    void disabledRowWithoutJudgeIsUnusable();
    void unusableRowsArePaintedGrey();
    void unitDelegatePaintsPodName();
};

void TestLmsItemDelegates::podDefaultsAndText()
{
    const LMSStartTimeDurationItemPod empty;
    QVERIFY(empty.text.isEmpty());
    QCOMPARE(empty.value, 0);
    QCOMPARE(empty.flag, false);
    const LMSStartTimeDurationItemPod pod(QStringLiteral("05 min"), 5, true);
    QVERIFY(pod.toString().contains(QStringLiteral("05 min")));
    QVERIFY(pod.toString().contains(QStringLiteral("value=5")));
    QVERIFY(pod.toString().contains(QStringLiteral("flag=1")));
    const LMSStartTimeDurationItemPod none = QVariant(QStringLiteral("x")).value<LMSStartTimeDurationItemPod>();
    QCOMPARE(none.value, 0);
    QVERIFY(none.text.isEmpty());
}

void TestLmsItemDelegates::podMetatypeName()
{
    const QVariant v = QVariant::fromValue(LMSStartTimeDurationItemPod(QStringLiteral("a"), 1, false));
    QCOMPARE(QByteArray(v.typeName()), QByteArrayLiteral("LMSStartTimeDurationItemPod"));
}

void TestLmsItemDelegates::clickReportsPodWithUsableFlag_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("flag");
    QTest::newRow("usable") << 1 << false;
    QTest::newRow("unusable") << 3 << true;
}

void TestLmsItemDelegates::clickReportsPodWithUsableFlag()
{
    QFETCH(int, row);
    QFETCH(bool, flag);
    QListView list;
    QStandardItemModel model;
    for (int i = 0; i < 5; ++i)
        model.appendRow(durationRow(i));
    list.setModel(&model);
    auto *delegate = new LMSStartTimeDurationItemDelegate(&list);
    list.setItemDelegate(delegate);
    delegate->setJudgeUsableFunc([](int value) { return value < 2; });
    model.item(3)->setEnabled(false);
    list.resize(100, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy spy(delegate, &LMSStartTimeDurationItemDelegate::sigClicked);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowCentre(list, row));
    QCOMPARE(spy.count(), 1);
    const auto pod = spy.at(0).at(0).value<LMSStartTimeDurationItemPod>();
    QCOMPARE(pod.value, row);
    QCOMPARE(pod.flag, flag);
    // The model keeps its own unflagged pod.
    QCOMPARE(model.item(row)->data(Qt::DisplayRole).value<LMSStartTimeDurationItemPod>().flag, false);
    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, rowCentre(list, row));
    QCOMPARE(spy.count(), 1);
}

void TestLmsItemDelegates::disabledRowWithoutJudgeIsUnusable()
{
    QListView list;
    QStandardItemModel model;
    model.appendRow(durationRow(0));
    model.appendRow(durationRow(5));
    model.item(1)->setEnabled(false);
    list.setModel(&model);
    LMSStartTimeDurationItemDelegate delegate(&list);
    QVERIFY(delegate.isUsable(model.index(0, 0)));
    QVERIFY(!delegate.isUsable(model.index(1, 0)));
    QVERIFY(!delegate.isUsable(QModelIndex()));
}

void TestLmsItemDelegates::unusableRowsArePaintedGrey()
{
    QListView list;
    QStandardItemModel model;
    for (int i = 0; i < 2; ++i)
        model.appendRow(durationRow(88));
    list.setModel(&model);
    auto *delegate = new LMSStartTimeDurationItemDelegate(&list);
    list.setItemDelegate(delegate);
    delegate->setJudgeUsableFunc([](int) { return false; });
    list.resize(100, 100);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QImage grey = list.viewport()->grab().toImage();
    delegate->setJudgeUsableFunc([](int) { return true; });
    const QImage dark = list.viewport()->grab().toImage();
    auto darkest = [&](const QImage &image, int row) {
        int best = 255;
        const QRect r = list.visualRect(model.index(row, 0));
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                best = qMin(best, qGray(image.pixel(x, y)));
        return best;
    };
    QVERIFY(darkest(grey, 1) >= 0xB0);
    QVERIFY(darkest(dark, 1) < 0x60);
}

void TestLmsItemDelegates::unitDelegatePaintsPodName()
{
    QListView list;
    QStandardItemModel model;
    auto *item = new QStandardItem;
    item->setData(
        QVariant::fromValue(QSharedPointer<OpaqueCommonPod>::create(3, QStringLiteral("WWWW"))), Qt::DisplayRole);
    model.appendRow(item);
    model.appendRow(new QStandardItem);
    list.setModel(&model);
    auto *delegate = new LMSUnitItemDelegate(&list);
    list.setItemDelegate(delegate);
    list.resize(200, 100);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(delegate->sizeHint(QStyleOptionViewItem(), model.index(0, 0)).height(), LMSUnitItemDelegate::kRowHeight);
    const QImage image = list.viewport()->grab().toImage();
    auto inked = [&](int row) {
        const QRect r = list.visualRect(model.index(row, 0));
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(image.pixel(x, y)) < 0x80)
                    return true;
        return false;
    };
    QVERIFY(inked(0));
    // A row without a pod stays blank.
    QVERIFY(!inked(1));
}

QTEST_MAIN(TestLmsItemDelegates)
#include "tst_lmsitemdelegates.moc"
