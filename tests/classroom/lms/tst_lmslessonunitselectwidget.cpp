#include "classroom/lms/LMSLessonUnitSelectWidget.h"

#include "MessageCapture.h"

#include "OpaqueCommonPod.h"

#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using Units = QVector<QSharedPointer<KivEngine::UnitInfo>>;
using Categories = QVector<QSharedPointer<KivEngine::CategoryInfo>>;

namespace {

template <typename Record> QSharedPointer<Record> record(qint64 id, const QString &name)
{
    auto r = QSharedPointer<Record>::create();
    r->id = id;
    r->name = name;
    return r;
}

QListView *unitList(LMSLessonUnitSelectWidget &w)
{
    return w.findChild<QListView *>(QStringLiteral("listViewUnit"));
}

QStringList rowNames(LMSLessonUnitSelectWidget &w)
{
    QStringList names;
    QAbstractItemModel *model = unitList(w)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data().value<QSharedPointer<OpaqueCommonPod>>()->value(1).toString();
    return names;
}

void clickRow(LMSLessonUnitSelectWidget &w, int row)
{
    QListView *list = unitList(w);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
}

} // namespace

class TestLMSLessonUnitSelectWidget : public QObject
{
    Q_OBJECT

private slots:
    void buttonsAndTexts();
    void fillingReplacesRows();
    void clickEmitsFreshRecordThenName_data();
    void clickEmitsFreshRecordThenName();
    void categoryRowsYieldUnitRecords();
    void setCurrentUnitTakesFirstMatchSilently();
    void visibilityAndDefault();
};

