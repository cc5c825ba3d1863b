#include "classroom/lms/LMSLessonDurationSelectWidget.h"

#include "MessageCapture.h"

#include "LMSStartTimeDurationItemPod.h"

#include <QListView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTextBrowser>
#include <QTranslator>
#include <QtTest>

using Pair = QPair<int, int>;
using PairList = QList<Pair>;
using IntList = QList<int>;

namespace {

QListView *hourList(LMSLessonDurationSelectWidget &w)
{
    return w.findChild<QListView *>(QStringLiteral("listViewHour"));
}

QListView *minuteList(LMSLessonDurationSelectWidget &w)
{
    return w.findChild<QListView *>(QStringLiteral("listViewMin"));
}

QWidget *tipArea(LMSLessonDurationSelectWidget &w)
{
    return w.findChild<QWidget *>(QStringLiteral("widgetLimitedUserTip"));
}

// The values of the enabled rows.
IntList enabledValues(QListView *list)
{
    IntList values;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        if (index.flags().testFlag(Qt::ItemIsEnabled))
            values << index.data().value<LMSStartTimeDurationItemPod>().value;
    }
    return values;
}

IntList range(int from, int to, int step = 1)
{
    IntList values;
    for (int v = from; v <= to; v += step)
        values << v;
    return values;
}

PairList pairs(const QSignalSpy &spy)
{
    PairList result;
    for (const QList<QVariant> &args : spy)
        result << Pair(args.at(0).toInt(), args.at(1).toInt());
    return result;
}

void clickRow(QListView *list, int row)
{
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

} // namespace

class TestLMSLessonDurationSelectWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void constructionState();
    void rowsAndLabels();
    void ranges_data();
    void ranges();
    void unusableHourLeavesMinuteMinusOne();
    void defaults_data();
    void defaults();
    void disabledRowClickIsReportedAndLogged_data();
    void disabledRowClickIsReportedAndLogged();
    void usableRowClickChangesPair();
    void upgradeLink();
    void collapsedTipStaysCollapsed();

private:
    QTranslator m_catalogue;
};

void TestLMSLessonDurationSelectWidget::initTestCase()
{
    QVERIFY(m_catalogue.load(QStringLiteral(":/kivtest/i18n/kivtest_a.qm")));
    QCoreApplication::installTranslator(&m_catalogue);
}

void TestLMSLessonDurationSelectWidget::constructionState()
{
    LMSLessonDurationSelectWidget w;
    QCOMPARE(w.getDefaultDuration(), 1800);
    QCOMPARE(hourList(w)->currentIndex().row(), 0);
    QCOMPARE(minuteList(w)->currentIndex().row(), 6);
    QCOMPARE(enabledValues(hourList(w)), range(0, 23));
    QCOMPARE(enabledValues(minuteList(w)), range(0, 55, 5));
    QCOMPARE(w.objectName(), QStringLiteral("LMSLessonDurationSelectWidget"));
    QCOMPARE(w.size(), QSize(552, 411));
    QCOMPARE(hourList(w)->width(), 130);
}

void TestLMSLessonDurationSelectWidget::rowsAndLabels()
{
    LMSLessonDurationSelectWidget w;
    const auto hour = hourList(w)->model()->index(7, 0).data().value<LMSStartTimeDurationItemPod>();
    QCOMPARE(hour.text, QStringLiteral("07 h"));
    QCOMPARE(hour.value, 7);
    QCOMPARE(hour.flag, false);
    const auto minute = minuteList(w)->model()->index(1, 0).data().value<LMSStartTimeDurationItemPod>();
    QCOMPARE(minute.text, QStringLiteral("05 min"));
    QCOMPARE(minuteList(w)->model()->index(11, 0).data().value<LMSStartTimeDurationItemPod>().text,
        QStringLiteral("55 min"));
    QCOMPARE(hourList(w)->model()->rowCount(), 24);
    QCOMPARE(minuteList(w)->model()->rowCount(), 12);
}

