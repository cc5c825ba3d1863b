#include "LMSUnitItemDelegate.h"

#include "OpaqueCommonPod.h"

#include <QListView>
#include <QPainter>

namespace {
const QColor kTextColor(0x1A, 0x1A, 0x1A);
const QColor kHoverBackground(0xF0, 0xF0, 0xF0);
const QColor kCurrentBackground(0xE8, 0xF6, 0xF1);
} // namespace

LMSUnitItemDelegate::LMSUnitItemDelegate(QListView *list) : QStyledItemDelegate(list) { }

void LMSUnitItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto pod = index.data(Qt::DisplayRole).value<QSharedPointer<OpaqueCommonPod>>();
    painter->save();
    if (option.state.testFlag(QStyle::State_Selected))
        painter->fillRect(option.rect, kCurrentBackground);
    else if (option.state.testFlag(QStyle::State_MouseOver))
        painter->fillRect(option.rect, kHoverBackground);
    if (pod) {
        const QRect textRect = option.rect.adjusted(kTextInset, 0, -kTextInset, 0);
        const QString text = option.fontMetrics.elidedText(pod->value(1).toString(), Qt::ElideRight, textRect.width());
        painter->setPen(kTextColor);
        painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, text);
    }
    painter->restore();
}

QSize LMSUnitItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return { option.rect.width(), kRowHeight };
}
