#include "Movable.h"

#include <QMouseEvent>
#include <QWidget>

Movable::Movable(QWidget *widget, int moveType) : QObject(widget), m_widget(widget), m_moveType(moveType)
{
    if (widget)
        widget->installEventFilter(this);
}

void Movable::setMoveTriggerArea(int margin, int height)
{
    m_margin = qMax(0, margin);
    m_height = qMax(0, height);
}

QRect Movable::triggerArea() const
{
    if (!m_widget)
        return QRect();
    if (m_moveType != kMoveInTriggerArea)
        return m_widget->rect();
    return QRect(m_margin, m_margin, m_widget->width() - 2 * m_margin, m_height);
}

bool Movable::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_widget)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !triggerArea().contains(mouse->pos()))
            return false;
        m_pressed = true;
        m_offset = mouse->globalPos() - m_widget->window()->pos();
        return true;
    }
    case QEvent::MouseMove:
        if (!m_pressed)
            return false;
        m_widget->window()->move(static_cast<QMouseEvent *>(event)->globalPos() - m_offset);
        return true;
    case QEvent::MouseButtonRelease:
        if (!m_pressed || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        m_pressed = false;
        return true;
    default:
        return false;
    }
}
