/*
 * Draws a rounded body with a triangular arrow on one side, in a frameless, see-through widget.
 * The painting is laid out from the stored sizes, with shadowMargin left free all round for the
 * drop shadow. The plain setters store values and ask for a repaint; the widget takes the matching
 * size only when one of the setComposed methods is called after them.
 */
#include "ArrowBubbleWidgetBase.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

ArrowBubbleWidgetBase::ArrowBubbleWidgetBase(QWidget *parent, int arrowWidth, int arrowHeight, int bubbleWidth,
    int bubbleHeight, int radius, const QColor &fillColor, ArrowPosition position, int arrowOffsetX, int arrowOffsetY,
    bool shadow, int shadowOffset, int shadowBlurRadius, const QColor &shadowColor)
    : QWidget(parent, Qt::FramelessWindowHint), m_bubbleWidth(bubbleWidth), m_bubbleHeight(bubbleHeight),
      m_radius(radius), m_fillColor(fillColor), m_arrowWidth(arrowWidth), m_arrowHeight(arrowHeight),
      m_position(position), m_arrowOffsetX(arrowOffsetX), m_arrowOffsetY(arrowOffsetY)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Without a shadow the offset and blur arguments are dropped, so they do not enlarge the
    // margin.
    if (shadow) {
        m_shadowOffset = shadowOffset;
        m_shadowBlurRadius = shadowBlurRadius;
        auto *effect = new QGraphicsDropShadowEffect(this);
        effect->setOffset(shadowOffset, shadowOffset);
        effect->setColor(shadowColor);
        effect->setBlurRadius(shadowBlurRadius);
        // The widget takes ownership of the effect.
        setGraphicsEffect(effect);
    }
}

void ArrowBubbleWidgetBase::setArrowSize(int width, int height)
{
    m_arrowWidth = width;
    m_arrowHeight = height;
    update();
}

void ArrowBubbleWidgetBase::setBubbleSize(int width, int height)
{
    m_bubbleWidth = width;
    m_bubbleHeight = height;
    update();
}

void ArrowBubbleWidgetBase::setArrowPosition(ArrowPosition position)
{
    m_position = position;
    update();
}

void ArrowBubbleWidgetBase::setArrowOffset(int x, int y)
{
    m_arrowOffsetX = x;
    m_arrowOffsetY = y;
    update();
}

// The arrow lengthens the side it points along. A body of 100 x 50 with a margin of 10 and an
// arrow height of 10 needs 120 x 80 with a top arrow and 130 x 70 with a left one.
QSize ArrowBubbleWidgetBase::composedSize() const
{
    const int m = shadowMargin();
    const bool vertical = arrowTop() || arrowBottom();
    return QSize(m_bubbleWidth + 2 * m + (vertical ? 0 : m_arrowHeight),
        m_bubbleHeight + 2 * m + (vertical ? m_arrowHeight : 0));
}

void ArrowBubbleWidgetBase::setComposedFixedSize()
{
    setFixedSize(composedSize());
}

void ArrowBubbleWidgetBase::setComposedFixedWidth()
{
    setFixedWidth(composedSize().width());
}

void ArrowBubbleWidgetBase::setComposedFixedHeight()
{
    setFixedHeight(composedSize().height());
}

bool ArrowBubbleWidgetBase::arrowTop() const
{
    return m_position == TopArrow;
}

bool ArrowBubbleWidgetBase::arrowBottom() const
{
    return m_position == BottomArrow;
}

bool ArrowBubbleWidgetBase::arrowLeft() const
{
    return m_position == LeftArrow;
}

bool ArrowBubbleWidgetBase::arrowRight() const
{
    return m_position == RightArrow;
}

// The farthest the shadow reaches, offset plus blur: 2 and 10 give 12. It is kept on all four
// sides, although the offset shifts the shadow one way.
int ArrowBubbleWidgetBase::shadowMargin() const
{
    return m_shadowOffset + m_shadowBlurRadius;
}

void ArrowBubbleWidgetBase::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const int m = shadowMargin();
    const int h = m_arrowHeight;
    // Only a left or top arrow moves the body's origin; the other two lie beyond its far edge.
    QRectF body(m + (arrowLeft() ? h : 0), m + (arrowTop() ? h : 0), m_bubbleWidth, m_bubbleHeight);
    // Lets the body fill a larger widget. The grown size is stored, so composedSize returns it
    // from then on, and qMax means that painting never shrinks it.
    if (m_fitWidget) {
        m_bubbleWidth = qMax(m_bubbleWidth, width() - 2 * m - (arrowLeft() || arrowRight() ? h : 0));
        m_bubbleHeight = qMax(m_bubbleHeight, height() - 2 * m - (arrowTop() || arrowBottom() ? h : 0));
        body.setSize(QSizeF(m_bubbleWidth, m_bubbleHeight));
    }

    QPainterPath path;
    path.addRoundedRect(body, m_radius, m_radius);

    const qreal half = m_arrowWidth / 2.0;
    const qreal bw = m_bubbleWidth;
    const qreal bh = m_bubbleHeight;
    // Keeps the arrow's base within the body's side: for a width of 100, an arrow width of 20 and
    // a margin of 10, the tip stays between 20 and 100, so an offset of 0 puts it at 20. The side
    // must be at least as long as the arrow is wide, or the bounds cross.
    const qreal tipX = qBound(half + m, qreal(m_arrowOffsetX + m), bw - half + m);
    const qreal tipY = qBound(half + m, qreal(m_arrowOffsetY + m), bh - half + m);
    QPolygonF arrow;
    switch (m_position) {
    // In each case the base lies on the body's edge and the tip is one arrow height outside it.
    // For a bottom arrow of 10 under a body 50 high with a margin of 10, that is 60 and 70.
    case TopArrow:
        arrow << QPointF(tipX - half, h + m) << QPointF(tipX, m) << QPointF(tipX + half, h + m);
        break;
    case BottomArrow:
        arrow << QPointF(tipX - half, bh + m) << QPointF(tipX, bh + h + m) << QPointF(tipX + half, bh + m);
        break;
    case LeftArrow:
        arrow << QPointF(h + m, tipY - half) << QPointF(m, tipY) << QPointF(h + m, tipY + half);
        break;
    case RightArrow:
        arrow << QPointF(bw + m, tipY - half) << QPointF(bw + h + m, tipY) << QPointF(bw + m, tipY + half);
        break;
    }
    // A position other than these four leaves the polygon empty, and the body is drawn alone.
    if (!arrow.isEmpty())
        path.addPolygon(arrow);

    painter.fillPath(path, QBrush(m_fillColor, Qt::SolidPattern));
}
