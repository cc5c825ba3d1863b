#include "basic/lists/TwoListViewPopupWidget.h"

#include "LessonEditComboBoxItem.h"
#include "MessageCapture.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QListView>
#include <QStandardItemModel>
#include <QtTest>

namespace {

LessonEditComboBoxItem *delegateOf(QListView *view)
{
    return qobject_cast<LessonEditComboBoxItem *>(view->itemDelegate());
}

// A release inside the row's text area (the delegate counts the first 150 pixels).
void clickRow(QListView *view, int row)
{
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 20, rect.center().y()));
}

void clickUpgrade(QListView *view, int row)
{
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, LessonEditComboBoxItem::upgradeButtonRect(rect).center());
}

struct Calls {
    QList<QModelIndex> leftClicked;
    QList<QModelIndex> rightClicked;
    int leftUpgrade = 0;
    int rightUpgrade = 0;
    QList<QPair<QModelIndex, QModelIndex>> leftCurrent;
    QList<QPair<QModelIndex, QModelIndex>> rightCurrent;

    void install(TwoListViewPopupWidget &w)
    {
        w.setFunc([this](const QModelIndex &i) { leftClicked << i; },
            [this](const QModelIndex &i) { rightClicked << i; }, [this] { ++leftUpgrade; }, [this] { ++rightUpgrade; },
            [this](const QModelIndex &c, const QModelIndex &p) { leftCurrent << qMakePair(c, p); },
            [this](const QModelIndex &c, const QModelIndex &p) { rightCurrent << qMakePair(c, p); });
    }
};

void fillBoth(TwoListViewPopupWidget &w)
{
    w.appendLeftRow(QStringLiteral("Grade 7"), QVariant());
    w.appendLeftRow(QStringLiteral("Grade 8"), 0);
    w.appendLeftRow(QStringLiteral("Grade 9"), 1);
    w.appendRightRow(QStringLiteral("Unit 1"), QVariant());
    w.appendRightRow(QStringLiteral("Unit 2"), QVariant());
    w.appendRightRow(QStringLiteral("Unit 3 (locked)"), 2);
}

// Both lists filled, every callback recording, the widget on screen.
bool showWithCalls(TwoListViewPopupWidget &w, Calls &calls)
{
    fillBoth(w);
    calls.install(w);
    w.show();
    return QTest::qWaitForWindowExposed(&w);
}

} // namespace

class TestTwoListViewPopupWidget : public QObject
{
    Q_OBJECT

private slots:
    void formLayout();
    void rowsCarryValueRoles();
    void dataByRowIndex();
    void missingRowGivesEmptyText();
    void clicksWithoutCallbacksOnlyLog();
    void rightClickCallsOnlyRightCallback();
    void upgradeButtonsCallTheirCallbacks();
    void currentChangeCallsCallback();
    void emptyCallbackSwitchesEventOff();
    void listParentViewReachesDelegates();
};

