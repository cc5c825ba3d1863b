#pragma once

#include "kivwidgets_global.h"

#include <QColor>
#include <QPixmap>
#include <QTimeLine>
#include <QWidget>

// One digit on a split-flap card; a change can flip the card over.
class KIVWIDGETS_EXPORT FlipDigit : public QWidget
{
    Q_OBJECT
public:
    explicit FlipDigit(QWidget *parent = nullptr);

    int number() const;
    void setNumber(int number);
    void flipTo(int number);

    // Faces from the ":/images/number" pictures; takes effect at the next re-render.
    void setNewStyle(bool newStyle);
    void setIsOver(bool over);
    void setTextColor(const QColor &color);
    void setLineColor(const QColor &color);
    void setBackgroundColor(const QColor &color);
    void setRefHeight(int height);
    void setStaticBackgroundVisible(bool visible);

protected:
    void drawBackground(QPainter *painter, const QRect &rect);
    void drawLine();
    QPixmap drawDigits(int number, const QRect &rect);
    void preparePixmap();
    void paintStatic();
    void paintFlip();

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    int m_number = 0;
    double m_refHeight = 50.0;
    QColor m_textColor;
    QColor m_lineColor;
    QColor m_backgroundColor;
    QPixmap m_currentFace;
    QPixmap m_previousFace;
    QTimeLine m_animator;
    bool m_newStyle = false;
    bool m_isOver = false;
    bool m_staticBackgroundVisible = true;
};
