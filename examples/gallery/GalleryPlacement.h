#pragma once

#include <QRect>
#include <QScreen>
#include <QWidget>

// Where a window of size a demo opens goes: right of the gallery's window,
// or over the right of the stage when the screen has no room there; never
// over the demo list.
inline QPoint galleryBesideStage(const QWidget *stage, const QSize &size)
{
    constexpr int kGap = 8;
    const QWidget *window = stage->window();
    const QRect frame = window->frameGeometry();
    const QRect room = window->screen() ? window->screen()->availableGeometry() : frame;
    QPoint at(frame.right() + kGap, frame.top());
    if (at.x() + size.width() > room.right())
        at.setX(qMax(stage->mapToGlobal(QPoint(0, 0)).x(), room.right() - size.width()));
    at.setY(qBound(room.top(), at.y(), qMax(room.top(), room.bottom() - size.height())));
    return at;
}
