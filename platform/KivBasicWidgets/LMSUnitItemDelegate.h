#pragma once

#include <QStyledItemDelegate>

class QListView;

// Paints the rows of a unit list: the name (second value) of the shared
// OpaqueCommonPod held in the display role, with a hover background.
class LMSUnitItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 36;
    static constexpr int kTextInset = 20;

    explicit LMSUnitItemDelegate(QListView *list);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
