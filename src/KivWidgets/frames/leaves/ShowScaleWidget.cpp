/*
 * Paints a fixed-size label that lets mouse events through to what lies below. Both scale slots
 * store the value and request a repaint, which turns it into text.
 */
#include "frames/leaves/ShowScaleWidget.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

ShowScaleWidget::ShowScaleWidget(QWidget *parent) : QWidget(parent, Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(60, 30);
}

// Takes effect with the next updateScale; the current scale is not clamped again.
void ShowScaleWidget::setMaxScale(double scale)
{
    m_maxScale = scale;
}

void ShowScaleWidget::setMinScale(double scale)
{
    m_minScale = scale;
}

QString ShowScaleWidget::scaleText() const
{
    // Halves round upward, also below zero.
    return QStringLiteral("%1%").arg(qFloor(m_scale * 100 + 0.5));
}

void ShowScaleWidget::updateScale(double scale)
{
    // With the default bounds 12 becomes 10 and 0.01 becomes 0.05.
    m_scale = qMax(qMin(scale, m_maxScale), m_minScale);
    update();
}

void ShowScaleWidget::showScale(double scale)
{
    m_scale = scale;
    update();
}

void ShowScaleWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The saved state confines the half opacity to the background, so the text stays opaque.
    painter.save();
    QPainterPath background;
    background.addRoundedRect(rect(), 3, 3);
    painter.setOpacity(0.5);
    painter.fillPath(background, Qt::black);
    painter.restore();
    QFont f = painter.font();
    f.setPixelSize(12);
    painter.setFont(f);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, scaleText());
}
