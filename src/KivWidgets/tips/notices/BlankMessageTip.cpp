/*
 * Shows a short text in a rounded bubble with a notch and hides it again by a timer. The caller
 * sets the text, which fixes the size, and then calls showWidget, which places the toast and
 * starts the timer. Hiding does not delete it, so the same toast can be shown again.
 */
#include "tips/notices/BlankMessageTip.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

BlankMessageTip *BlankMessageTip::createInstance(QWidget *parent)
{
    return new BlankMessageTip(parent);
}

BlankMessageTip::BlankMessageTip(QWidget *parent) : QWidget(parent), m_timer(new QTimer(this))
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_timer->setInterval(kDisplayMs);
    connect(m_timer, &QTimer::timeout, this, &BlankMessageTip::onTimer);
    // The effect works on what paintEvent draws, so the notch casts a shadow too.
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 1);
    shadow->setColor(QColor(0, 0, 0, 127));
    shadow->setBlurRadius(6);
    setGraphicsEffect(shadow);
}

void BlankMessageTip::setText(const QString &text)
{
    m_text = text;
    QFont measured = font();
    measured.setPixelSize(12);
    const QFontMetrics metrics(measured);
    setFixedSize(metrics.horizontalAdvance(text) + 24, metrics.height() + 30);
}

void BlankMessageTip::setTextColor(const QColor &color)
{
    m_textColor = color;
}

void BlankMessageTip::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
}

void BlankMessageTip::setOpacity(double opacity)
{
    m_opacity = opacity;
}

void BlankMessageTip::showWidget(const QPoint &position)
{
    move(position);
    raise();
    show();
    // Starting over gives each call the full time: shown again after 1000 ms, the toast stays
    // until 2500 ms.
    if (m_timer->isActive())
        m_timer->stop();
    m_timer->start();
}

void BlankMessageTip::hideWidget()
{
    lower();
    hide();
    m_timer->stop();
}

void BlankMessageTip::onTimer()
{
    hide();
}

void BlankMessageTip::paintEvent(QPaintEvent *)
{
    // Leaves 6 px on each side for the shadow's blur and 6 more below for the notch; a 124 by 45
    // px widget gets a 112 by 27 px body.
    const QRect r = rect().adjusted(6, 6, -6, -12);
    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    shape.addRoundedRect(r, 3, 3, Qt::AbsoluteSize);
    QPainterPath notch;
    notch.moveTo(r.right() - 30, r.bottom());
    notch.lineTo(r.right() - 25, r.bottom() + 6);
    notch.lineTo(r.right() - 20, r.bottom());
    notch.closeSubpath();
    // One joined path is filled once, so a half-transparent background shows no darker overlap at
    // the notch.
    shape = shape.united(notch);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    painter.setOpacity(m_opacity);
    painter.fillPath(shape, m_backgroundColor);
    painter.setPen(m_textColor);
    painter.setOpacity(1.0);
    painter.drawText(r, Qt::AlignCenter, m_text);
    painter.restore();
}
