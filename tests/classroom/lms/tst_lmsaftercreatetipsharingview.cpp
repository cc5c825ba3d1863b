#include "classroom/lms/LMSAfterCreateTipSharingView.h"

#include "MessageCapture.h"

#include <QLabel>
#include <QListView>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <QtTest>

namespace {

QStyledItemDelegate *makeDelegate(QListView *list)
{
    return new QStyledItemDelegate(list);
}

QList<QLabel *> nameLabels(LMSAfterCreateTipSharingView &view)
{
    return view.findChildren<QLabel *>(QStringLiteral("activityNameLabel"));
}

QWidget *infoArea(LMSAfterCreateTipSharingView &view)
{
    return view.findChild<QWidget *>(QStringLiteral("centerBottomActivityInfoWidget"));
}

// A name whose width in the font is about the given number of pixels.
QString nameOfWidth(const QFont &font, int pixels)
{
    QString name;
    const QFontMetrics metrics(font);
    while (metrics.horizontalAdvance(name) < pixels)
        name += QStringLiteral("Lesson ");
    return name;
}

} // namespace

class TestLMSAfterCreateTipSharingView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void construction();
    void nameLines_data();
    void nameLines();
    void sameNameAgainEmitsNothing();
    void courseListHintHeight_data();
    void courseListHintHeight();
    void courseEntries();
    void forwardsShareClicks();
    void missingFactoryKeepsDefaultDelegate();
};

void TestLMSAfterCreateTipSharingView::initTestCase()
{
    qRegisterMetaType<LMSShareActivityView::EnEvent>();
}

void TestLMSAfterCreateTipSharingView::construction()
{
    QListView *given = nullptr;
    LMSAfterCreateTipSharingView view(nullptr, [&given](QListView *list) {
        given = list;
        return makeDelegate(list);
    });
    QVERIFY(given);
    QCOMPARE(given->objectName(), QStringLiteral("courseListView"));
    QCOMPARE(given->itemDelegate(), view.getCourseListDelegate());
    QCOMPARE(view.getTitleBarHeight(), 56);
    QVERIFY(view.getUIInitializedFuture().isFinished());
    QCOMPARE(nameLabels(view).size(), 2);
    QVERIFY(nameLabels(view).at(1)->isHidden());
    QCOMPARE(infoArea(view)->height(), 48);
    QVERIFY(view.testAttribute(Qt::WA_StyledBackground));
    QVERIFY(view.findChild<QWidget *>(QStringLiteral("scollAreaWidget")));
    view.setCenterSize(QSize(544, 262));
    QCOMPARE(view.size(), QSize(544, 262));
}

void TestLMSAfterCreateTipSharingView::nameLines_data()
{
    QTest::addColumn<int>("bizType");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("twoLines");
    QTest::newRow("short") << 0 << 100 << false;
    QTest::newRow("long") << 0 << 700 << true;
    QTest::newRow("400 px, wide lines") << 0 << 400 << false;
    QTest::newRow("400 px, narrow lines") << 10 << 400 << true;
}

void TestLMSAfterCreateTipSharingView::nameLines()
{
    QFETCH(int, bizType);
    QFETCH(int, pixels);
    QFETCH(bool, twoLines);
    LMSAfterCreateTipSharingView view(nullptr, makeDelegate);
    view.setBizType(bizType);
    QSignalSpy outer(&view, &LMSAfterCreateTipSharingView::signalNeedCalcOuterSize);
    QLabel *first = nameLabels(view).at(0);
    QLabel *second = nameLabels(view).at(1);
    const QString name = nameOfWidth(first->font(), pixels).trimmed();
    view.setActivityNameText(name);
    const int width = bizType == 10 ? 335 : 490;
    QCOMPARE(second->isHidden(), !twoLines);
    QCOMPARE(infoArea(view)->height(), twoLines ? 72 : 48);
    QCOMPARE(outer.count(), twoLines ? 1 : 0);
    QVERIFY(first->fontMetrics().horizontalAdvance(first->text().trimmed()) <= width);
    QCOMPARE(second->toolTip(), name);
    QCOMPARE(view.findChild<QLabel *>(QStringLiteral("activityDescLabel"))->toolTip(), name);
    QVERIFY(first->toolTip().isEmpty());
    if (twoLines) {
        QVERIFY(name.startsWith(first->text()));
        QVERIFY(first->fontMetrics().horizontalAdvance(second->text()) <= width);
        // Back to one line: the outer size changes again.
        view.setActivityNameText(QStringLiteral("Short"));
        QCOMPARE(outer.count(), 2);
        QVERIFY(second->isHidden());
        QCOMPARE(infoArea(view)->height(), 48);
    } else {
        QCOMPARE(first->text(), name);
    }
}

