#pragma once

#include "kivwidgets_global.h"

#include "UnitInfo.h"

#include <QSharedPointer>
#include <QVector>
#include <QWidget>

#include <memory>

class LMSUnitItemDelegate;
class QModelIndex;
class QStandardItem;
class QStandardItemModel;

namespace Ui {
class LMSLessonUnitSelectWidget;
}

// The list of a course's units (or of categories) a lesson is filed under,
// with a no-unit and an add-unit button under it. A click on a row reports it
// as a fresh unit record and as a category name.
class KIVWIDGETS_EXPORT LMSLessonUnitSelectWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LMSLessonUnitSelectWidget(QWidget *parent = nullptr);
    ~LMSLessonUnitSelectWidget() override;

    void setUnitList(const QVector<QSharedPointer<KivEngine::UnitInfo>> &units);
    void setCategoryInfoList(const QVector<QSharedPointer<KivEngine::CategoryInfo>> &categories);
    // The first row with exactly that name becomes current; nothing is emitted.
    void setCurrentUnit(const QString &name);
    void setDefaultUnit(int unit) { m_defaultUnit = unit; }
    int getDefaultUnit() const { return m_defaultUnit; }
    // Both buttons together.
    void setAddUnitVisible(bool visible);
    void setListViewUnitVisible(bool visible);

signals:
    void sigUnitChanged(QSharedPointer<KivEngine::UnitInfo> unitInfo);
    void sigCategoryChanged(const QString &categoryName);
    void sigAddUnit();
    void sigNotUnitClicked();

private:
    static QVariant makeVariant(qint64 id, const QString &name);
    template <typename Record> void fill(const QVector<QSharedPointer<Record>> &records);
    void onRowClicked(const QModelIndex &index);

    std::unique_ptr<Ui::LMSLessonUnitSelectWidget> m_form;
    QStandardItemModel *m_model = nullptr;
    int m_defaultUnit = 0;
    LMSUnitItemDelegate *m_delegate = nullptr;
    QVector<QStandardItem *> m_items;
};
