#include "tips/classroom/DateSelector.h"

#include "basic/pickers/SlidingSeleactor.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {

// The year, month and day columns in the order of the row.
QList<SlidingSeleactor *> columns(const DateSelector &selector)
{
    QList<SlidingSeleactor *> result;
    for (int i = 0; i < selector.layout()->count(); ++i)
        result.append(qobject_cast<SlidingSeleactor *>(selector.layout()->itemAt(i)->widget()));
    return result;
}

// The number of entries of a day column: the largest day it can select.
int entryCount(SlidingSeleactor *column)
{
    const QVariant kept = column->currentData();
    int count = 0;
    for (int n = 31; n >= 1 && count == 0; --n) {
        column->setCurrentData(n);
        if (column->currentData().toInt() == n)
            count = n;
    }
    column->setCurrentData(kept);
    return count;
}

void wheelDown(QWidget *widget)
{
    QWheelEvent event(QPointF(5, 5), QPointF(widget->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, -120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestDateSelector : public QObject
{
    Q_OBJECT

private slots:
    void newSelectorShows1900();
    void leapDayFollowsYear();
    void monthChangeKeepsFittingDay_data();
    void monthChangeKeepsFittingDay();
    void yearOutsideRangeKeepsYear();
    void invalidDateChangesNothing();
    void wheelOnMonthRebuildsDays();
};

void TestDateSelector::newSelectorShows1900()
{
    DateSelector selector;
    QCOMPARE(selector.getCurrentDate(), QDate(1900, 1, 1));
    QCOMPARE(columns(selector).size(), 3);
    QCOMPARE(selector.findChildren<SlidingSeleactor *>().size(), 3);
}

void TestDateSelector::leapDayFollowsYear()
{
    if (QDate::currentDate().year() < 2024)
        QSKIP("needs a year column that reaches 2024");
    DateSelector selector;
    selector.setCurrentDate(QDate(2024, 2, 29));
    QCOMPARE(selector.getCurrentDate(), QDate(2024, 2, 29));
    const auto cols = columns(selector);
    QCOMPARE(entryCount(cols[2]), 29);
    cols[0]->setCurrentData(2023);
    QCOMPARE(selector.getCurrentDate(), QDate(2023, 2, 28));
    QCOMPARE(entryCount(cols[2]), 28);
    cols[0]->setCurrentData(2000);
    QCOMPARE(entryCount(cols[2]), 29);
    cols[0]->setCurrentData(1900);
    QCOMPARE(entryCount(cols[2]), 28);
}

void TestDateSelector::monthChangeKeepsFittingDay_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("month");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("31 January to April") << QDate(2001, 1, 31) << 4 << QDate(2001, 4, 30);
    QTest::newRow("15 March to February") << QDate(2001, 3, 15) << 2 << QDate(2001, 2, 15);
    QTest::newRow("30 April to May") << QDate(2001, 4, 30) << 5 << QDate(2001, 5, 30);
}

void TestDateSelector::monthChangeKeepsFittingDay()
{
    QFETCH(QDate, start);
    QFETCH(int, month);
    QFETCH(QDate, expected);
    DateSelector selector;
    selector.setCurrentDate(start);
    QCOMPARE(selector.getCurrentDate(), start);
    columns(selector)[1]->setCurrentData(month);
    QCOMPARE(selector.getCurrentDate(), expected);
}

void TestDateSelector::yearOutsideRangeKeepsYear()
{
    DateSelector selector;
    selector.setCurrentDate(QDate(1990, 5, 20));
    QSignalSpy years(columns(selector)[0], &SlidingSeleactor::valueChanged);
    selector.setCurrentDate(QDate(QDate::currentDate().year() + 1, 7, 4));
    QCOMPARE(years.count(), 0);
    QCOMPARE(selector.getCurrentDate(), QDate(1990, 7, 4));
    selector.setCurrentDate(QDate(1899, 3, 3));
    QCOMPARE(selector.getCurrentDate(), QDate(1990, 3, 3));
}

void TestDateSelector::invalidDateChangesNothing()
{
    DateSelector selector;
    selector.setCurrentDate(QDate(1990, 5, 20));
    selector.setCurrentDate(QDate());
    QCOMPARE(selector.getCurrentDate(), QDate(1990, 5, 20));
}

void TestDateSelector::wheelOnMonthRebuildsDays()
{
    DateSelector selector;
    selector.setCurrentDate(QDate(2001, 1, 31));
    wheelDown(columns(selector)[1]);
    QCOMPARE(selector.getCurrentDate(), QDate(2001, 2, 28));
}

QTEST_MAIN(TestDateSelector)
#include "tst_dateselector.moc"