void TestLMSLessonDurationSelectWidget::ranges_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("hourRowBefore");
    QTest::addColumn<int>("minuteRowBefore");
    QTest::addColumn<IntList>("hours");
    QTest::addColumn<IntList>("minutes");
    QTest::addColumn<bool>("tipShown");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<PairList>("expected");

    // -1: the row the picker was built with.
    QTest::newRow("two hours") << 0 << 7200 << -1 << -1 << range(0, 2) << range(0, 55, 5) << true
                               << QStringLiteral("Lessons last at most 2 hours. ") << PairList { { 0, 0 } };
    QTest::newRow("ninety minutes at hour one")
        << 0 << 5400 << 1 << -1 << range(0, 1) << range(0, 30, 5) << true
        << QStringLiteral("Lessons last at most 1 hours 30 min. ") << PairList { { 1, 0 } };
    QTest::newRow("45 minutes") << 0 << 2700 << -1 << -1 << IntList { 0 } << range(0, 45, 5) << true
                                << QStringLiteral("Lessons last at most 45 min. ") << PairList { { 0, 0 } };
    QTest::newRow("half an hour up, row 6 current") << 1800 << 86400 << -1 << -1 << range(0, 23) << range(30, 55, 5)
                                                    << false << QString() << PairList { { 0, 30 } };
    QTest::newRow("half an hour up, row 2 current") << 1800 << 86400 << -1 << 2 << range(0, 23) << range(30, 55, 5)
                                                    << false << QString() << PairList { { 0, 30 }, { 0, 30 } };
    // Hour 0 is out, so no minute of the current hour fits; the nested run
    // reports first.
    QTest::newRow("minimum 4000") << 4000 << 86400 << -1 << -1 << range(1, 23) << IntList() << false << QString()
                                  << PairList { { 0, -1 }, { 0, -1 } };
}

void TestLMSLessonDurationSelectWidget::ranges()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, hourRowBefore);
    QFETCH(int, minuteRowBefore);
    QFETCH(IntList, hours);
    QFETCH(IntList, minutes);
    QFETCH(bool, tipShown);
    QFETCH(QString, tip);
    QFETCH(PairList, expected);

    LMSLessonDurationSelectWidget w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    if (minuteRowBefore >= 0)
        minuteList(w)->setCurrentIndex(minuteList(w)->model()->index(minuteRowBefore, 0));
    QSignalSpy spy(&w, &LMSLessonDurationSelectWidget::sigDurationChanged);
    if (hourRowBefore >= 0) {
        // The range first, then the user picks the hour.
        w.setDurationRange(minimum, maximum);
        spy.clear();
        clickRow(hourList(w), hourRowBefore);
    } else {
        spy.clear();
        w.setDurationRange(minimum, maximum);
    }
    QCOMPARE(enabledValues(hourList(w)), hours);
    QCOMPARE(enabledValues(minuteList(w)), minutes);
    QCOMPARE(tipArea(w)->isVisible(), tipShown);
    if (tipShown) {
        QString text = w.findChild<QTextBrowser *>(QStringLiteral("textBrowser"))->toPlainText();
        text.replace(QChar(QChar::Nbsp), QLatin1Char(' '));
        QCOMPARE(text, tip + QStringLiteral("Upgrade  to use longer lessons"));
    }
    QCOMPARE(pairs(spy), expected);
}

void TestLMSLessonDurationSelectWidget::unusableHourLeavesMinuteMinusOne()
{
    LMSLessonDurationSelectWidget w;
    w.setDefaultDuration(3 * 3600);
    QCOMPARE(hourList(w)->currentIndex().row(), 3);
    QCOMPARE(minuteList(w)->currentIndex().row(), 0);
    minuteList(w)->setCurrentIndex(minuteList(w)->model()->index(4, 0));
    QSignalSpy spy(&w, &LMSLessonDurationSelectWidget::sigDurationChanged);
    w.setDurationRange(0, 7200);
    // The hour is not corrected; no minute fits it.
    QCOMPARE(hourList(w)->currentIndex().row(), 3);
    QVERIFY(enabledValues(minuteList(w)).isEmpty());
    QCOMPARE(minuteList(w)->currentIndex().row(), 0);
    QCOMPARE(spy.last().at(0).toInt(), 3);
    QCOMPARE(spy.last().at(1).toInt(), -1);
}