void TestLMSAfterCreateTipSharingView::sameNameAgainEmitsNothing()
{
    LMSAfterCreateTipSharingView view(nullptr, makeDelegate);
    const QString name = nameOfWidth(nameLabels(view).at(0)->font(), 900);
    QSignalSpy outer(&view, &LMSAfterCreateTipSharingView::signalNeedCalcOuterSize);
    view.setActivityNameText(name);
    view.setActivityNameText(name);
    QCOMPARE(outer.count(), 1);
    QVERIFY(nameLabels(view).at(1)->text().endsWith(QChar(0x2026)));
}

void TestLMSAfterCreateTipSharingView::courseListHintHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("twoLines");
    QTest::addColumn<int>("bottomMargin");
    QTest::addColumn<int>("result");
    QTest::newRow("128, one line") << 128 << false << 14 << 0;
    QTest::newRow("127, one line") << 127 << false << 0 << 0;
    QTest::newRow("128, two lines") << 128 << true << 14 << 24;
    QTest::newRow("127, two lines") << 127 << true << 0 << 24;
}

void TestLMSAfterCreateTipSharingView::courseListHintHeight()
{
    QFETCH(int, height);
    QFETCH(bool, twoLines);
    QFETCH(int, bottomMargin);
    QFETCH(int, result);
    LMSAfterCreateTipSharingView view(nullptr, makeDelegate);
    if (twoLines)
        view.setActivityNameText(nameOfWidth(nameLabels(view).at(0)->font(), 700));
    QCOMPARE(view.setCourseListHintHeight(height), result);
    auto *area = view.findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    QCOMPARE(area->height(), height);
    QCOMPARE(area->layout()->contentsMargins().bottom(), bottomMargin);
}

void TestLMSAfterCreateTipSharingView::courseEntries()
{
    LMSAfterCreateTipSharingView view(nullptr, makeDelegate);
    auto *list = view.findChild<QListView *>(QStringLiteral("courseListView"));
    view.setCourseListData({ QStringLiteral("Maths 7A"), QStringLiteral("Maths 7B"), QStringLiteral("Physics") });
    QCOMPARE(list->model()->rowCount(), 3);
    QCOMPARE(list->currentIndex().row(), 0);
    view.appendCourseListData(QStringLiteral("Chemistry"));
    QCOMPARE(list->model()->rowCount(), 4);
    QCOMPARE(list->currentIndex().row(), 0);
    QCOMPARE(list->model()->index(3, 0).data().toString(), QStringLiteral("Chemistry"));
    view.setCourseListData({});
    QCOMPARE(list->model()->rowCount(), 0);
    view.setDispalyCourseSelectWidget(false);
    QVERIFY(view.findChild<QScrollArea *>(QStringLiteral("scrollArea"))->isHidden());
}

void TestLMSAfterCreateTipSharingView::forwardsShareClicks()
{
    LMSAfterCreateTipSharingView view(nullptr, makeDelegate);
    view.resize(544, 410);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.showSharingControlLoading(false);
    QSignalSpy spy(&view, &LMSAfterCreateTipSharingView::signalClicked);
    QTest::mousePress(view.findChild<QWidget *>(QStringLiteral("rightBottomLabelTxt")), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    auto *share = view.findChild<LMSShareActivityView *>();
    QCOMPARE(view.getShareActivityDeltaHeight(), share->height() - 162);
    view.showQRCodeCard(false, true);
    QVERIFY(view.findChild<QWidget *>(QStringLiteral("leftRoot"))->isHidden());
}

void TestLMSAfterCreateTipSharingView::missingFactoryKeepsDefaultDelegate()
{
    MessageCapture capture;
    LMSAfterCreateTipSharingView view(nullptr, {});
    QVERIFY(!view.getCourseListDelegate());
    auto *list = view.findChild<QListView *>(QStringLiteral("courseListView"));
    QVERIFY(list->itemDelegate());
    QCOMPARE(capture.problems().size(), 1);
    QVERIFY(capture.problems().first().contains(QStringLiteral("no course delegate factory")));
    view.setCourseListData({ QStringLiteral("Art") });
    QCOMPARE(list->model()->rowCount(), 1);
}

QTEST_MAIN(TestLMSAfterCreateTipSharingView)
#include "tst_lmsaftercreatetipsharingview.moc"
