/*
 * Shows short text notices as small bubbles that size themselves to their text and go away on
 * their own. The static popupSimpleMessage overloads share one path: settle the parent, build the
 * bubble, move it, then show it and start its closing timer. The constructor wraps and measures
 * the text and fixes the widget's size, so positions can be worked out before the first show.
 * Painting later draws the same text document that was measured.
 */
#include "SimpleMessagePopup.h"

#include "KivLogging_p.h"
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QPainter>
#include <QTimer>
#include <QtMath>

namespace {

constexpr int kTextWidth = 300;
// Text width given up to the padding when the caller widens the bubble.
constexpr int kMaxWidthPadding = 20;
// A parent narrower than the bubble leaves this much of its width free.
constexpr int kParentPadding = 100;
// Narrow parents still leave the text a few words per line.
constexpr int kMinimumTextWidth = 50;
constexpr int kPadding = 10;
const QColor kBackground(0, 0, 0, 153);

bool isBubble(const QWidget *widget)
{
    return qobject_cast<const SimpleMessagePopup *>(widget) != nullptr;
}

// A bubble never hosts another: it is gone before the newer one would be.
QWidget *fallbackWindow()
{
    // The active window is null while another application has the focus, so the window under the
    // cursor is the second choice.
    QWidget *window = QApplication::activeWindow();
    if (!window || isBubble(window))
        window = QApplication::topLevelAt(QCursor::pos());
    if (!window || isBubble(window))
        return nullptr;
    return window->window();
}

int checkedDisplayTime(int displayMs)
{
    if (displayMs >= 0)
        return displayMs;
    qCWarning(lcKivTips) << "[SimpleMessagePopup] negative display time" << displayMs << "replaced by"
                         << SimpleMessagePopup::kDefaultDisplayMs;
    return SimpleMessagePopup::kDefaultDisplayMs;
}

// The size is already final on return, which the callers rely on when they centre the bubble
// before showing it.
SimpleMessagePopup *createBubble(const QString &text, QWidget *parent, int maxWidth)
{
    auto *bubble = new SimpleMessagePopup(text, parent, maxWidth, kBackground);
    bubble->adjustSize();
    return bubble;
}

void showFor(SimpleMessagePopup *bubble, int displayMs)
{
    bubble->show();
    // With the bubble as context object, the timer is dropped if the bubble dies earlier, for
    // instance along with its parent. Closing also deletes it, through WA_DeleteOnClose.
    QTimer::singleShot(checkedDisplayTime(displayMs), bubble, &QWidget::close);
}

} // namespace

// A narrow parent overrules maxWidth. With no narrow parent, maxWidth 0 gives 300 and 400 gives
// 380; a parent 200 wide gives 100, and one 120 wide gives 50 rather than 20.
int simpleMessageTextWidthLimit(int maxWidth, const QWidget *parent)
{
    int limit = kTextWidth;
    if (maxWidth > kTextWidth)
        limit = maxWidth - kMaxWidthPadding;
    if (parent && parent->width() < kTextWidth)
        limit = qMax(parent->width() - kParentPadding, kMinimumTextWidth);
    return limit;
}

SimpleMessagePopup::SimpleMessagePopup(const QString &text, QWidget *parent, int maxWidth, const QColor &color)
    : QWidget(parent), m_text(text), m_backgroundColor(kBackground)
{
    m_backgroundColor = color;
    setMinimumSize(kTextWidth, 40);
    // No window type is among these flags, so a bubble with a parent stays a child widget and
    // move() takes the parent's coordinates. Without a parent it is a window of its own, placed in
    // screen coordinates.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    // Closing a bubble that happens to be the last window must not end the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    // A notice must not take the focus from the window the user works in.
    setAttribute(Qt::WA_ShowWithoutActivating);

    // kPadding is added by hand below, so the document's own margin would widen the gap.
    m_textDocument.setDocumentMargin(0);
    QTextOption option = m_textDocument.defaultTextOption();
    option.setAlignment(Qt::AlignCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(Qt::LeftToRight);
    m_textDocument.setDefaultTextOption(option);
    QFont font = m_textDocument.defaultFont();
    font.setPixelSize(14);
    m_textDocument.setDefaultFont(font);
    m_textDocument.setPlainText(m_text);

    const int limit = simpleMessageTextWidthLimit(maxWidth, parent);
    // No text width is set yet, so this is the unwrapped width. Font and options have to be in
    // place before it is read.
    const qreal natural = m_textDocument.size().width();
    const int textWidth = qCeil(natural > limit ? qreal(limit) : natural);
    if (textWidth >= limit)
        m_textDocument.setTextWidth(textWidth);
    // This replaces the minimum size set above, so short text gives a bubble narrower than 300:
    // text 120 wide makes it 140.
    setFixedSize(
        int(m_textDocument.size().width() + 2 * kPadding), qCeil(m_textDocument.size().height() + 2 * kPadding));
}

void SimpleMessagePopup::popupSimpleMessage(const QString &text, QWidget *parent, int maxWidth)
{
    popupSimpleMessage(text, kDefaultDisplayMs, parent, maxWidth);
}

void SimpleMessagePopup::popupSimpleMessage(const QString &text, int displayMs, QWidget *parent, int maxWidth)
{
    if (!parent)
        parent = fallbackWindow();
    SimpleMessagePopup *bubble = createBubble(text, parent, maxWidth);
    if (parent)
        bubble->move((parent->width() - bubble->width()) / 2, (parent->height() - bubble->height()) / 2);
    showFor(bubble, displayMs);
}

QWidget *SimpleMessagePopup::popupSimpleMessage(
    const QString &text, int displayMs, const QPointF &relativePos, QWidget *parent)
{
    if (!parent)
        parent = fallbackWindow();
    SimpleMessagePopup *bubble = createBubble(text, parent, 0);
    if (parent) {
        // The point marks the bubble's centre: x 0.5 in a parent 800 wide puts a bubble 200 wide
        // at 300.
        bubble->move(int((relativePos.x() * parent->width() * 2.0 - bubble->width()) / 2.0),
            int((relativePos.y() * parent->height() * 2.0 - bubble->height()) / 2.0));
    }
    showFor(bubble, displayMs);
    // The pointer is valid only until the bubble closes and deletes itself.
    return bubble;
}

void SimpleMessagePopup::popupSimpleMessage(const QString &text, int displayMs, const QSize &area, const QPoint &origin)
{
    qCInfo(lcKivTips) << "SimpleMessagePopup1";
    SimpleMessagePopup *bubble = createBubble(text, fallbackWindow(), 0);
    bubble->move(
        origin.x() + (area.width() - bubble->width()) / 2, origin.y() + (area.height() - bubble->height()) / 2);
    showFor(bubble, displayMs);
    bubble->raise();
}

void SimpleMessagePopup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_backgroundColor);
    painter.drawRoundedRect(rect(), 5, 5, Qt::AbsoluteSize);

    painter.save();
    const QRect textRect = rect().adjusted(kPadding, kPadding, -kPadding, -kPadding);
    // The document draws from its own origin, so the painter moves there first, and the clip is
    // given in those shifted coordinates.
    painter.translate(textRect.topLeft());
    const QRect clip(0, 0, textRect.width(), textRect.height());
    painter.setClipRect(clip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    context.palette.setColor(QPalette::Text, Qt::white);
    m_textDocument.documentLayout()->draw(&painter, context);
    painter.restore();
}
