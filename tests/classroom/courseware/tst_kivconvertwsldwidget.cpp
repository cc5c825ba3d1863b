/*
 * Checks a conversion progress window that moves by itself up to 69 % and goes on to 100 % once
 * completion is announced. startConvert schedules the early steps, compliteConvert runs a timer
 * over what is left, and both end up in the same progress value. Reaching 100 emits the completion
 * signal, and the tests wait a little longer afterwards to catch a repeated one. Other tests cover
 * the place of the percent label, the texts for word documents, and hiding on a press elsewhere.
 */
#include "classroom/courseware/KivConvertWsldWidget.h"

#include "KivTestUtils.h"
#include "KivTouch.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

namespace {

QLabel *indicator(KivConvertWsldWidget &w)
{
    return w.findChild<QLabel *>(QStringLiteral("percentIndicator"));
}

// Calls the step slot directly, so no timer is needed. The target must not exceed 100: a step at
// 100 changes nothing, and the loop would never end.
void advanceTo(KivConvertWsldWidget &w, int percent)
{
    while (w.progress() < percent)
        w.onUpdateProgress();
}

} // namespace

class TestKivConvertWsldWidget : public QObject
{
    Q_OBJECT

private slots:
    void schedule();
    void construction();
    void firstStepsRunAtOnce();
    void completionFrom_data();
    void completionFrom();
    void completionAtHundredDoesNothing();
    void secondStartNeverCompletes();
    void secondCompletionReportsOnce();
    void progressLabelPlace();
    void wordDocumentTexts();
    void hidesOnPressOutside();
};

void TestKivConvertWsldWidget::schedule()
{
    const QVector<quint64> delays = KivConvertWsldWidget::scheduleDelays();
    // One delay for each percent up to 69, the point where scheduled steps stop. The last, 840000
    // ms, is 14 minutes.
    QCOMPARE(delays.size(), 69);
    QCOMPARE(delays.mid(0, 10), (QVector<quint64> { 0, 0, 3, 9, 23, 48, 88, 151, 243, 370 }));
    QCOMPARE(delays.at(19), quint64(5929));
    QCOMPARE(delays.at(29), quint64(30017));
    QCOMPARE(delays.last(), quint64(840000));
}

