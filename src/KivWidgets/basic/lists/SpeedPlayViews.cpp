#include "SpeedPlayViews_p.h"

#include <QCursor>
#include <QWidget>

QString speedEntryText(float speed, const std::function<QString(float)> &formatter)
{
    if (formatter)
        return formatter(speed);
    return QString::number(double(speed), 'g', 6);
}

bool cursorOutside(const QWidget *widget)
{
    return !widget->rect().contains(widget->mapFromGlobal(QCursor::pos()));
}
