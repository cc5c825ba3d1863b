#pragma once

#include <Qt>

class QAbstractScrollArea;
class QComboBox;
class QWidget;

// Kinetic touch scrolling on Qt's QScroller.
namespace KivGesture {

// Makes drags on the target scroll it; touchOnly leaves mouse drags alone.
// False when there is no target.
bool grabScroller(QWidget *target, bool touchOnly = true);
// Touch scrolling of a scroll area or item view through its viewport.
bool grabScrollAreaScroller(QAbstractScrollArea *area);
// Touch scrolling of a combo box's pop-up list.
bool grabComboBoxScroller(QComboBox *box);

// Gestures a widget can ask for by number.
enum Type {
    // Finger drags scroll the target kinetically (grabScroller, touch only);
    // the target is a scroll area's viewport.
    TouchScroll = 1,
    // Touches reach the target as touch events instead of synthesized mouse events.
    TouchEvents = 128,
    // Two fingers pinching: a KivTwoFingerScaleGesture.
    TwoFingerScale = 16384,
};

// Lets target receive the gesture (as QEvent::Gesture events for
// TwoFingerScale); owner names the window the gesture serves and may be null.
// False without a target or for an unknown type.
bool grab(QWidget *target, Type type, QWidget *owner);
// The Qt gesture type under which the gesture arrives; Qt::CustomGesture before
// the first grab of an unknown type.
Qt::GestureType type(Type type);

} // namespace KivGesture
