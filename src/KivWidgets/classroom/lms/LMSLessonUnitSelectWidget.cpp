#include "LMSLessonUnitSelectWidget.h"
#include "LMSFormLayout_p.h"

#include "basic/TrId.h"

#include "KivGesture.h"
#include "LMSUnitItemDelegate.h"
#include "OpaqueCommonPod.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

const char kStyleSheet[] = "#LMSLessonDurationSelectWidget{\nbackground-color:red;\n}\nQWidget{\nbackground-color:"
                           "white;\n}\nQListView{\nborder:none;\n}\n\nQListView#listViewHour,\nQListView#listViewMin\n{"
                           "\npadding-top: 8px;\npadding-bottom: 10px;\nborder-top: none;\nborder-bottom: none;\n}\n\n"
                           "QListView#listViewHour::item,\nQListView#listViewMin::item\n{\nheight:30px;\n}\n\n"
                           "QTextBrowser{\nborder:none;\ncolor:#999999;\n}\n\nQPushButton{\n\tborder:none;\n\tpadding-"
                           "left: 20px;\n\ttext-align:left;\n\theight:34px;\n\tcolor:#1A1A1A;\n\tfont-size:13px;\n}\n"
                           "QPushButton::hover{\n\tbackground-color:#F0F0F0;\n}";

QSharedPointer<OpaqueCommonPod> rowPod(const QStandardItem *item)
{
    return item ? item->data(Qt::DisplayRole).value<QSharedPointer<OpaqueCommonPod>>()
                : QSharedPointer<OpaqueCommonPod>();
}

} // namespace

struct LMSLessonUnitSelectWidget::Form {
    QHBoxLayout *horizontalLayout = nullptr;
    QWidget *widget = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QListView *listViewUnit = nullptr;
    QPushButton *pushButton_2 = nullptr;
    QPushButton *pushButton = nullptr;

    void setupUi(QWidget *form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("LMSLessonUnitSelectWidget"));
        form->resize(566, 415);
        form->setStyleSheet(QString::fromUtf8(kStyleSheet));
        horizontalLayout = tightLayout<QHBoxLayout>(form, "horizontalLayout");
        widget = new QWidget(form);
        widget->setObjectName(QStringLiteral("widget"));
        verticalLayout = tightLayout<QVBoxLayout>(widget, "verticalLayout");
        listViewUnit = new QListView(widget);
        listViewUnit->setObjectName(QStringLiteral("listViewUnit"));
        listViewUnit->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        verticalLayout->addWidget(listViewUnit);
        pushButton_2 = new QPushButton(widget);
        pushButton_2->setObjectName(QStringLiteral("pushButton_2"));
        verticalLayout->addWidget(pushButton_2);
        pushButton = new QPushButton(widget);
        pushButton->setObjectName(QStringLiteral("pushButton"));
        verticalLayout->addWidget(pushButton);
        horizontalLayout->addWidget(widget);
        form->setWindowTitle(QCoreApplication::translate("LMSLessonUnitSelectWidget", "Form"));
        pushButton_2->setText(QCoreApplication::translate("LMSLessonUnitSelectWidget", "无单元主题"));
        pushButton->setText(QCoreApplication::translate("LMSLessonUnitSelectWidget", "+单元主题"));
    }
};

LMSLessonUnitSelectWidget::LMSLessonUnitSelectWidget(QWidget *parent)
    : QWidget(parent), m_form(std::make_unique<Form>())
{
    m_form->setupUi(this);
    QListView *list = m_form->listViewUnit;
    KivGesture::grabScrollAreaScroller(list);

    m_delegate = new LMSUnitItemDelegate(list);
    m_model = new QStandardItemModel(this);
    list->setModel(m_model);
    list->setItemDelegate(m_delegate);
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

template <typename Record> void LMSLessonUnitSelectWidget::fill(const QVector<QSharedPointer<Record>> &records)
{
    m_model->clear();
    m_items.clear();
    for (const QSharedPointer<Record> &record : records) {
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
    auto unit = QSharedPointer<KivEngine::UnitInfo>::create();
    unit->name = pod->value(1).toString();
    unit->id = pod->value(0).toLongLong();
    emit sigUnitChanged(unit);
    emit sigCategoryChanged(pod->value(1).toString());
}
