#pragma once

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

// What the hand-painted sliders share: the see-through, pointing, touchable
// bar and the press-and-drag that puts the handle under the pointer.
namespace PaintedSlider {

inline void initSliderWidget(QWidget *slider)
{
    slider->setAttribute(Qt::WA_TranslucentBackground);
    slider->setWindowFlags(slider->windowFlags() | Qt::FramelessWindowHint);
    slider->setMouseTracking(true);
    slider->setCursor(Qt::PointingHandCursor);
    slider->setAttribute(Qt::WA_AcceptTouchEvents);
}

enum class DoubleClick { Ignored, Presses };

// A press starts a drag and follows the pointer, so do moves while pressed;
// returns true for a release, which ends the drag.
template <typename Follow> bool followPressDrag(QEvent *event, bool &pressed, DoubleClick doubleClick, Follow follow)
{
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        if (doubleClick == DoubleClick::Ignored)
            break;
        Q_FALLTHROUGH();
    case QEvent::MouseButtonPress:
        pressed = true;
        follow(static_cast<QMouseEvent *>(event)->pos());
        break;
    case QEvent::MouseButtonRelease:
        pressed = false;
        return true;
    case QEvent::MouseMove:
        if (pressed)
            follow(static_cast<QMouseEvent *>(event)->pos());
        break;
    default:
        break;
    }
    return false;
}

} // namespace PaintedSlider
