/*
 * Filters its own events, so that a left press is turned into a value and emitted before the
 * slider's normal press handling runs.
 */
#include "frames/leaves/KivSlider.h"

#include <QMouseEvent>

#include <cmath>

KivSlider::KivSlider(QWidget *parent) : QSlider(parent)
{
    installEventFilter(this);
}

bool KivSlider::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && width() > 0) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            // Measured along the width whatever the orientation.
            const double ratio = double(mouse->pos().x()) / width();
            // With a range of 0 to 100 and a width of 200, a press at x = 75 gives 37.5, cut to
            // 37.
            const int value = int(std::trunc(minimum() + (maximum() - minimum()) * ratio));
            if (value != sliderPosition())
                emit signalChangeValue(value);
        }
    }
    return QSlider::eventFilter(watched, event);
}
