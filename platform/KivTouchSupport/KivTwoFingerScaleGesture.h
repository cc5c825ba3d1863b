#pragma once

#include <QGesture>
#include <QGestureRecognizer>
#include <QPointF>

// Two fingers on the screen: how far apart they have moved since they both came
// down, and the point between them, in screen coordinates.
class KivTwoFingerScaleGesture : public QGesture
{
    Q_OBJECT

public:
    explicit KivTwoFingerScaleGesture(QObject *parent = nullptr);

    qreal totalFactor() const { return m_totalFactor; }
    QPointF center() const { return m_center; }

private:
    friend class KivTwoFingerScaleGestureRecognizer;
    qreal m_totalFactor = 1.0;
    qreal m_startDistance = 0.0;
    QPointF m_center;
    bool m_active = false;
};

// Turns touch events with two points into KivTwoFingerScaleGesture updates.
class KivTwoFingerScaleGestureRecognizer : public QGestureRecognizer
{
public:
    QGesture *create(QObject *target) override;
    Result recognize(QGesture *state, QObject *watched, QEvent *event) override;
    void reset(QGesture *state) override;
};
