#pragma once

#include <QStyledItemDelegate>

// Paints a calling-code row: the name (Qt::UserRole) at the left and the code
// (display text) at the right; a row without display text is a group header
// and shows its name in grey.
class KivZoneItem : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 36;
    static constexpr int kHeaderHeight = 28;

    explicit KivZoneItem(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
