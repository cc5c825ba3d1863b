#pragma once

#include "ArrowBubbleWidgetBase.h"

#include <QSizePolicy>

class QLabel;
class QVBoxLayout;

// The word-wrapped label and root layout the text bubbles share, with their setters.
class KIVWIDGETS_EXPORT ArrowBubbleTextParts
{
public:
    void setText(const QString &text);
    void setTextAlignment(Qt::Alignment alignment);
    void setHorizontalSizePolicy(QSizePolicy::Policy policy);
    void setVerticalSizePolicy(QSizePolicy::Policy policy);
    void setRootLayoutContentMargins(int left, int top, int right, int bottom);
    // Fixes the label to its size hint and records the body height it needs.
    void setLabelHintSize();

    QLabel *textLabel() const { return m_txtLabel; }

protected:
    // Room the body keeps above and below the label.
    static constexpr int kTextBodyPadding = 24;

    ArrowBubbleTextParts() = default;
    ~ArrowBubbleTextParts() = default;
    // Builds the root layout and the word-wrapped label "txtLabel" inside the bubble.
    void buildTextParts(ArrowBubbleWidgetBase *bubble, bool alignLeft);
    // Twice the shadow margin, plus the arrow for a top or bottom arrow.
    int bubbleFrameHeight() const;
    // The height the label's text needs when wrapped to width.
    int wrappedTextHeight(int width) const;
    QVBoxLayout *m_rootLayout = nullptr;
    QLabel *m_txtLabel = nullptr;

private:
    ArrowBubbleWidgetBase *m_bubble = nullptr;
};

// A bubble holding a word-wrapped text.
class KIVWIDGETS_EXPORT ArrowBubbleTextWidget : public ArrowBubbleWidgetBase, public ArrowBubbleTextParts
{
    Q_OBJECT

public:
    explicit ArrowBubbleTextWidget(QWidget *parent = nullptr, int arrowWidth = 20, int arrowHeight = 10,
        int bubbleWidth = 100, int bubbleHeight = 50, int radius = 10, const QColor &fillColor = QColor(0xffffff),
        ArrowPosition position = TopArrow, int arrowOffsetX = 0, int arrowOffsetY = 0, bool shadow = false,
        int shadowOffset = 0, int shadowBlurRadius = 10, const QColor &shadowColor = QColor());

    virtual void adjustHeightByTxtLabelContent(int width);
};

// A tip bubble: a left-aligned word-wrapped text with its own colour.
class KIVWIDGETS_EXPORT ArrowBubbleTextTipsWidget : public ArrowBubbleWidgetBase, public ArrowBubbleTextParts
{
    Q_OBJECT

public:
    explicit ArrowBubbleTextTipsWidget(QWidget *parent = nullptr, int arrowWidth = 20, int arrowHeight = 10,
        int bubbleWidth = 100, int bubbleHeight = 50, int radius = 10, const QColor &fillColor = QColor(0xffffff),
        ArrowPosition position = TopArrow, int arrowOffsetX = 0, int arrowOffsetY = 0, bool shadow = false,
        int shadowOffset = 0, int shadowBlurRadius = 10, const QColor &shadowColor = QColor());

    virtual void adjustHeightByTxtLabelContent(int width);
    void setTextColor(const QColor &color);
};
