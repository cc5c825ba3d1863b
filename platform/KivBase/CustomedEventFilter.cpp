#include "CustomedEventFilter.h"

#include <QMouseEvent>

#include <utility>

CustomedEventFilter::CustomedEventFilter(QObject *watched, Callback callback, QSet<QEvent::Type> types, QObject *parent)
    : QObject(parent), m_watched(watched), m_callback(std::move(callback)), m_types(std::move(types))
{
    if (m_watched)
        m_watched->installEventFilter(this);
}

bool CustomedEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watched && m_callback && m_types.contains(event->type()) && accepts(event)
        && m_callback(watched, event))
        return true;
    return QObject::eventFilter(watched, event);
}

bool CustomedEventFilter::accepts(QEvent *) const
{
    return true;
}

LeftButtonPressEventFilter::LeftButtonPressEventFilter(QObject *watched, Callback callback, QObject *parent)
    : CustomedEventFilter(watched, std::move(callback), { QEvent::MouseButtonPress }, parent)
{ }

bool LeftButtonPressEventFilter::accepts(QEvent *event) const
{
    return static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
}

MoveInOutEventFilter::MoveInOutEventFilter(QObject *watched, Callback callback, QObject *parent)
    : CustomedEventFilter(watched, std::move(callback),
        { QEvent::Enter, QEvent::Leave, QEvent::HoverEnter, QEvent::HoverLeave, QEvent::HoverMove }, parent)
{ }
