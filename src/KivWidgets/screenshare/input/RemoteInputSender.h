#pragma once

#include "kivwidgets_global.h"

#include <QObject>
#include <QTransform>

class QEvent;

// What the input senders of screen, window and mirror sharing have in
// common: a watched widget's events in, packets out to a target user.
class KIVWIDGETS_EXPORT RemoteInputSender : public QObject
{
    Q_OBJECT
public:
    // For hosts that pass events themselves.
    bool SendEvent(QObject *watched, QEvent *event);
    virtual void SetTargetUID(quint64 uid);
    void setTransform(double sx, double sy);

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    RemoteInputSender(QObject *parent, quint64 targetUid);
    // True when the event became a packet and is consumed.
    virtual bool EventProcess(QObject *watched, QEvent *event) = 0;

    QTransform m_transform = QTransform::fromScale(1.0, 1.0);
    quint64 m_targetUid = 0;
};
