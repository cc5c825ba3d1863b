/*
 * Lists units or categories by name and reports the one clicked. Both kinds go through the same
 * fill, which reduces a record to a pod of id and name, so a row no longer knows which kind it
 * came from. A click rebuilds a unit from that pod and sends both the unit and the category
 * signal.
 */
#include "LMSLessonUnitSelectWidget.h"
#include "ui_LMSLessonUnitSelectWidget.h"

#include "basic/TrId.h"

#include "KivGesture.h"
#include "LMSUnitItemDelegate.h"
#include "OpaqueCommonPod.h"

#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>

namespace {

// Gives a null pointer for a null item and also for an item that holds no pod, so callers check
// the result before reading it.
QSharedPointer<OpaqueCommonPod> rowPod(const QStandardItem *item)
{
    return item ? item->data(Qt::DisplayRole).value<QSharedPointer<OpaqueCommonPod>>()
                : QSharedPointer<OpaqueCommonPod>();
}

} // namespace

LMSLessonUnitSelectWidget::LMSLessonUnitSelectWidget(QWidget *parent)
    : QWidget(parent), m_form(std::make_unique<Ui::LMSLessonUnitSelectWidget>())
{
    m_form->setupUi(this);
    QListView *list = m_form->listViewUnit;
    KivGesture::grabScrollAreaScroller(list);

    m_delegate = new LMSUnitItemDelegate(list);
    m_model = new QStandardItemModel(this);
    list->setModel(m_model);
    list->setItemDelegate(m_delegate);
    // The view measures one row and uses its size for the rest, so the delegate's rows must be
    // equal in size.
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setAttribute(Qt::WA_MacShowFocusRect, false);
    list->setAttribute(Qt::WA_Hover, true);

    connect(list, &QListView::clicked, this, &LMSLessonUnitSelectWidget::onRowClicked);

    m_form->pushButton->setText(QStringLiteral("+ ") + trId("ID_lmsCreateCourse_UnitTheme"));
    connect(m_form->pushButton, &QPushButton::clicked, this, &LMSLessonUnitSelectWidget::sigAddUnit);
    m_form->pushButton_2->setText(trId("ID_CreateClass_NoUnit"));
    connect(m_form->pushButton_2, &QPushButton::clicked, this, &LMSLessonUnitSelectWidget::sigNotUnitClicked);
}

LMSLessonUnitSelectWidget::~LMSLessonUnitSelectWidget() = default;

void LMSLessonUnitSelectWidget::setUnitList(const QVector<QSharedPointer<KivEngine::UnitInfo>> &units)
{
    fill(units);
}

void LMSLessonUnitSelectWidget::setCategoryInfoList(const QVector<QSharedPointer<KivEngine::CategoryInfo>> &categories)
{
    fill(categories);
}

// Works for any record type with an id and a name.
template <typename Record> void LMSLessonUnitSelectWidget::fill(const QVector<QSharedPointer<Record>> &records)
{
    m_model->clear();
    // Clearing the model deletes its items, so the pointers kept here must go with them.
    m_items.clear();
    for (const QSharedPointer<Record> &record : records) {
        // Null records get no row, so a row number may differ from the position in the input: in
        // A, null, B, the record B is row 1.
        if (!record)
            continue;
        auto *item = new QStandardItem;
        item->setData(makeVariant(record->id, record->name), Qt::DisplayRole);
        m_model->appendRow(item);
        m_items.append(item);
    }
}

void LMSLessonUnitSelectWidget::setCurrentUnit(const QString &name)
{
    // The first row whose name matches exactly wins; with no match the current row stays. Setting
    // the index sends no clicked signal, so neither sigUnitChanged nor sigCategoryChanged follows.
    for (QStandardItem *item : qAsConst(m_items)) {
        const QSharedPointer<OpaqueCommonPod> pod = rowPod(item);
        if (pod && pod->value(1).toString() == name) {
            m_form->listViewUnit->setCurrentIndex(item->index());
            return;
        }
    }
}

void LMSLessonUnitSelectWidget::setAddUnitVisible(bool visible)
{
    m_form->pushButton->setVisible(visible);
    m_form->pushButton_2->setVisible(visible);
}

void LMSLessonUnitSelectWidget::setListViewUnitVisible(bool visible)
{
    m_form->listViewUnit->setVisible(visible);
}

// Position 0 holds the id and position 1 the name; setCurrentUnit and onRowClicked rely on this
// order.
QVariant LMSLessonUnitSelectWidget::makeVariant(qint64 id, const QString &name)
{
    // The id stays whole: ids past 32 bits are real.
    return QVariant::fromValue(QSharedPointer<OpaqueCommonPod>::create(QVariant::fromValue(id), name));
}

void LMSLessonUnitSelectWidget::onRowClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QSharedPointer<OpaqueCommonPod> pod = rowPod(m_model->itemFromIndex(index));
    if (!pod)
        return;
    // A new object that carries over just the name and id, not the record passed to setUnitList.
    // The unit signal goes out before the category signal, whichever list was filled.
    auto unit = QSharedPointer<KivEngine::UnitInfo>::create();
    unit->name = pod->value(1).toString();
    unit->id = pod->value(0).toLongLong();
    emit sigUnitChanged(unit);
    emit sigCategoryChanged(pod->value(1).toString());
}
