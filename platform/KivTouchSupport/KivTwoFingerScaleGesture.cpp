/*
 * Recognizes a two-finger pinch and measures it against the finger distance at its start. Qt calls
 * create() for the gesture object, recognize() for incoming events and reset() before the object
 * is used again. All progress is kept in that object, none in the recognizer.
 */
#include "KivTwoFingerScaleGesture.h"

#include <QTouchEvent>
#include <QWidget>

#include <cmath>

KivTwoFingerScaleGesture::KivTwoFingerScaleGesture(QObject *parent) : QGesture(parent) { }

QGesture *KivTwoFingerScaleGestureRecognizer::create(QObject *target)
{
    if (auto *widget = qobject_cast<QWidget *>(target))
        widget->setAttribute(Qt::WA_AcceptTouchEvents);
    return new KivTwoFingerScaleGesture;
}

QGestureRecognizer::Result KivTwoFingerScaleGestureRecognizer::recognize(QGesture *state, QObject *, QEvent *event)
{
    auto *gesture = static_cast<KivTwoFingerScaleGesture *>(state);
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate: {
        const QList<QTouchEvent::TouchPoint> points = static_cast<QTouchEvent *>(event)->touchPoints();
        // A single finger may still be joined by a second. Once the pinch is active, a lifted or
        // an added finger ends it.
        if (points.size() != 2)
            return gesture->m_active ? FinishGesture : MayBeGesture;
        // Screen positions keep the distance steady even if the widget moves or scales under the
        // fingers.
        const QPointF a = points.at(0).screenPos();
        const QPointF b = points.at(1).screenPos();
        const qreal distance = std::hypot(b.x() - a.x(), b.y() - a.y());
        gesture->m_center = (a + b) / 2.0;
        gesture->setHotSpot(gesture->m_center);
        if (!gesture->m_active) {
            gesture->m_active = true;
            gesture->m_startDistance = distance;
            gesture->m_totalFactor = 1.0;
        } else if (gesture->m_startDistance > 0.0) {
            // Starting 200 apart, a distance of 300 gives 1.5 and 100 gives 0.5. If both points
            // coincided at the start, the factor stays 1.0 instead of dividing by zero.
            gesture->m_totalFactor = distance / gesture->m_startDistance;
        }
        return TriggerGesture;
    }
    case QEvent::TouchEnd:
        return gesture->m_active ? FinishGesture : CancelGesture;
    case QEvent::TouchCancel:
        return CancelGesture;
    default:
        return Ignore;
    }
}

void KivTwoFingerScaleGestureRecognizer::reset(QGesture *state)
{
    auto *gesture = static_cast<KivTwoFingerScaleGesture *>(state);
    gesture->m_totalFactor = 1.0;
    gesture->m_startDistance = 0.0;
    gesture->m_center = QPointF();
    // Makes the next pinch take its own start distance.
    gesture->m_active = false;
    QGestureRecognizer::reset(state);
}
