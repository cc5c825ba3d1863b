#pragma once

#include "kivwidgets_global.h"

#include <QColor>
#include <QWidget>

// A painted speech bubble: a rounded body in one fill colour with a
// triangular arrow on one side and an optional drop shadow.
class KIVWIDGETS_EXPORT ArrowBubbleWidgetBase : public QWidget
{
    Q_OBJECT

public:
    enum ArrowPosition { TopArrow = 0, BottomArrow = 1, LeftArrow = 2, RightArrow = 3 };

    explicit ArrowBubbleWidgetBase(QWidget *parent = nullptr, int arrowWidth = 20, int arrowHeight = 10,
        int bubbleWidth = 100, int bubbleHeight = 50, int radius = 10, const QColor &fillColor = QColor(0xffffff),
        ArrowPosition position = TopArrow, int arrowOffsetX = 0, int arrowOffsetY = 0, bool shadow = false,
        int shadowOffset = 0, int shadowBlurRadius = 10, const QColor &shadowColor = QColor());

    void setArrowSize(int width, int height);
    void setBubbleSize(int width, int height);
    void setArrowPosition(ArrowPosition position);
    void setArrowOffset(int x, int y);
    // Fixes the widget to the body, the arrow and the shadow margin around both.
    void setComposedFixedSize();
    void setComposedFixedWidth();
    void setComposedFixedHeight();

protected:
    bool arrowTop() const;
    bool arrowBottom() const;
    bool arrowLeft() const;
    bool arrowRight() const;
    // Shadow offset plus blur radius: the room left around the body and arrow.
    int shadowMargin() const;
    int arrowHeight() const { return m_arrowHeight; }

    void paintEvent(QPaintEvent *event) override;

private:
    friend class ArrowBubbleTextParts;
    QSize composedSize() const;

    int m_bubbleWidth;
    int m_bubbleHeight;
    int m_radius;
    QColor m_fillColor;
    int m_arrowWidth;
    int m_arrowHeight;
    ArrowPosition m_position;
    int m_arrowOffsetX;
    int m_arrowOffsetY;
    int m_shadowOffset = 0;
    int m_shadowBlurRadius = 0;
    // The body grows with the widget and never shrinks below its largest size.
    bool m_fitWidget = true;
};
