#include "basic/pickers/LocationComboBoxItem.h"

#include <QPainter>

LocationComboBoxItem::LocationComboBoxItem(QObject *parent) : QStyledItemDelegate(parent) { }

void LocationComboBoxItem::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool hovered = option.state & QStyle::State_MouseOver;
    painter->fillRect(option.rect, QColor(hovered ? QStringLiteral("#ECECEC") : QStringLiteral("#FFFFFF")));
    painter->save();
    QFont font = painter->font();
    font.setPixelSize(14);
    painter->setFont(font);
    painter->setPen(QColor(QStringLiteral("#666666")));
    painter->drawText(
        option.rect.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize LocationComboBoxItem::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(180, 30);
}
