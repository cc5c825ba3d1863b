/*
 * Lays out a warning message as rich text, fits the widget's height to it and reacts to clicks on
 * a link or a cross. A new text and a resize both lead to analyzeAbnormalInfo, which rebuilds the
 * document, sets the height and records where links lie. Painting and hit testing take their
 * rectangles from the same helpers, based on getValidRect, so what is drawn and what can be
 * clicked agree. Clicks are reported through signals; the widget neither closes itself nor opens
 * the link.
 */
#include "tips/notices/AbnormalInfoDisplayWidget.h"

#include "basic/PictureCache_p.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QTextBlock>
#include <QTextFrame>
#include <QtMath>

namespace {

constexpr int kFlashDurationMs = 1500;
constexpr int kFlashLoops = 2;

// Styles the HTML built in analyzeAbnormalInfo. The pre-wrap keeps line breaks and repeated spaces
// of the message, which HTML would otherwise collapse.
QString documentStyleSheet(const QString &linkColor, const QString &textColor)
{
    return QStringLiteral("a{color:%1;text-decoration:none;} p{color:%2;white-space:pre-wrap;}")
        .arg(linkColor, textColor);
}

} // namespace

AbnormalInfoDisplayWidget::AbnormalInfoDisplayWidget(QWidget *parent) : QWidget(parent), m_textCursor(&m_textDocument)
{
    // Without tracking, moves arrive only while a button is held, and the cursor would not change
    // over the link.
    setMouseTracking(true);
    // The document's own margin would shift the text inside getTextContentRect and add to the
    // measured height.
    m_textDocument.setDocumentMargin(0);
    QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(Qt::LeftToRight);
    m_textDocument.setDefaultTextOption(option);
    QFont font = m_textDocument.defaultFont();
    font.setPixelSize(12);
    m_textDocument.setDefaultFont(font);
    m_textDocument.setDefaultStyleSheet(documentStyleSheet(m_linkColor, m_textColor));
}

AbnormalInfoDisplayWidget::~AbnormalInfoDisplayWidget() = default;

void AbnormalInfoDisplayWidget::setBorderRadius(int radius)
{
    m_borderRadius = radius;
}

void AbnormalInfoDisplayWidget::setWarningIconPath(const QString &path)
{
    m_warningIconPath = path;
}

void AbnormalInfoDisplayWidget::setCloseBtnIconPath(const QString &path)
{
    m_closeIconPath = path;
}

void AbnormalInfoDisplayWidget::setBorderColor(const QColor &color)
{
    m_borderColor = color;
    m_borderColorSet = true;
}

void AbnormalInfoDisplayWidget::setBackgroupColor(const QColor &color)
{
    m_backgroundColor = color;
}

// This is also the write method of the m_backgroupColor property, so the update here is what
// repaints each step of the flash.
void AbnormalInfoDisplayWidget::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

QColor AbnormalInfoDisplayWidget::getBackgroundColor() const
{
    return m_backgroundColor;
}

void AbnormalInfoDisplayWidget::setAbnormalInfoText(const QString &text, const QString &link)
{
    m_text = text;
    m_link = link;
    analyzeAbnormalInfo();
}

void AbnormalInfoDisplayWidget::setFontSize(int pixelSize)
{
    QFont font = m_textDocument.defaultFont();
    font.setPixelSize(pixelSize);
    m_textDocument.setDefaultFont(font);
}

void AbnormalInfoDisplayWidget::setAbnormalInfoTextColor(const QString &textColor, const QString &linkColor)
{
    m_textColor = textColor;
    if (!linkColor.isEmpty())
        m_linkColor = linkColor;
    m_textDocument.setDefaultStyleSheet(documentStyleSheet(m_linkColor, m_textColor));
}

// The flag also decides whether getTextContentRect reserves room for the cross, so the wrapping
// width changes with the next layout.
void AbnormalInfoDisplayWidget::setIsDrawCloseBtn(bool draw)
{
    m_drawCloseBtn = draw;
}

void AbnormalInfoDisplayWidget::setBorderMargin(const QMargins &margins)
{
    m_borderMargin = margins;
}

void AbnormalInfoDisplayWidget::setTextMargin(const QMargins &margins)
{
    m_textMargin = margins;
    m_warningIconTop = margins.top();
}

void AbnormalInfoDisplayWidget::playAnimation(const QColor &startColor)
{
    if (!m_animation) {
        m_animation = new QPropertyAnimation(this, "m_backgroupColor", this);
        m_animation->setDuration(kFlashDurationMs);
        m_animation->setLoopCount(kFlashLoops);
    } else {
        m_animation->stop();
    }
    m_animation->setStartValue(startColor);
    m_animation->setEndValue(m_backgroundColor);
    // Keeping the stopped animation leaves m_animation valid for the next call; deleting it on
    // stop would leave the pointer dangling.
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
}

