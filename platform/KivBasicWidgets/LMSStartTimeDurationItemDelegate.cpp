#include "LMSStartTimeDurationItemDelegate.h"

#include <QListView>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace {
const QColor kTextColor(0x1A, 0x1A, 0x1A);
const QColor kUnusableTextColor(0xC3, 0xC3, 0xC3);
const QColor kCurrentTextColor(0x00, 0x92, 0x65);
const QColor kCurrentBackground(0xE8, 0xF6, 0xF1);
const QColor kHoverBackground(0xF4, 0xF4, 0xF4);
} // namespace

LMSStartTimeDurationItemDelegate::LMSStartTimeDurationItemDelegate(QListView *list)
    : QStyledItemDelegate(list), m_list(list)
{
    if (m_list)
        m_list->viewport()->installEventFilter(this);
}

void LMSStartTimeDurationItemDelegate::setJudgeUsableFunc(std::function<bool(int)> judge)
{
    m_judge = std::move(judge);
}

bool LMSStartTimeDurationItemDelegate::isUsable(const QModelIndex &index) const
{
    if (!index.isValid())
        return false;
    if (m_judge)
        return m_judge(index.data(Qt::DisplayRole).value<LMSStartTimeDurationItemPod>().value);
    return index.flags().testFlag(Qt::ItemIsEnabled);
}

void LMSStartTimeDurationItemDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto pod = index.data(Qt::DisplayRole).value<LMSStartTimeDurationItemPod>();
    const bool usable = isUsable(index);
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    const bool current = view && view->currentIndex() == index;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (current && usable)
        painter->fillRect(option.rect, kCurrentBackground);
    else if (usable && option.state.testFlag(QStyle::State_MouseOver))
        painter->fillRect(option.rect, kHoverBackground);
    QColor color = usable ? kTextColor : kUnusableTextColor;
    if (current && usable)
        color = kCurrentTextColor;
    painter->setPen(color);
    painter->drawText(option.rect, Qt::AlignCenter, pod.text);
    painter->restore();
}

QSize LMSStartTimeDurationItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return { option.rect.width(), kRowHeight };
}

bool LMSStartTimeDurationItemDelegate::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: while the list is being destroyed it is no list any more.
    if (event->type() == QEvent::MouseButtonRelease && m_list && watched == m_list->viewport()) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QModelIndex index = m_list->indexAt(mouse->pos());
        if (mouse->button() == Qt::LeftButton && index.isValid()) {
            auto pod = index.data(Qt::DisplayRole).value<LMSStartTimeDurationItemPod>();
            pod.flag = !isUsable(index);
            emit sigClicked(pod);
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}
