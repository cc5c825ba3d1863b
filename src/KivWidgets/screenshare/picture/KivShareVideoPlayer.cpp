/*
 * Keeps the picture in one backing pixmap: blocks are drawn into it, and painting copies the
 * exposed rectangle from the same coordinates.
 */
#include "KivShareVideoPlayer.h"

#include <QPaintEvent>
#include <QPainter>

KivShareVideoPlayer::KivShareVideoPlayer(QWidget *parent) : QWidget(parent), m_pixmap(1, 1)
{
    m_pixmap.fill(Qt::black);
}

void KivShareVideoPlayer::updateCell(QRect rect, QPixmap cellpix)
{
    if (!m_pixmap.isNull() && !cellpix.isNull()) {
        QPainter painter(&m_pixmap);
        painter.drawPixmap(rect, cellpix);
        painter.end();
    }
    // Requested for a null block too, which leaves the old pixels in place.
    update(rect);
}

void KivShareVideoPlayer::updateWholePixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    resize(pixmap.size());
}

void KivShareVideoPlayer::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.drawPixmap(event->rect(), m_pixmap, event->rect());
}
