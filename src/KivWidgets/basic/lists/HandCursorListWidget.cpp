#include "HandCursorListWidget.h"

#include <QMouseEvent>

HandCursorListWidget::HandCursorListWidget(QWidget *parent) : QListWidget(parent) { }

bool HandCursorListWidget::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        const auto *move = static_cast<QMouseEvent *>(event);
        if (indexAt(move->pos()).isValid())
            viewport()->setCursor(Qt::PointingHandCursor);
        else
            viewport()->unsetCursor();
    }
    return QAbstractItemView::viewportEvent(event);
}