void TestLMSLessonDurationSelectWidget::defaults_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("hourRow");
    QTest::addColumn<int>("minuteRow");
    QTest::newRow("beyond a day") << 99999 << 86400 << 23 << 0;
    QTest::newRow("1 h 2 min 5 s") << 3725 << 3725 << 1 << 0;
    QTest::newRow("47 min") << 2820 << 2820 << 0 << 9;
}

void TestLMSLessonDurationSelectWidget::defaults()
{
    QFETCH(int, seconds);
    QFETCH(int, stored);
    QFETCH(int, hourRow);
    QFETCH(int, minuteRow);
    LMSLessonDurationSelectWidget w;
    w.setDurationRange(0, 86400);
    w.setDefaultDuration(seconds);
    QCOMPARE(w.getDefaultDuration(), stored);
    QCOMPARE(hourList(w)->currentIndex().row(), hourRow);
    QCOMPARE(minuteList(w)->currentIndex().row(), minuteRow);
}

void TestLMSLessonDurationSelectWidget::disabledRowClickIsReportedAndLogged_data()
{
    QTest::addColumn<bool>("isHour");
    QTest::addColumn<int>("row");
    QTest::newRow("hour") << true << 5;
    QTest::newRow("minute") << false << 3;
}

void TestLMSLessonDurationSelectWidget::disabledRowClickIsReportedAndLogged()
{
    QFETCH(bool, isHour);
    QFETCH(int, row);
    LMSLessonDurationSelectWidget w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.setDurationRange(0, 7200);
    clickRow(hourList(w), 2);
    QCOMPARE(enabledValues(minuteList(w)), IntList { 0 });
    QSignalSpy unusable(&w, &LMSLessonDurationSelectWidget::sigClickedUnusableDurationItem);
    QSignalSpy changed(&w, &LMSLessonDurationSelectWidget::sigDurationChanged);
    MessageCapture capture;
    QListView *list = isHour ? hourList(w) : minuteList(w);
    const int currentBefore = list->currentIndex().row();
    clickRow(list, row);
    QCOMPARE(unusable.count(), 1);
    QCOMPARE(unusable.at(0).at(0).toBool(), isHour);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(list->currentIndex().row(), currentBefore);
    QVERIFY(capture.containsPart(QtInfoMsg, QStringLiteral("clicked disabled isHour")));
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestLMSLessonDurationSelectWidget::usableRowClickChangesPair()
{
    LMSLessonDurationSelectWidget w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.setDurationRange(0, 86400);
    QSignalSpy unusable(&w, &LMSLessonDurationSelectWidget::sigClickedUnusableDurationItem);
    QSignalSpy changed(&w, &LMSLessonDurationSelectWidget::sigDurationChanged);
    clickRow(minuteList(w), 3);
    QCOMPARE(unusable.count(), 0);
    QCOMPARE(pairs(changed), (PairList { { 0, 15 } }));
    // A pick is not a new default.
    QCOMPARE(w.getDefaultDuration(), 1800);
}

void TestLMSLessonDurationSelectWidget::upgradeLink()
{
    LMSLessonDurationSelectWidget w;
    w.setDurationRange(0, 7200);
    auto *browser = w.findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
    QVERIFY(browser->isReadOnly());
    QVERIFY(!browser->openLinks());
    QVERIFY(browser->toHtml().contains(QStringLiteral("#upgrade")));
    QSignalSpy spy(&w, &LMSLessonDurationSelectWidget::sigUpgradeClicked);
    emit browser->anchorClicked(QUrl(QStringLiteral("https://elsewhere.example/")));
    QCOMPARE(spy.count(), 1);
}

void TestLMSLessonDurationSelectWidget::collapsedTipStaysCollapsed()
{
    LMSLessonDurationSelectWidget w;
    w.showBottomLimtedTip(true);
    QCOMPARE(tipArea(w)->maximumHeight(), 60);
    w.showBottomLimtedTip(false);
    w.showBottomLimtedTip(true);
    w.setDurationRange(0, 3600);
    QCOMPARE(tipArea(w)->maximumHeight(), 0);
    QCOMPARE(tipArea(w)->minimumHeight(), 0);
}

QTEST_MAIN(TestLMSLessonDurationSelectWidget)
#include "tst_lmslessondurationselectwidget.moc"
