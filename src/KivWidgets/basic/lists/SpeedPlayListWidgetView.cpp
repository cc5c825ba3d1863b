#include "SpeedPlayListWidgetView.h"

#include "SpeedPlayViews_p.h"

namespace {

constexpr int kRowHeight = 20;

} // namespace

SpeedPlayListWidgetView::SpeedPlayListWidgetView(
    QWidget *parent, const QVector<float> &speeds, const SpeedFormatter &formatter, int spacing, float selectedSpeed)
    : HandCursorListWidget(parent)
{
    viewport()->setMouseTracking(true);
    setSpacing(spacing);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);

    QListWidgetItem *selected = nullptr;
    for (const float speed : speeds) {
        auto *item = new QListWidgetItem(speedEntryText(speed, formatter));
        if (speed == selectedSpeed)
            selected = item;
        // A new item has no size hint, and a width of -1 would make Qt drop
        // the whole hint and with it the row height.
        item->setSizeHint(QSize(qMax(0, item->sizeHint().width()), kRowHeight));
        item->setTextAlignment(Qt::AlignCenter);
        item->setData(Qt::UserRole, QVariant::fromValue(speed));
        addItem(item);
    }
    if (selected)
        setCurrentItem(selected);
}

void SpeedPlayListWidgetView::setSelectSpeed(float speed)
{
    for (int row = 0; row < count(); ++row) {
        if (item(row)->data(Qt::UserRole).toFloat() == speed) {
            setCurrentRow(row);
            return;
        }
    }
}

void SpeedPlayListWidgetView::focusOutEvent(QFocusEvent *event)
{
    QAbstractItemView::focusOutEvent(event);
    hide();
}

void SpeedPlayListWidgetView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (cursorOutside(this))
        hide();
}
