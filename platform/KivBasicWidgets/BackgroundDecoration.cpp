/*
 * Draws a stretched border picture under a widget by filtering its paint events: the constructor
 * loads the picture and installs the filter, and eventFilter paints it if loading worked.
 */
#include "BackgroundDecoration.h"

#include <QDebug>
#include <QEvent>
#include <QPainter>
#include <QWidget>
#include <qdrawutil.h>

const QString BackgroundDecoration::NewRoundRectImage = QStringLiteral(":/images/decoration/new_round_rect.png");
const QString BackgroundDecoration::NewLightRoundRectImage =
    QStringLiteral(":/images/decoration/new_light_round_rect.png");

BackgroundDecoration::BackgroundDecoration(QWidget *widget, const QString &image, const QMargins &margins)
    : QObject(widget)
    , m_widget(widget)
    , m_imagePath(image)
    , m_pixmap(image)
    , m_margins(margins)
{
    if (!widget) {
        qWarning() << "[BackgroundDecoration] null widget";
        return;
    }
    // A missing image is only logged. The filter is still installed, and the null check in
    // eventFilter keeps it from drawing.
    if (m_pixmap.isNull())
        qWarning() << "[BackgroundDecoration] image not found" << image;
    widget->installEventFilter(this);
    widget->update();
}

bool BackgroundDecoration::eventFilter(QObject *watched, QEvent *event)
{
    // Painted before the widget's own paint handler, so it lies underneath.
    if (watched == m_widget && event->type() == QEvent::Paint && !m_pixmap.isNull()) {
        QPainter painter(m_widget);
        qDrawBorderPixmap(&painter, m_widget->rect(), m_margins, m_pixmap);
    }
    // False passes the event on, so the widget still paints itself over the picture.
    return false;
}
