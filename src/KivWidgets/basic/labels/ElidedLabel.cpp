/*
 * Draws a shortened copy of the label's text while text() keeps the full string. The copy is
 * cached and rebuilt when the text, the mode or the width changes, so paintEvent only draws it.
 * Text given to a constructor is cached by the resize event that Qt sends before the first show.
 */
#include "basic/labels/ElidedLabel.h"

#include <QPainter>
#include <QResizeEvent>

ElidedLabel::ElidedLabel(QWidget *parent, Qt::WindowFlags f) : QLabel(parent, f) { }

ElidedLabel::ElidedLabel(const QString &text, QWidget *parent, Qt::WindowFlags f) : QLabel(text, parent, f) { }

ElidedLabel::ElidedLabel(const QString &text, Qt::TextElideMode mode, QWidget *parent, Qt::WindowFlags f)
    : QLabel(text, parent, f), m_elideMode(mode)
{ }

ElidedLabel::~ElidedLabel() = default;

void ElidedLabel::setText(const QString &text)
{
    QLabel::setText(text);
    cacheElidedText(geometry().width());
}

Qt::TextElideMode ElidedLabel::elideMode() const
{
    return m_elideMode;
}

void ElidedLabel::setElideMode(Qt::TextElideMode mode)
{
    m_elideMode = mode;
    // Rebuilt at once: otherwise the old mode would show until the next resize.
    cacheElidedText(geometry().width());
    update();
    updateGeometry();
}

void ElidedLabel::cacheElidedText(int width)
{
    m_cachedElidedText = fontMetrics().elidedText(text(), m_elideMode, width, Qt::TextShowMnemonic);
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Uses the new width from the event, so the copy fits before the next paint.
    cacheElidedText(event->size().width());
}

void ElidedLabel::paintEvent(QPaintEvent *event)
{
    // With no eliding asked for, QLabel paints the full text itself and the cache goes unused.
    if (m_elideMode == Qt::ElideNone) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawText(QRect(0, 0, geometry().width(), geometry().height()), int(alignment()), m_cachedElidedText);
}
