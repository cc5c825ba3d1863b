/*
 * Gives two kinds of bubble a word-wrapped label and derives their height from its text. The
 * shared part is not a widget itself: buildTextParts hands it the bubble and creates the layout
 * and label, and the setters and height helpers rely on those pointers. The height of a bubble is
 * the sum of label, frame and padding.
 */
#include "ArrowBubbleTextWidget.h"

#include "CommonViewUtils.h"

#include <QLabel>
#include <QVBoxLayout>

#include <climits>

namespace {
// A tip bubble is thus 30 higher than its wrapped text and frame, against 24 for the plain text
// bubble.
constexpr int kTipsBodyPadding = 20;
constexpr int kTipsLabelExtra = 10;
} // namespace

void ArrowBubbleTextParts::buildTextParts(ArrowBubbleWidgetBase *bubble, bool alignLeft)
{
    m_bubble = bubble;
    // The arrow's side of the layout keeps the arrow clear of the text.
    const int h = bubble->m_arrowHeight;
    // The margins are taken from the arrow as it is now; moving or resizing the arrow later does
    // not change them.
    m_rootLayout = CommonViewUtils::createVLayoutFunc(bubble, 0, bubble->arrowLeft() ? h : 0,
        bubble->arrowTop() ? h : 0, bubble->arrowRight() ? h : 0, bubble->arrowBottom() ? h : 0);
    m_txtLabel = CommonViewUtils::createLabelFunc(bubble, QStringLiteral("txtLabel"), 0, 0, false, QString());
    if (alignLeft)
        m_txtLabel->setAlignment(Qt::AlignLeft);
    m_rootLayout->addWidget(m_txtLabel);
    m_txtLabel->setWordWrap(true);
}

void ArrowBubbleTextParts::setText(const QString &text)
{
    m_txtLabel->setText(text);
}

void ArrowBubbleTextParts::setTextAlignment(Qt::Alignment alignment)
{
    m_txtLabel->setAlignment(alignment);
}

namespace {
// Reads the present policy and changes one direction, so the setting of the other direction
// survives.
void setPolicy(QWidget *widget, Qt::Orientation orientation, QSizePolicy::Policy policy)
{
    QSizePolicy sizePolicy = widget->sizePolicy();
    if (orientation == Qt::Horizontal)
        sizePolicy.setHorizontalPolicy(policy);
    else
        sizePolicy.setVerticalPolicy(policy);
    widget->setSizePolicy(sizePolicy);
}
} // namespace

void ArrowBubbleTextParts::setHorizontalSizePolicy(QSizePolicy::Policy policy)
{
    setPolicy(m_txtLabel, Qt::Horizontal, policy);
    setPolicy(m_bubble, Qt::Horizontal, policy);
}

void ArrowBubbleTextParts::setVerticalSizePolicy(QSizePolicy::Policy policy)
{
    setPolicy(m_txtLabel, Qt::Vertical, policy);
    setPolicy(m_bubble, Qt::Vertical, policy);
}

void ArrowBubbleTextParts::setRootLayoutContentMargins(int left, int top, int right, int bottom)
{
    // Replaces the room kept for the arrow as well, so the margin on the arrow's side has to
    // include it.
    m_rootLayout->setContentsMargins(left, top, right, bottom);
}

void ArrowBubbleTextParts::setLabelHintSize()
{
    m_txtLabel->setFixedSize(m_txtLabel->sizeHint());
    // Only recorded: a label 30 high gives a body of 54, and the widget itself is resized when a
    // setComposed method is called.
    m_bubble->m_bubbleHeight = m_txtLabel->height() + kTextBodyPadding;
}

// An arrow at the left or right adds to the width instead. With a shadow margin of 10 and an arrow
// of 10, a top arrow gives 30 and a left one 20.
int ArrowBubbleTextParts::bubbleFrameHeight() const
{
    const bool vertical = m_bubble->arrowTop() || m_bubble->arrowBottom();
    return 2 * m_bubble->shadowMargin() + (vertical ? m_bubble->m_arrowHeight : 0);
}

// The rectangle is practically endless downwards, so only the width breaks lines. It should be the
// width the label will really have, or the lines break elsewhere on screen.
int ArrowBubbleTextParts::wrappedTextHeight(int width) const
{
    return m_txtLabel->fontMetrics()
        .boundingRect(QRect(0, 0, width, INT_MAX / 2), Qt::AlignLeft | Qt::TextWordWrap, m_txtLabel->text())
        .height();
}

ArrowBubbleTextWidget::ArrowBubbleTextWidget(QWidget *parent, int arrowWidth, int arrowHeight, int bubbleWidth,
    int bubbleHeight, int radius, const QColor &fillColor, ArrowPosition position, int arrowOffsetX, int arrowOffsetY,
    bool shadow, int shadowOffset, int shadowBlurRadius, const QColor &shadowColor)
    : ArrowBubbleWidgetBase(parent, arrowWidth, arrowHeight, bubbleWidth, bubbleHeight, radius, fillColor, position,
        arrowOffsetX, arrowOffsetY, shadow, shadowOffset, shadowBlurRadius, shadowColor)
{
    // The base class is complete by now, so the arrow's side and height can be read.
    buildTextParts(this, false);
}

void ArrowBubbleTextWidget::adjustHeightByTxtLabelContent(int width)
{
    m_txtLabel->setFixedHeight(wrappedTextHeight(width));
    // A label of 40 in a frame of 30 makes the bubble 40 + 30 + 24 = 94 high.
    setFixedHeight(m_txtLabel->height() + bubbleFrameHeight() + kTextBodyPadding);
}

ArrowBubbleTextTipsWidget::ArrowBubbleTextTipsWidget(QWidget *parent, int arrowWidth, int arrowHeight, int bubbleWidth,
    int bubbleHeight, int radius, const QColor &fillColor, ArrowPosition position, int arrowOffsetX, int arrowOffsetY,
    bool shadow, int shadowOffset, int shadowBlurRadius, const QColor &shadowColor)
    : ArrowBubbleWidgetBase(parent, arrowWidth, arrowHeight, bubbleWidth, bubbleHeight, radius, fillColor, position,
        arrowOffsetX, arrowOffsetY, shadow, shadowOffset, shadowBlurRadius, shadowColor)
{
    buildTextParts(this, true);
}

void ArrowBubbleTextTipsWidget::adjustHeightByTxtLabelContent(int width)
{
    // For a wrapped text of 40 the label gets 50, and with a frame of 30 the bubble is 100 high.
    m_txtLabel->setFixedHeight(wrappedTextHeight(width) + kTipsLabelExtra);
    setFixedHeight(m_txtLabel->height() + bubbleFrameHeight() + kTipsBodyPadding);
}

void ArrowBubbleTextTipsWidget::setTextColor(const QColor &color)
{
    // Replaces the label's whole style sheet and sets the font too, so the wrapped height can
    // change. The colour's alpha is lost, as name() gives #rrggbb.
    m_txtLabel->setStyleSheet(QStringLiteral("color: %1;font-size:14px;font-weight:400;").arg(color.name()));
}
