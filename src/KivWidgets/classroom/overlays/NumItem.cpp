/*
 * Draws the rows of a people list and turns a press near a row's right end into a signal. paint()
 * works from the row rectangle and the model's roles, taking the avatar from a small cache that
 * shapedAvatar fills on demand. The delegate never changes the model.
 */
#include "NumItem.h"

#include "AvatarManager.h"
#include "ImageOp.h"
#include "basic/PictureCache_p.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// For a 200 x 40 row at the origin the icon covers x 171 to 190 and y 10 to 29.
QRect deleteIconRect(const QRect &row)
{
    return QRect(row.right() - 28, row.top() + (row.height() - 20) / 2, 20, 20);
}

// The press target sits four pixels above the drawn icon.
QRect deleteSpotRect(const QRect &row)
{
    return QRect(row.right() - 28, row.top() + (row.height() - 28) / 2, 20, 20);
}

} // namespace

NumItem::NumItem(QObject *parent) : QStyledItemDelegate(parent) { }

void NumItem::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect row = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    // The view uses one painter for many rows, so font, pen and hints must be restored at the end.
    painter->save();
    QFont font = painter->font();
    font.setPixelSize(14);
    painter->setFont(font);
    painter->setRenderHint(QPainter::Antialiasing);

    QPainterPath background;
    background.addRoundedRect(row, 8, 8, Qt::AbsoluteSize);
    painter->fillPath(background, QColor(selected ? QStringLiteral("#F5F5F5") : QStringLiteral("#FFFFFF")));
    painter->setPen(QColor(QStringLiteral("#1A1A1A")));

    const quint64 uid = index.data(kUserIdRole).toULongLong();
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(QRect(row.left() + 8, row.top() + 8, 24, 24), shapedAvatar(uid, dpr));

    // Text starts at 40, after 8 px, the 24 px avatar and 8 px more. In a 200 px row it is cut to
    // 144 px, measured with the 14 px font set above.
    const QRect textRect = row.adjusted(40, 0, 0, 0);
    const QString text = painter->fontMetrics().elidedText(
        index.data(Qt::DisplayRole).toString(), Qt::ElideRight, textRect.width() - 16);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);

    if (selected) {
        const QRect iconRect = deleteIconRect(row);
        painter->drawPixmap(iconRect, PictureCache::svg(QStringLiteral(":/images/clean.svg"), iconRect.size(), dpr));
    }
    painter->restore();
}

// Shaped once per picture and ratio; a new picture of the user has a new cache key.
QPixmap NumItem::shapedAvatar(quint64 uid, qreal dpr) const
{
    const QPixmap source = AvatarManager::instance()->getUserAvatar(uid);
    const QString key = QStringLiteral("%1@%2:%3").arg(uid).arg(dpr).arg(source.cacheKey());
    auto it = m_avatars.constFind(key);
    if (it == m_avatars.constEnd())
        it = m_avatars.insert(key, ImageOp::magicAvatarSvg(source, QSize(24, 24), dpr));
    return it.value();
}

// The fixed height matters to paint(): the avatar's top offset of 8 centres its 24 px only in a 40
// px row.
QSize NumItem::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), kRowHeight);
}

bool NumItem::editorEvent(
    QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && deleteSpotRect(option.rect).contains(mouse->pos())) {
            // Return straight after the signal: a connected slot may have removed the row, leaving
            // index stale.
            emit deleteItem(index);
            return true;
        }
    } else if (event->type() == QEvent::MouseMove) {
        // Moves are consumed here and do not reach the base delegate.
        return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
