/*
 * Answers tooltip events of an item view's viewport by looking up the model index under the
 * pointer and showing the text of the area that holds the pointer. Areas come in through
 * addTooltip, and eventFilter reads the same map; events of other types go on to the base class.
 */
#include "frames/leaves/AbstractItemViewTooltiper.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

AbstractItemViewTooltiper::AbstractItemViewTooltiper(QObject *parent) : QObject(parent) { }

void AbstractItemViewTooltiper::addTooltip(const QModelIndex &index, const Entry &entry)
{
    m_tooltips[index].push_back(entry);
}

void AbstractItemViewTooltiper::resetTooltip(const QModelIndex &index)
{
    m_tooltips[index].clear();
}

bool AbstractItemViewTooltiper::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);

    auto *view = qobject_cast<QAbstractItemView *>(watched->parent());
    if (!view) {
        // Not on a view's viewport: leave the event to its own handling.
        QToolTip::hideText();
        return false;
    }
    const auto *help = static_cast<QHelpEvent *>(event);
    const QPoint pos = help->pos();
    const QModelIndex index = view->indexAt(pos);
    const auto found = index.isValid() ? m_tooltips.find(index) : m_tooltips.end();
    if (found != m_tooltips.end()) {
        // Areas are tried in the order they were added, so where two overlap, the earlier one with
        // a text wins.
        for (const Entry &entry : found->second) {
            const QRect &area = std::get<0>(entry);
            const QString &text = std::get<1>(entry);
            if (area.contains(pos) && !text.isEmpty()) {
                // The area is given in the view's own coordinates, where the viewport sits offset.
                QToolTip::showText(
                    help->globalPos(), text, view, view->visualRect(index).translated(view->viewport()->pos()));
                return true;
            }
        }
    }
    // Nothing matched: an old tooltip goes away, and the event counts as handled, so the view
    // shows no tooltip of its own.
    QToolTip::hideText();
    return true;
}
