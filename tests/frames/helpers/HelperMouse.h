#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// Mouse events sent straight to a widget, with local and global positions
// that agree with its place on the screen.
namespace HelperMouse {

inline void send(
    QWidget *target, QEvent::Type type, const QPoint &global, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF local = target->mapFromGlobal(global);
    QMouseEvent event(type, local, local, QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

inline void press(QWidget *target, const QPoint &global, Qt::MouseButton button = Qt::LeftButton)
{
    send(target, QEvent::MouseButtonPress, global, button, button);
}

inline void moveTo(QWidget *target, const QPoint &global, Qt::MouseButtons buttons = Qt::LeftButton)
{
    send(target, QEvent::MouseMove, global, Qt::NoButton, buttons);
}

inline void release(QWidget *target, const QPoint &global, Qt::MouseButton button = Qt::LeftButton)
{
    send(target, QEvent::MouseButtonRelease, global, button, Qt::NoButton);
}

inline void hover(QWidget *target, const QPoint &local)
{
    QHoverEvent event(QEvent::HoverMove, local, local);
    QApplication::sendEvent(target, &event);
}

} // namespace HelperMouse
