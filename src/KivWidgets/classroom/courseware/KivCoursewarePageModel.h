#pragma once

#include "kivwidgets_global.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QStyledItemDelegate>

// The pages of a courseware document as rows of their numbers, and the row
// drawn as current.
class KIVWIDGETS_EXPORT KivCoursewarePageModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit KivCoursewarePageModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Stores nothing: it only tells the view to repaint the row.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    void setPages(const QStringList &pages);
    void setCurrentRow(int row) { m_currentRow = row; }
    bool isCurrentRow(int row) const { return row == m_currentRow; }

signals:
    void currentChanged(const QModelIndex &index);

private:
    bool inRange(const QModelIndex &index) const;

    QStringList m_pages;
    int m_currentRow = 0;
};

// Paints a page row: a rounded box, lighter for the current page.
class KIVWIDGETS_EXPORT KivCoursewarePageItem : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 28;

    explicit KivCoursewarePageItem(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
