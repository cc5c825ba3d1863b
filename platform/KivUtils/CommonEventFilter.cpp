/*
 * Turns chosen events of a watched object into a signal.
 */
#include "CommonEventFilter.h"

CommonEventFilter::CommonEventFilter(QObject *watched, QEvent::Type type, Predicate predicate)
    : QObject(watched), m_type(type), m_predicate(std::move(predicate))
{
    if (watched)
        watched->installEventFilter(this);
}

bool CommonEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    // The type is tested first, so a predicate may cast the event to the class of that type.
    if (event->type() == m_type && (!m_predicate || m_predicate(watched, event)))
        emit eventTriggred(watched);
    return QObject::eventFilter(watched, event);
}
