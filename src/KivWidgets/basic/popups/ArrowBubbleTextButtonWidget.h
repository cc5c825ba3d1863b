/*
 * Declares a text bubble with a button row, whose height adjustment replaces the inherited one so
 * that the row is counted.
 */
#pragma once

#include "ArrowBubbleTextWidget.h"

class QHBoxLayout;
class QPushButton;

// A text bubble with a button at the bottom right that reports its clicks.
class KIVWIDGETS_EXPORT ArrowBubbleTextButtonWidget : public ArrowBubbleTextWidget
{
    Q_OBJECT

public:
    // While shadow is false, the three shadow arguments after it have no effect.
    explicit ArrowBubbleTextButtonWidget(QWidget *parent = nullptr, int arrowWidth = 20, int arrowHeight = 10,
        int bubbleWidth = 100, int bubbleHeight = 50, int radius = 10, const QColor &fillColor = QColor(0xffffff),
        ArrowPosition position = TopArrow, int arrowOffsetX = 0, int arrowOffsetY = 0, bool shadow = false,
        int shadowOffset = 0, int shadowBlurRadius = 10, const QColor &shadowColor = QColor());

    void adjustHeightByTxtLabelContent(int width) override;

    // The bubble keeps ownership of the button, so callers must not delete it.
    QPushButton *getBottomDefaultBtn() const;
    void setBottomBtnLayoutMargin(int left, int top, int right, int bottom);
    void setBottomBtnLayoutSpacing(int spacing);
    void setBottomBtnText(const QString &text);

signals:
    // Carries the button, so one slot can serve several bubbles.
    void signalBottomBtnClicked(QPushButton *btn);

private:
    QHBoxLayout *m_bottomLayout = nullptr;
    QPushButton *m_bottomBtn = nullptr;
};
