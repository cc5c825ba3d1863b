/*
 * Paints a centred row of rounded bars, lit from the middle outwards. The setters only store a
 * value and schedule a repaint; paintEvent works out the whole geometry afresh from the fields and
 * the current widget size.
 */
#include "basic/buttons/SoundWaveWidget.h"

#include <QPainter>
#include <QPainterPath>

SoundWaveWidget::SoundWaveWidget(QWidget *parent) : QWidget(parent) { }

SoundWaveWidget::~SoundWaveWidget() = default;

void SoundWaveWidget::setSoundValue(int value)
{
    m_soundValue = value;
    update();
}

void SoundWaveWidget::setForegroundColor(const QColor &color)
{
    m_foregroundColor = color;
    update();
}

void SoundWaveWidget::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void SoundWaveWidget::setItemSize(int width, int height)
{
    m_itemWidth = width;
    m_itemHeight = height;
    update();
}

void SoundWaveWidget::setItemSpacing(int spacing)
{
    m_itemSpacing = spacing;
    update();
}

void SoundWaveWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    const int inset = (height() - m_itemHeight) / 2;
    // An odd difference in height makes the bars a pixel taller: a height of 21 with items of 16
    // gives an inset of 2 and bars of 17.
    const QRect band = rect().adjusted(0, inset, 0, -inset);
    QRect lit;
    if (m_soundValue != 0) {
        // With value 50 and a width of 100, litWidth is 50 and side 25, so lit spans x 25 to 74.
        // Bars that lie wholly inside light up: with the default step of 5, those at 25, 30 and so
        // on to 70.
        const int litWidth = int(m_soundValue / 100.0 * band.width());
        const int side = (band.width() - litWidth) / 2;
        lit = band.adjusted(side, 0, -side, 0);
    }
    // A bar narrower than a pixel step would never advance.
    const int step = qMax(1, m_itemWidth + m_itemSpacing);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int x = 0; x <= band.width() - 2; x += step) {
        const QRect bar(band.left() + x, band.top(), m_itemWidth, band.height());
        QPainterPath path;
        path.addRoundedRect(QRectF(bar), 1.0, 1.0, Qt::AbsoluteSize);
        const bool isLit = m_soundValue != 0 && lit.contains(bar);
        painter.fillPath(path, isLit ? m_foregroundColor : m_backgroundColor);
    }
}
