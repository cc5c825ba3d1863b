#include "LessonEditComboBoxItem.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>

LessonEditComboBoxItem::LessonEditComboBoxItem(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void LessonEditComboBoxItem::setParentView(QWidget *view)
{
    m_parentView = view;
}

void LessonEditComboBoxItem::setEditorEventWidth(int width)
{
    m_editorEventWidth = qMax(0, width);
}

bool LessonEditComboBoxItem::isLockedRow(const QModelIndex &index)
{
    return index.isValid() && !(index.flags() & Qt::ItemIsSelectable);
}

QRect LessonEditComboBoxItem::upgradeButtonRect(const QRect &rowRect)
{
    return QRect(rowRect.right() - kUpgradeButtonMargin - kUpgradeButtonWidth + 1,
                 rowRect.top() + (rowRect.height() - kUpgradeButtonHeight) / 2, kUpgradeButtonWidth,
                 kUpgradeButtonHeight);
}

void LessonEditComboBoxItem::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    const bool locked = isLockedRow(index);
    const bool hovered = option.state & QStyle::State_MouseOver;
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (selected || (hovered && !locked))
        painter->fillRect(option.rect, selected ? QColor("#E8F5EF") : QColor("#F5F5F5"));

    QRect textRect = option.rect.adjusted(12, 0, -12, 0);
    if (locked)
        textRect.setRight(upgradeButtonRect(option.rect).left() - 8);
    painter->setPen(locked ? QColor("#AAAAAA") : (selected ? QColor("#009265") : QColor("#333333")));
    painter->setFont(option.font);
    const QString text = option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                       textRect.width());
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);

    if (locked) {
        const QRect button = upgradeButtonRect(option.rect);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor("#FF9A2E"));
        painter->drawRoundedRect(button, button.height() / 2.0, button.height() / 2.0);
        // A badge label: smaller than the row's text, cut rather than spilling out.
        QFont badgeFont = option.font;
        badgeFont.setPixelSize(12);
        const QRect label = button.adjusted(4, 0, -4, 0);
        painter->setFont(badgeFont);
        painter->setPen(Qt::white);
        painter->drawText(label, Qt::AlignCenter,
                          QFontMetrics(badgeFont).elidedText(tr("Upgrade"), Qt::ElideRight, label.width()));
    }
    painter->restore();
}

QSize LessonEditComboBoxItem::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(qMax(size.height(), kRowHeight));
    return size;
}

bool LessonEditComboBoxItem::editorEvent(QEvent *event, QAbstractItemModel *model,
                                         const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::MouseMove && m_hovered != index) {
        m_hovered = index;
        if (auto *view = qobject_cast<QAbstractItemView *>(m_parentView.data()))
            view->viewport()->update();
        else if (m_parentView)
            m_parentView->update();
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() == Qt::LeftButton && option.rect.contains(e->pos())) {
            if (isLockedRow(index)) {
                if (upgradeButtonRect(option.rect).contains(e->pos())) {
                    emit clickedUpgradeButton();
                    return true;
                }
            } else if (m_editorEventWidth == 0 || e->pos().x() - option.rect.left() < m_editorEventWidth) {
                emit clickedItem(index);
            }
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
