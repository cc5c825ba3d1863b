/*
 * Extends the text bubble by a row with one button, placed under the label in the inherited root
 * layout. The row takes part in the height calculation, and a click is passed on as a signal that
 * carries the button.
 */
#include "ArrowBubbleTextButtonWidget.h"

#include "CommonViewUtils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Room the body keeps around the button row.
constexpr int kButtonRowPadding = 40;
} // namespace

ArrowBubbleTextButtonWidget::ArrowBubbleTextButtonWidget(QWidget *parent, int arrowWidth, int arrowHeight,
    int bubbleWidth, int bubbleHeight, int radius, const QColor &fillColor, ArrowPosition position, int arrowOffsetX,
    int arrowOffsetY, bool shadow, int shadowOffset, int shadowBlurRadius, const QColor &shadowColor)
    : ArrowBubbleTextWidget(parent, arrowWidth, arrowHeight, bubbleWidth, bubbleHeight, radius, fillColor, position,
        arrowOffsetX, arrowOffsetY, shadow, shadowOffset, shadowBlurRadius, shadowColor)
      // Made without parent: the bubble already has its root layout, into which this one goes.
      ,
      m_bottomLayout(CommonViewUtils::createHLayoutFunc(nullptr, 0, 0, 0, 0, 0))
{
    m_bottomBtn = CommonViewUtils::createButtonFunc(
        this, QStringLiteral("defaultBtn"), 0, 0, 0, 0, 0, 0, QString(), QString(), false);
    // The stretch takes the spare width and so pushes the button to the right.
    m_bottomLayout->addStretch();
    m_bottomLayout->addWidget(m_bottomBtn);
    m_rootLayout->addLayout(m_bottomLayout);
    m_bottomBtn->setCursor(Qt::PointingHandCursor);
    connect(m_bottomBtn, &QPushButton::clicked, this, [this] { emit signalBottomBtnClicked(m_bottomBtn); });
}

// The label is fixed first because the total reads its height. The row counts with the height of
// its last layout pass, which is 0 before the first one. A label of 40, a frame of 10 and a row of
// 30 give 40 + 10 + 24 + 30 + 40 = 144.
void ArrowBubbleTextButtonWidget::adjustHeightByTxtLabelContent(int width)
{
    m_txtLabel->setFixedHeight(wrappedTextHeight(width));
    setFixedHeight(m_txtLabel->height() + bubbleFrameHeight() + kTextBodyPadding + m_bottomLayout->geometry().height()
        + kButtonRowPadding);
}

QPushButton *ArrowBubbleTextButtonWidget::getBottomDefaultBtn() const
{
    return m_bottomBtn;
}

void ArrowBubbleTextButtonWidget::setBottomBtnLayoutMargin(int left, int top, int right, int bottom)
{
    // The height fixed by adjustHeightByTxtLabelContent is not recomputed here.
    m_bottomLayout->setContentsMargins(left, top, right, bottom);
}

void ArrowBubbleTextButtonWidget::setBottomBtnLayoutSpacing(int spacing)
{
    m_bottomLayout->setSpacing(spacing);
}

void ArrowBubbleTextButtonWidget::setBottomBtnText(const QString &text)
{
    m_bottomBtn->setText(text);
}
