/*
 * Gives widgets touch behaviour, through either Qt's kinetic scroller or raw touch events with a
 * custom pinch recognizer. grab() chooses by gesture number, while the scroll area and combo box
 * helpers work their way to the viewport and end in grabScroller().
 */
#include "KivGesture.h"

#include "KivTwoFingerScaleGesture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScroller>
#include <QScrollerProperties>

namespace KivGesture {

bool grabScroller(QWidget *target, bool touchOnly)
{
    if (!target)
        return false;
    const QScroller::ScrollerGestureType type = touchOnly ? QScroller::TouchGesture : QScroller::LeftMouseButtonGesture;
    // Releases an earlier grab, perhaps for the other kind of input, so that only the requested
    // one remains.
    if (QScroller::grabbedGesture(target) != Qt::GestureType(0))
        QScroller::ungrabGesture(target);
    QScroller::grabGesture(target, type);

    QScrollerProperties properties = QScroller::scroller(target)->scrollerProperties();
    // Content stops at its ends instead of bouncing past them.
    properties.setScrollMetric(
        QScrollerProperties::HorizontalOvershootPolicy, QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    properties.setScrollMetric(
        QScrollerProperties::VerticalOvershootPolicy, QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    // The properties read above are a copy and take effect only once set back.
    QScroller::scroller(target)->setScrollerProperties(properties);
    return true;
}

bool grabScrollAreaScroller(QAbstractScrollArea *area)
{
    // Drags over the content arrive at the viewport, not at the area around it.
    return area && grabScroller(area->viewport(), true);
}

bool grabComboBoxScroller(QComboBox *box)
{
    return box && box->view() && grabScrollAreaScroller(box->view());
}

Qt::GestureType type(Type type)
{
    // Each registration returns a new type, so a second one would not match widgets grabbed under
    // the first.
    if (type == TwoFingerScale) {
        // Registered once; Qt owns the recognizer for the rest of the process.
        static const Qt::GestureType registered
            = QGestureRecognizer::registerRecognizer(new KivTwoFingerScaleGestureRecognizer);
        return registered;
    }
    return Qt::CustomGesture;
}

bool grab(QWidget *target, Type gesture, QWidget *owner)
{
    Q_UNUSED(owner)
    if (!target)
        return false;
    switch (gesture) {
    case TouchScroll:
        return grabScroller(target, true);
    case TouchEvents:
        target->setAttribute(Qt::WA_AcceptTouchEvents);
        return true;
    case TwoFingerScale:
        target->setAttribute(Qt::WA_AcceptTouchEvents);
        target->grabGesture(type(gesture));
        return true;
    }
    // Reached when a number cast to Type matches no case.
    return false;
}

} // namespace KivGesture
