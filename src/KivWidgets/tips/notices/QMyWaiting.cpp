/*
 * Animates a ring of radial lines by shifting their colours one place on each timer tick.
 * initLines computes the geometry and colours, run and stop control the timer, and paintEvent
 * draws the stored lines.
 */
#include "tips/notices/QMyWaiting.h"

#include "KivLogging_p.h"
#include <QDebug>
#include <QPainter>
#include <QTimerEvent>

#include <cmath>

namespace {

// Needs at least m_lineCount entries, as initLines indexes it by line. fromRgb ignores alpha, so
// these values paint opaque.
const QRgb kRamp[] = { 0xDDE0E3, 0xCED0D2, 0xBCBEBF, 0xA9AAAB, 0x949495, 0x7F7F7F, 0x6B6B6B, 0x515151, 0x515151,
    0x313131, 0x1E1E1E, 0xE6E9EC };

} // namespace

QMyWaiting::QMyWaiting(QWidget *parent, Qt::WindowFlags flags) : QLabel(parent, flags)
{
    initLines();
}

QMyWaiting::~QMyWaiting()
{
    stop();
}

void QMyWaiting::run()
{
    if (m_timerId != -1) {
        qCDebug(lcKivTips) << "animate started already, can not start again !";
        return;
    }
    // The interval is read only here, so a change needs stop and run.
    m_timerId = startTimer(m_interval, Qt::CoarseTimer);
}

void QMyWaiting::stop()
{
    if (m_timerId == -1)
        return;
    killTimer(m_timerId);
    m_timerId = -1;
}

// Also resets the colours, so a resize restarts the pattern.
void QMyWaiting::initLines()
{
    m_center = QPointF(width() / 2, height() / 2);
    const int outerRadius = m_innerRadius + m_lineLength;
    for (int i = 0; i < m_lineCount; ++i) {
        const float degrees = -360.0f / m_lineCount * i;
        const float radians = degrees * 0.017453292f;
        const QPointF direction(std::cos(radians), std::sin(radians));
        m_lines[i] = QLineF(m_center + m_innerRadius * direction, m_center + outerRadius * direction);
        m_colors[i] = QColor::fromRgb(kRamp[i]);
    }
}

// Each colour moves to the next lower index, so the pattern turns clockwise.
void QMyWaiting::changeColor()
{
    const QColor first = m_colors[0];
    for (int i = 0; i < m_lineCount - 1; ++i)
        m_colors[i] = m_colors[i + 1];
    m_colors[m_lineCount - 1] = first;
}

void QMyWaiting::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_timerId) {
        changeColor();
        update();
    }
    QLabel::timerEvent(event);
}

void QMyWaiting::paintEvent(QPaintEvent *event)
{
    {
        // The inner scope ends this painter before QLabel paints, as a widget allows one active
        // painter at a time.
        QPainter painter(this);
        for (int i = 0; i < m_lineCount; ++i) {
            painter.setPen(QPen(m_colors[i], m_lineWidth));
            painter.drawLine(m_lines[i]);
        }
    }
    QLabel::paintEvent(event);
}

void QMyWaiting::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    initLines();
}