void TestTwoListViewPopupWidget::formLayout()
{
    TwoListViewPopupWidget w;
    QCOMPARE(w.objectName(), QStringLiteral("TwoListViewPopupWidget"));
    QCOMPARE(w.size(), QSize(400, 300));
    QCOMPARE(w.windowTitle(), QStringLiteral("Form"));
    auto *layout = qobject_cast<QHBoxLayout *>(w.layout());
    QVERIFY(layout);
    QCOMPARE(layout->objectName(), QStringLiteral("horizontalLayout_2"));
    QCOMPARE(layout->spacing(), 0);
    QCOMPARE(layout->contentsMargins(), QMargins());
    QCOMPARE(layout->itemAt(0)->widget(), w.leftListView());
    auto *line = qobject_cast<QFrame *>(layout->itemAt(1)->widget());
    QVERIFY(line);
    QCOMPARE(line->objectName(), QStringLiteral("line"));
    QCOMPARE(line->frameShape(), QFrame::VLine);
    QCOMPARE(layout->itemAt(2)->widget(), w.rightListView());
    QCOMPARE(w.leftListView()->objectName(), QStringLiteral("listViewLeft"));
    QCOMPARE(w.rightListView()->objectName(), QStringLiteral("listViewRight"));
    QCOMPARE(w.leftListView()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(w.rightListView()->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(w.leftListView()->hasMouseTracking());
    QCOMPARE(w.leftListView()->model(), w.getLeftModel());
    QCOMPARE(w.rightListView()->model(), w.getRightModel());
    QCOMPARE(delegateOf(w.leftListView())->editorEventWidth(), 150);
    QCOMPARE(delegateOf(w.rightListView())->editorEventWidth(), 150);
    QCOMPARE(delegateOf(w.leftListView())->parentView(), &w);
    QVERIFY(delegateOf(w.leftListView()) != delegateOf(w.rightListView()));
}

void TestTwoListViewPopupWidget::rowsCarryValueRoles()
{
    TwoListViewPopupWidget w;
    fillBoth(w);
    const QStandardItemModel *left = w.getLeftModel();
    const QStandardItem *none = left->item(0);
    QVERIFY(none->flags() & Qt::ItemIsSelectable);
    QVERIFY(!none->data(Qt::UserRole + 1).isValid());
    QVERIFY(!none->data(Qt::UserRole + 2).isValid());

    const QStandardItem *zero = left->item(1);
    QVERIFY(zero->flags() & Qt::ItemIsSelectable);
    QCOMPARE(zero->data(Qt::UserRole + 1), QVariant(true));
    QCOMPARE(zero->data(Qt::UserRole + 2), QVariant(0));

    const QStandardItem *one = left->item(2);
    QVERIFY(!(one->flags() & Qt::ItemIsSelectable));
    QVERIFY(one->flags() & Qt::ItemIsEnabled);
    QCOMPARE(one->data(Qt::UserRole + 2), QVariant(1));
    QCOMPARE(one->text(), QStringLiteral("Grade 9"));
}

void TestTwoListViewPopupWidget::dataByRowIndex()
{
    TwoListViewPopupWidget w;
    fillBoth(w);
    QCOMPARE(w.getDataByRowIndex(1, true), QStringLiteral("Unit 2"));
    QCOMPARE(w.getDataByRowIndex(1, false), QStringLiteral("Grade 8"));
}

// Regression: a row that does not exist used to read the first value of an empty map.
void TestTwoListViewPopupWidget::missingRowGivesEmptyText()
{
    TwoListViewPopupWidget w;
    w.appendRightRow(QStringLiteral("Unit 1"), QVariant());
    MessageCapture capture;
    QCOMPARE(w.getDataByRowIndex(5, true), QString());
    QCOMPARE(w.getDataByRowIndex(-1, false), QString());
    QVERIFY(capture.contains(QtWarningMsg, QStringLiteral("[TwoListViewPopupWidget] no_row row=5 right=true")));
    QVERIFY(capture.contains(QtWarningMsg, QStringLiteral("[TwoListViewPopupWidget] no_row row=-1 right=false")));
}

void TestTwoListViewPopupWidget::clicksWithoutCallbacksOnlyLog()
{
    TwoListViewPopupWidget w;
    fillBoth(w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    MessageCapture capture;
    clickRow(w.leftListView(), 0);
    clickRow(w.rightListView(), 1);
    clickUpgrade(w.rightListView(), 2);
    QVERIFY(capture.containsPart(QtInfoMsg, QStringLiteral("GGGGGGGGG clickeditem")));
    // The view reports the release on the upgrade button as a click too.
    QCOMPARE(capture.messages(QtInfoMsg).filter(QStringLiteral("GGGGGG click QModelIndex")).size(), 3);
    KIV_VERIFY_NO_PROBLEMS(capture);
}

void TestTwoListViewPopupWidget::rightClickCallsOnlyRightCallback()
{
    TwoListViewPopupWidget w;
    Calls calls;
    QVERIFY(showWithCalls(w, calls));
    clickRow(w.rightListView(), 1);
    QCOMPARE(calls.rightClicked.size(), 1);
    QCOMPARE(calls.rightClicked.at(0), w.getRightModel()->index(1, 0));
    QVERIFY(calls.leftClicked.isEmpty());
    QCOMPARE(calls.leftUpgrade + calls.rightUpgrade, 0);

    clickRow(w.leftListView(), 0);
    QCOMPARE(calls.leftClicked.size(), 1);
    QCOMPARE(calls.leftClicked.at(0), w.getLeftModel()->index(0, 0));
}

void TestTwoListViewPopupWidget::upgradeButtonsCallTheirCallbacks()
{
    TwoListViewPopupWidget w;
    Calls calls;
    QVERIFY(showWithCalls(w, calls));
    clickUpgrade(w.leftListView(), 2);
    QCOMPARE(calls.leftUpgrade, 1);
    QCOMPARE(calls.rightUpgrade, 0);
    clickUpgrade(w.rightListView(), 2);
    QCOMPARE(calls.rightUpgrade, 1);
    QVERIFY(calls.leftClicked.isEmpty());
    QVERIFY(calls.rightClicked.isEmpty());
}

void TestTwoListViewPopupWidget::currentChangeCallsCallback()
{
    TwoListViewPopupWidget w;
    fillBoth(w);
    Calls calls;
    calls.install(w);
    w.leftListView()->setCurrentIndex(w.getLeftModel()->index(0, 0));
    w.leftListView()->setCurrentIndex(w.getLeftModel()->index(1, 0));
    QCOMPARE(calls.leftCurrent.size(), 2);
    QCOMPARE(calls.leftCurrent.at(1).first, w.getLeftModel()->index(1, 0));
    QCOMPARE(calls.leftCurrent.at(1).second, w.getLeftModel()->index(0, 0));
    QVERIFY(calls.rightCurrent.isEmpty());
    w.rightListView()->setCurrentIndex(w.getRightModel()->index(2, 0));
    QCOMPARE(calls.rightCurrent.size(), 1);
    QCOMPARE(calls.rightCurrent.at(0).second, QModelIndex());
}

void TestTwoListViewPopupWidget::emptyCallbackSwitchesEventOff()
{
    TwoListViewPopupWidget w;
    fillBoth(w);
    Calls calls;
    calls.install(w);
    w.setFunc(
        nullptr, [&calls](const QModelIndex &i) { calls.rightClicked << i; }, nullptr, nullptr, nullptr, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    clickRow(w.leftListView(), 0);
    w.leftListView()->setCurrentIndex(w.getLeftModel()->index(1, 0));
    clickRow(w.rightListView(), 0);
    QVERIFY(calls.leftClicked.isEmpty());
    QVERIFY(calls.leftCurrent.isEmpty());
    QCOMPARE(calls.rightClicked.size(), 1);
}

void TestTwoListViewPopupWidget::listParentViewReachesDelegates()
{
    TwoListViewPopupWidget w;
    QWidget other;
    w.setListParentView(&other);
    QCOMPARE(delegateOf(w.leftListView())->parentView(), &other);
    QCOMPARE(delegateOf(w.rightListView())->parentView(), &other);
}

QTEST_MAIN(TestTwoListViewPopupWidget)
#include "tst_twolistviewpopupwidget.moc"