void TestKivConvertWsldWidget::construction()
{
    KivConvertWsldWidget w;
    QVERIFY(w.testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(w.windowFlags().testFlag(Qt::Tool));
    QVERIFY(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(w.minimumSize(), QSize(349, 127));
    // The slider is disabled: it displays progress and takes no input.
    QVERIFY(!w.findChild<QSlider *>()->isEnabled());
    QVERIFY(indicator(w)->isHidden());
    auto *text = w.findChild<QLabel *>(QStringLiteral("label_5"));
    QCOMPARE(text->text(), QStringLiteral("ID_kivconvertwsldwidget_ConvertToCloudSlideing"));
    QCOMPARE(text->toolTip(), text->text());
    QCOMPARE(w.progress(), 0.0);
}

void TestKivConvertWsldWidget::firstStepsRunAtOnce()
{
    KivConvertWsldWidget w;
    QSignalSpy done(&w, &KivConvertWsldWidget::signalCompliteConvert);
    w.startConvert();
    // The first two delays are 0 ms.
    QCoreApplication::processEvents();
    QVERIFY(w.progress() >= 2);
    QTRY_VERIFY_WITH_TIMEOUT(w.progress() >= 10, KivTest::kWaitMs);
    // The late steps are still far off, so progress has to be short of 69 here.
    QVERIFY(w.progress() < 69);
    QCOMPARE(indicator(w)->text(), QStringLiteral("ID_Online_Converting: %1%").arg(w.progress()));
    QCOMPARE(done.count(), 0);
}

void TestKivConvertWsldWidget::completionFrom_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("interval");
    // The time left is about two seconds from any start: 31 steps of 64 ms take 1984 ms, and 100
    // steps of 20 ms take 2000 ms.
    QTest::newRow("69 %") << 69 << 64;
    QTest::newRow("0 %") << 0 << 20;
}

void TestKivConvertWsldWidget::completionFrom()
{
    QFETCH(int, from);
    QFETCH(int, interval);
    KivConvertWsldWidget w;
    advanceTo(w, from);
    QSignalSpy done(&w, &KivConvertWsldWidget::signalCompliteConvert);
    w.compliteConvert();
    auto *timer = w.findChild<QTimer *>();
    QVERIFY(timer);
    QCOMPARE(timer->interval(), interval);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(QTest::qWaitFor([&] { return done.count() > 0; }, KivTest::kWaitMs));
    QCOMPARE(w.progress(), 100.0);
    QVERIFY(!timer->isActive());
    // The clock starts just after the timer does, so the lower bound gives 50 ms away: from 69 %
    // it is 31 x 64 - 50 = 1934 ms.
    QVERIFY(clock.elapsed() >= (100 - from) * interval - 50);
    // Three more intervals leave time for a surplus tick to emit the signal again.
    QTest::qWait(3 * interval);
    QCOMPARE(done.count(), 1);
}

void TestKivConvertWsldWidget::completionAtHundredDoesNothing()
{
    KivConvertWsldWidget w;
    QSignalSpy done(&w, &KivConvertWsldWidget::signalCompliteConvert);
    advanceTo(w, 100);
    // Plain steps that reach 100 report completion too, so the calls that follow must add nothing
    // to this one signal.
    QCOMPARE(done.count(), 1);
    w.compliteConvert();
    QTest::qWait(50);
    QCOMPARE(done.count(), 1);
    w.onUpdateProgress();
    QCOMPARE(done.count(), 1);
    QCOMPARE(w.progress(), 100.0);
}

void TestKivConvertWsldWidget::secondStartNeverCompletes()
{
    KivConvertWsldWidget w;
    QSignalSpy done(&w, &KivConvertWsldWidget::signalCompliteConvert);
    // Scheduled steps stop at 69 % however many were started.
    advanceTo(w, 68);
    // Two starts schedule far more steps than the single one needed from 68 to 69, and the surplus
    // must have no effect.
    w.startConvert();
    w.startConvert();
    QTRY_COMPARE_WITH_TIMEOUT(w.progress(), 69.0, KivTest::kWaitMs);
    // Gives more scheduled steps time to come due, so that a step past 69 would be seen.
    QTest::qWait(600);
    QCOMPARE(w.progress(), 69.0);
    QCOMPARE(done.count(), 0);
}

void TestKivConvertWsldWidget::secondCompletionReportsOnce()
{
    KivConvertWsldWidget w;
    advanceTo(w, 90);
    QSignalSpy done(&w, &KivConvertWsldWidget::signalCompliteConvert);
    w.compliteConvert();
    // Called again while the first run is still under way; the two together must report once.
    w.compliteConvert();
    QVERIFY(QTest::qWaitFor([&] { return done.count() > 0; }, KivTest::kWaitMs));
    QTest::qWait(400);
    QCOMPARE(done.count(), 1);
}

void TestKivConvertWsldWidget::progressLabelPlace()
{
    KivConvertWsldWidget w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *slider = w.findChild<QSlider *>();
    w.setConvertProgress(25, 100);
    QCOMPARE(slider->maximum(), 100);
    QCOMPARE(slider->value(), 25);
    QLabel *label = indicator(w);
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), QStringLiteral("ID_Online_Converting: 25%"));
    const QRect g = slider->geometry();
    // The label follows the handle, whose centre stays 7 px inside the slider at both ends. For a
    // slider from x 20 to 320, left is 27 and right is 313, so 25 % gives 27 + 71.5 = 98.5,
    // rounded to 99. The label is centred on that point, 5 px above the slider.
    const int left = g.left() + 7;
    const int right = g.right() - 7;
    const int anchor = qRound(left + (right - left) * 0.25);
    QCOMPARE(label->x(), anchor - label->width() / 2);
    QCOMPARE(label->y() + label->height() + 5, g.top());

    w.setConvertProgress(1, 3);
    // The percent is printed with up to six significant digits, hence 33.3333.
    QCOMPARE(label->text(), QStringLiteral("ID_Online_Converting: 33.3333%"));
    // A total of zero must not be divided by: the text falls back to a bare "0%" and the label
    // goes to the left end.
    w.setConvertProgress(5, 0);
    QCOMPARE(label->text(), QStringLiteral("0%"));
    QCOMPARE(label->x(), left - label->width() / 2);
}

void TestKivConvertWsldWidget::wordDocumentTexts()
{
    KivConvertWsldWidget w;
    auto *text = w.findChild<QLabel *>(QStringLiteral("label_5"));
    auto *icon = w.findChild<QLabel *>(QStringLiteral("label_4"));
    w.setIsWord(false);
    QCOMPARE(text->text(), QStringLiteral("ID_kivconvertwsldwidget_ConvertToCloudSlideing"));
    w.setIsWord(true);
    QCOMPARE(text->text(), QStringLiteral("ID_kivconvertwsldwidget_ConvertToXdocTips"));
    // Switching to a word document replaces the visible text but leaves the tooltip as it was.
    QCOMPARE(text->toolTip(), QStringLiteral("ID_kivconvertwsldwidget_ConvertToCloudSlideing"));
    QVERIFY(icon->styleSheet().contains(QStringLiteral(":/images/convertXdoc/convertTips.svg")));
}

void TestKivConvertWsldWidget::hidesOnPressOutside()
{
    KivTouch::instance();
    QWidget other;
    // Far from the window under test, which sits at the screen origin, so that the press below
    // counts as outside.
    other.setGeometry(600, 400, 100, 100);
    other.show();
    // Allocated on the heap because the window deletes itself when closed; the guard turns null
    // when that happens.
    auto *w = new KivConvertWsldWidget;
    QPointer<KivConvertWsldWidget> guard(w);
    w->move(0, 0);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(w->isVisible());
    QTest::mousePress(&other, Qt::LeftButton, {}, QPoint(50, 50));
    QVERIFY(!w->isVisible());
    // Hidden, not closed.
    QVERIFY(guard);
    w->close();
    // Deletion on close is deferred to the event loop, so the check has to poll.
    QTRY_VERIFY(!guard);
}

QTEST_MAIN(TestKivConvertWsldWidget)
#include "tst_kivconvertwsldwidget.moc"
