/*
 * Paints a tab as an ordinary push button and lays the underline on top while it is checked. The
 * setters only store values, which the next paint or size query reads.
 */
#include "frames/leaves/KivTabButton.h"

#include <QFontMetrics>
#include <QPainter>

KivTabButton::KivTabButton(QWidget *parent) : KivTabButton(QString(), parent) { }

KivTabButton::KivTabButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    setFocusPolicy(Qt::NoFocus);
    styleBold();
}

void KivTabButton::setUnderLineColor(QColor color)
{
    m_underLineColor = color;
}

void KivTabButton::setUnderLineSize(QSize size, bool fixedWidth)
{
    m_underLineSize = size;
    m_fixedWidthUnderLine = fixedWidth;
}

void KivTabButton::setEnableFontBoldChange(bool enable)
{
    m_boldChangeEnabled = enable;
}

void KivTabButton::styleBold() { }

// Measures the text in bold whatever the font's weight, so a switch to bold does not cut it off.
// For a text 40 wide and a bar of 28 the width is 55 with a fixed bar and 42 without.
QSize KivTabButton::sizeHint() const
{
    QFont bold = font();
    bold.setBold(true);
    const int advance = QFontMetrics(bold).horizontalAdvance(text());
    const int width = m_fixedWidthUnderLine ? qMax(m_underLineSize.width(), advance) + 15 : advance + 2;
    return { width, height() };
}

void KivTabButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    if (!isChecked())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect r = rect();
    const int w = m_underLineSize.width();
    const int h = m_underLineSize.height();
    const QRect underLine = m_fixedWidthUnderLine ? QRect(r.center().x() - w / 2, r.bottom() - h, w, h)
                                                  : QRect(r.x(), r.bottom() - h, r.width(), h);
    painter.fillRect(underLine, m_underLineColor);
}
