/*
 * Draws one cover cell and turns a mouse press on it into a choice. The picture and the checked
 * state come from IconGroupModel through its roles, so nothing about the choice is kept here. A
 * checked cell gets its ring first and its mark last, over the picture. A press goes to the
 * model's selectItem, whose reset makes the view paint the cells again.
 */
#include "IconGroupDelegate.h"

#include "IconGroupModel.h"
#include "basic/PictureCache_p.h"

#include <QEvent>
#include <QPainter>

namespace {

const QString kDefaultPicture = QStringLiteral(":/course/images/course/CoverDefPix.svg");
const QString kSelectedMark = QStringLiteral(":/course/images/course/CoverSelected.svg");
const QColor kRingColor(QStringLiteral("#009265"));
constexpr int kRingMargin = 5;
constexpr int kRingRadius = 8;
constexpr int kMarkSize = 24;
// The mark ends at 58 + 24 = 82, so it overhangs the 80-wide picture by 2 at the right and the
// bottom.
constexpr int kMarkOffset = 58;

} // namespace

IconGroupDelegate::IconGroupDelegate(QObject *parent) : QStyledItemDelegate(parent) { }

void IconGroupDelegate::setModel(IconGroupModel *model)
{
    m_model = model;
}

void IconGroupDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int size = IconGroupModel::kPictureSize;
    const QRect cell = option.rect;
    // Centred in the cell: (92 - 80) / 2 = 6 on each side. The ring takes 5 of that and half of
    // its 2-wide pen the last 1, so a larger margin would be cut off.
    const QRect picture(cell.left() + (cell.width() - size) / 2, cell.top() + (cell.height() - size) / 2, size, size);
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    const qreal ratio = PictureCache::ratioOf(*painter);
    painter->save();
    if (checked) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(kRingColor, 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(
            picture.adjusted(-kRingMargin, -kRingMargin, kRingMargin, kRingMargin), kRingRadius, kRingRadius);
    }
    const QPixmap pixmap = index.data(IconGroupModel::kPixmapRole).value<QPixmap>();
    // The model already rounds the picture; a null pixmap means the cell has none yet.
    painter->drawPixmap(picture, pixmap.isNull() ? PictureCache::svg(kDefaultPicture, picture.size(), ratio) : pixmap);
    if (checked) {
        const QRect mark(picture.topLeft() + QPoint(kMarkOffset, kMarkOffset), QSize(kMarkSize, kMarkSize));
        painter->drawPixmap(mark, PictureCache::svg(kSelectedMark, mark.size(), ratio));
    }
    painter->restore();
}

QSize IconGroupDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(option)
    Q_UNUSED(index)
    return QSize(kCellSize, kCellSize);
}

bool IconGroupDelegate::editorEvent(
    QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    Q_UNUSED(option)
    auto *groupModel = qobject_cast<IconGroupModel *>(model);
    if (groupModel) {
        if (event->type() == QEvent::MouseButtonPress)
            groupModel->selectItem(index);
        else
            groupModel->refresh();
    }
    // False leaves the event unhandled, so the view goes on with its own processing.
    return false;
}
