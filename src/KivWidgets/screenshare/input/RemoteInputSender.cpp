#include "RemoteInputSender.h"

RemoteInputSender::RemoteInputSender(QObject *parent, quint64 targetUid) : QObject(parent), m_targetUid(targetUid) { }

bool RemoteInputSender::SendEvent(QObject *watched, QEvent *event)
{
    return EventProcess(watched, event);
}

void RemoteInputSender::SetTargetUID(quint64 uid)
{
    m_targetUid = uid;
}

void RemoteInputSender::setTransform(double sx, double sy)
{
    m_transform = QTransform::fromScale(sx, sy);
}

bool RemoteInputSender::eventFilter(QObject *watched, QEvent *event)
{
    if (EventProcess(watched, event))
        return true;
    return QObject::eventFilter(watched, event);
}
