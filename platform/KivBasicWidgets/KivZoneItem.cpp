#include "KivZoneItem.h"

#include <QPainter>

namespace {
constexpr int kSideMargin = 12;
}

KivZoneItem::KivZoneItem(QObject *parent) : QStyledItemDelegate(parent) { }

void KivZoneItem::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString code = index.data(Qt::DisplayRole).toString();
    const QString name = index.data(Qt::UserRole).toString();
    const QRect r = option.rect.adjusted(kSideMargin, 0, -kSideMargin, 0);
    painter->save();
    QFont f = option.font;
    f.setPixelSize(code.isEmpty() ? 12 : 14);
    painter->setFont(f);
    if (code.isEmpty()) {
        painter->setPen(QColor(0x99, 0x99, 0x99));
        painter->drawText(r, Qt::AlignLeft | Qt::AlignVCenter, name);
    } else {
        if (option.state & (QStyle::State_Selected | QStyle::State_MouseOver))
            painter->fillRect(option.rect, QColor(0xF2, 0xF3, 0xF5));
        painter->setPen(QColor(0x1A, 0x1A, 0x1A));
        const int codeWidth = painter->fontMetrics().horizontalAdvance(code);
        const QRect nameRect = r.adjusted(0, 0, -codeWidth - kSideMargin, 0);
        painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
            painter->fontMetrics().elidedText(name, Qt::ElideRight, nameRect.width()));
        painter->setPen(QColor(0x99, 0x99, 0x99));
        painter->drawText(r, Qt::AlignRight | Qt::AlignVCenter, code);
    }
    painter->restore();
}

QSize KivZoneItem::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool header = index.data(Qt::DisplayRole).toString().isEmpty();
    return QSize(option.rect.width(), header ? kHeaderHeight : kRowHeight);
}
