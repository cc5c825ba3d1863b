/*
 * Draws a separator line in each row and blanks the display text.
 */
#include "basic/buttons/KivItemDelegate.h"

#include <QPainter>

KivItemDelegate::KivItemDelegate(QWidget *parent) : QStyledItemDelegate(parent) { }

void KivItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect &r = option.rect;
    // For a row from y = 0 to 29 the line is at 28. Drawn first, it can be covered by the item's
    // background.
    painter->fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 1), Qt::gray);
    QStyledItemDelegate::paint(painter, option, index);
}

QString KivItemDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    Q_UNUSED(value)
    Q_UNUSED(locale)
    return QString();
}