void TestLMSLessonUnitSelectWidget::buttonsAndTexts()
{
    LMSLessonUnitSelectWidget w;
    auto *add = w.findChild<QPushButton *>(QStringLiteral("pushButton"));
    auto *none = w.findChild<QPushButton *>(QStringLiteral("pushButton_2"));
    QCOMPARE(add->text(), QStringLiteral("+ ID_lmsCreateCourse_UnitTheme"));
    QCOMPARE(none->text(), QStringLiteral("ID_CreateClass_NoUnit"));
    QSignalSpy addSpy(&w, &LMSLessonUnitSelectWidget::sigAddUnit);
    QSignalSpy noneSpy(&w, &LMSLessonUnitSelectWidget::sigNotUnitClicked);
    add->click();
    QCOMPARE(addSpy.count(), 1);
    QCOMPARE(noneSpy.count(), 0);
    none->click();
    QCOMPARE(noneSpy.count(), 1);
    QCOMPARE(unitList(w)->model()->rowCount(), 0);
    QCOMPARE(unitList(w)->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(unitList(w)->uniformItemSizes());
}

void TestLMSLessonUnitSelectWidget::fillingReplacesRows()
{
    LMSLessonUnitSelectWidget w;
    w.setUnitList({ record<KivEngine::UnitInfo>(1, QStringLiteral("Algebra")),
        record<KivEngine::UnitInfo>(2, QStringLiteral("Geometry")) });
    QCOMPARE(rowNames(w), (QStringList { QStringLiteral("Algebra"), QStringLiteral("Geometry") }));
    QVERIFY(!unitList(w)->currentIndex().isValid());
    w.setCategoryInfoList({ record<KivEngine::CategoryInfo>(9, QStringLiteral("Homework")) });
    QCOMPARE(rowNames(w), QStringList { QStringLiteral("Homework") });
    // A null record is skipped, not dereferenced.
    w.setUnitList({ QSharedPointer<KivEngine::UnitInfo>(), record<KivEngine::UnitInfo>(3, QStringLiteral("Sets")) });
    QCOMPARE(rowNames(w), QStringList { QStringLiteral("Sets") });
    w.setUnitList(Units());
    QCOMPARE(unitList(w)->model()->rowCount(), 0);
    QVERIFY(!w.findChild<QPushButton *>(QStringLiteral("pushButton"))->isHidden());
}

void TestLMSLessonUnitSelectWidget::clickEmitsFreshRecordThenName_data()
{
    QTest::addColumn<qint64>("id");
    QTest::newRow("small") << qint64(7);
    // Past 32 bits: must not come back as the unit 7.
    QTest::newRow("above 2^32") << (qint64(1) << 32) + 7;
    QTest::newRow("above 2^31") << qint64(2147483648LL);
    QTest::newRow("negative") << qint64(-5);
}

void TestLMSLessonUnitSelectWidget::clickEmitsFreshRecordThenName()
{
    QFETCH(qint64, id);
    LMSLessonUnitSelectWidget w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const auto given = record<KivEngine::UnitInfo>(id, QStringLiteral("Fractions"));
    w.setUnitList({ record<KivEngine::UnitInfo>(1, QStringLiteral("Other")), given });
    QStringList order;
    QSharedPointer<KivEngine::UnitInfo> received;
    connect(&w, &LMSLessonUnitSelectWidget::sigUnitChanged, this, [&](const QSharedPointer<KivEngine::UnitInfo> &unit) {
        order << QStringLiteral("unit");
        received = unit;
    });
    connect(&w, &LMSLessonUnitSelectWidget::sigCategoryChanged, this,
        [&](const QString &name) { order << QStringLiteral("category:") + name; });
    clickRow(w, 1);
    QCOMPARE(order, (QStringList { QStringLiteral("unit"), QStringLiteral("category:Fractions") }));
    QVERIFY(received);
    QVERIFY(received != given);
    QCOMPARE(received->id, id);
    QCOMPARE(received->name, QStringLiteral("Fractions"));
}

void TestLMSLessonUnitSelectWidget::categoryRowsYieldUnitRecords()
{
    LMSLessonUnitSelectWidget w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.setCategoryInfoList({ record<KivEngine::CategoryInfo>(42, QStringLiteral("Quiz")) });
    QSignalSpy units(&w, &LMSLessonUnitSelectWidget::sigUnitChanged);
    QSignalSpy categories(&w, &LMSLessonUnitSelectWidget::sigCategoryChanged);
    clickRow(w, 0);
    QCOMPARE(units.count(), 1);
    QCOMPARE(units.at(0).at(0).value<QSharedPointer<KivEngine::UnitInfo>>()->id, qint64(42));
    QCOMPARE(categories.at(0).at(0).toString(), QStringLiteral("Quiz"));
    // Below the rows: no row, no signal.
    QTest::mouseClick(unitList(w)->viewport(), Qt::LeftButton, {}, QPoint(10, unitList(w)->viewport()->height() - 2));
    QCOMPARE(units.count(), 1);
}

void TestLMSLessonUnitSelectWidget::setCurrentUnitTakesFirstMatchSilently()
{
    LMSLessonUnitSelectWidget w;
    w.setUnitList({ record<KivEngine::UnitInfo>(1, QStringLiteral("A")),
        record<KivEngine::UnitInfo>(2, QStringLiteral("B")), record<KivEngine::UnitInfo>(3, QStringLiteral("B")) });
    QSignalSpy units(&w, &LMSLessonUnitSelectWidget::sigUnitChanged);
    QSignalSpy categories(&w, &LMSLessonUnitSelectWidget::sigCategoryChanged);
    MessageCapture capture;
    w.setCurrentUnit(QStringLiteral("B"));
    QCOMPARE(unitList(w)->currentIndex().row(), 1);
    w.setCurrentUnit(QStringLiteral("b"));
    QCOMPARE(unitList(w)->currentIndex().row(), 1);
    w.setCurrentUnit(QStringLiteral("A"));
    QCOMPARE(unitList(w)->currentIndex().row(), 0);
    QCOMPARE(units.count(), 0);
    QCOMPARE(categories.count(), 0);
    QVERIFY(capture.entries().isEmpty());
}

void TestLMSLessonUnitSelectWidget::visibilityAndDefault()
{
    LMSLessonUnitSelectWidget w;
    QCOMPARE(w.getDefaultUnit(), 0);
    w.setDefaultUnit(12);
    QCOMPARE(w.getDefaultUnit(), 12);
    w.setAddUnitVisible(false);
    QVERIFY(w.findChild<QPushButton *>(QStringLiteral("pushButton"))->isHidden());
    QVERIFY(w.findChild<QPushButton *>(QStringLiteral("pushButton_2"))->isHidden());
    w.setAddUnitVisible(true);
    QVERIFY(!w.findChild<QPushButton *>(QStringLiteral("pushButton"))->isHidden());
    w.setListViewUnitVisible(false);
    QVERIFY(unitList(w)->isHidden());
}

QTEST_MAIN(TestLMSLessonUnitSelectWidget)
#include "tst_lmslessonunitselectwidget.moc"