void AbnormalInfoDisplayWidget::analyzeAbnormalInfo()
{
    m_textDocument.clear();
    m_textCursor.beginEditBlock();
    if (m_link.isEmpty()) {
        m_textCursor.insertHtml(QStringLiteral("<p>%1</p>").arg(m_text));
    } else {
        const QString link = QLatin1Char(' ') + m_link;
        // The two-argument arg replaces both markers in one pass, so a %2 inside the message is
        // left as it is.
        m_textCursor.insertHtml(QStringLiteral("<p>%1 <a href='%2'>%2</a></p>").arg(m_text, link));
    }
    m_textCursor.endEditBlock();
    m_textDocument.setTextWidth(getTextContentRect().width());
    // With the default margins, 30 px of text gives 30 + 10 + 10 + 8 + 8 = 66. When this runs from
    // resizeEvent, a new height causes another resize; the width is the same then, so the same
    // height comes out and the cycle ends.
    setFixedHeight(qCeil(m_textDocument.size().height()) + m_textMargin.top() + m_textMargin.bottom()
        + m_borderMargin.top() + m_borderMargin.bottom());
    // Records of an earlier text would point into a document that is gone.
    m_links.clear();
    if (!m_link.isEmpty())
        findLink();
}

void AbnormalInfoDisplayWidget::findLink()
{
    searchLink(m_textDocument.rootFrame());
}

// A frame's iterator stands either on a child frame or on a block, and the accessor for the other
// kind yields null or an invalid block, hence both checks. Child frames, such as tables, are
// searched recursively.
void AbnormalInfoDisplayWidget::searchLink(QTextFrame *frame)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *child = it.currentFrame())
            searchLink(child);
        const QTextBlock block = it.currentBlock();
        if (block.isValid())
            searchLink(block);
    }
}

void AbnormalInfoDisplayWidget::searchLink(const QTextBlock &block)
{
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.isValid() && fragment.charFormat().isAnchor()) {
            m_links.append(
                { fragment.position(), fragment.position() + fragment.length(), fragment.charFormat().anchorHref() });
        }
    }
}

// Ranges are half open: a fragment at position 8 with length 8 is stored as 8 to 16 and matches 8
// to 15. The -1 that an exact hitTest gives away from any text matches no record.
bool AbnormalInfoDisplayWidget::hoverLink(int position, QString &target) const
{
    for (const LinkRecord &link : m_links) {
        if (link.start <= position && position < link.end) {
            target = link.target;
            return true;
        }
    }
    return false;
}

QRect AbnormalInfoDisplayWidget::getValidRect() const
{
    return rect().marginsRemoved(m_borderMargin);
}

QRect AbnormalInfoDisplayWidget::getCloseBtnRect() const
{
    const QRect valid = getValidRect();
    return QRect(
        QPoint(valid.right() - m_closeBtnRight - m_closeBtnSize.width(), valid.top() + m_closeBtnTop), m_closeBtnSize);
}

QRect AbnormalInfoDisplayWidget::getWaringIconRect() const
{
    const QRect valid = getValidRect();
    return QRect(QPoint(valid.left() + m_warningIconLeft, valid.top() + m_warningIconTop), m_warningIconSize);
}

// The space between the icon and the cross. With the defaults and a 400 px wide widget, the left
// edge is 12 + 10 + 17 + 6 = 45 and the right edge is 387 - (6 + 12 + 14) = 355, or 381 without
// the cross.
QRect AbnormalInfoDisplayWidget::getTextContentRect() const
{
    QRect text = getValidRect();
    text.setLeft(text.left() + m_warningIconLeft + m_warningIconSize.width() + m_textMargin.left());
    text.setTop(text.top() + m_textMargin.top());
    text.setBottom(text.bottom() - m_textMargin.bottom());
    int right = m_textMargin.right();
    if (m_drawCloseBtn)
        right += m_closeBtnRight + m_closeBtnSize.width();
    text.setRight(text.right() - right);
    return text;
}

// The document counts from its own corner, so the offset that paintEvent translates by is taken
// off before the test.
int AbnormalInfoDisplayWidget::hitPosition(const QPoint &point) const
{
    return m_textDocument.documentLayout()->hitTest(point - getTextContentRect().topLeft(), Qt::ExactHit);
}

bool AbnormalInfoDisplayWidget::onCloseButton(const QPoint &point) const
{
    // A cross that is not drawn is not there to be clicked.
    return m_drawCloseBtn && getCloseBtnRect().contains(point);
}

void AbnormalInfoDisplayWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    QString target;
    if (onCloseButton(event->pos()))
        emit closeWidget();
    else if (getTextContentRect().contains(event->pos()) && hoverLink(hitPosition(event->pos()), target))
        emit clickLinkText();
}

void AbnormalInfoDisplayWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (onCloseButton(event->pos())) {
        setCursor(Qt::PointingHandCursor);
        return;
    }
    if (!getTextContentRect().contains(event->pos()))
        return;
    QString target;
    setCursor(hoverLink(hitPosition(event->pos()), target) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void AbnormalInfoDisplayWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(getValidRect(), m_borderRadius, m_borderRadius, Qt::AbsoluteSize);
    if (m_borderColorSet) {
        painter.strokePath(path, QPen(m_borderColor, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    }
    // Until the host gives a colour there is no fill, rather than a black one.
    if (m_backgroundColor.isValid())
        painter.fillPath(path, m_backgroundColor);
    renderSvgFile(painter, m_warningIconPath, getWaringIconRect());
    if (m_drawCloseBtn)
        renderSvgFile(painter, m_closeIconPath, getCloseBtnRect());
    // The document draws from its own origin. The shift comes last because the icon and the cross
    // are placed in widget coordinates.
    painter.translate(getTextContentRect().topLeft());
    m_textDocument.documentLayout()->draw(&painter, QAbstractTextDocumentLayout::PaintContext());
}

void AbnormalInfoDisplayWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    analyzeAbnormalInfo();
}
