/*
 * Builds a small HTML paragraph in a private QTextDocument and does its own painting and hit
 * testing on it. setText drives the rest: it fills the document, fixes the label's height to it
 * and records the character ranges of the anchors. The mouse handlers turn a point into a
 * character position and look it up in those ranges, which are therefore valid only for the text
 * last set. Painting and hit testing both put the document's origin at the label's top-left corner
 * and must be moved together.
 */
#include "KivPartialClickableLabel.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextOption>

namespace {

const char kLightStyleSheet[] = "a{color:#009265;font-size:12px;font-weight:600;text-decoration:none} "
                                "p{color:#999999;white-space:pre-wrap;}";
const char kDarkStyleSheet[] = "a{color:#1EBA55;text-decoration:none} p{color:#BBBBBB;white-space:pre-wrap;}";
constexpr int kLightPixelSize = 12;
constexpr int kDarkPixelSize = 18;
const QColor kPlainTextColor(0x38, 0x40, 0x4A);

// QString::arg warns when there is no marker to fill; a text without one is
// simply shown without a link.
bool hasArgMarker(const QString &text)
{
    // Matches %1 to %9, also with an L as in %L1. A text such as "50% off" has no match and passes
    // through fillMarker unchanged.
    static const QRegularExpression marker(QStringLiteral("%L?[1-9]"));
    return marker.match(text).hasMatch();
}

QString fillMarker(const QString &text, const QString &value)
{
    return hasArgMarker(text) ? text.arg(value) : text;
}

} // namespace

KivPartialClickableLabel::KivPartialClickableLabel(QWidget *parent) : QLabel(parent)
{
    setUpDocument(kLightPixelSize, QString::fromLatin1(kLightStyleSheet));
}

KivPartialClickableLabel::KivPartialClickableLabel(QWidget *parent, double scale) : QLabel(parent)
{
    // A zero or negative scale would give a font Qt refuses; keep it readable.
    setUpDocument(qMax(1, int(kDarkPixelSize * scale)), QString::fromLatin1(kDarkStyleSheet));
}

KivPartialClickableLabel::~KivPartialClickableLabel() = default;

void KivPartialClickableLabel::setUpDocument(int pixelSize, const QString &styleSheet)
{
    // Without a margin the document's height is that of the text alone.
    m_document.setDocumentMargin(0);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAnywhere);
    option.setTextDirection(Qt::LeftToRight);
    m_document.setDefaultTextOption(option);
    QFont font = m_document.defaultFont();
    font.setPixelSize(pixelSize);
    m_document.setDefaultFont(font);
    // A default style sheet affects only HTML inserted after it is set, so this has to come before
    // the first setText.
    m_document.setDefaultStyleSheet(styleSheet);
    m_cursor = QTextCursor(&m_document);
}

void KivPartialClickableLabel::setText(const QString &text, const QString &linkText)
{
    // The unescaped form, kept so that text() returns what was typed and not HTML.
    m_text = fillMarker(text, linkText);

    m_document.clear();
    // Set before the height is measured below, since the width decides where lines wrap.
    m_document.setTextWidth(m_textWidth);

    const QString anchor = QStringLiteral("<a href=''>%1</a>").arg(linkText.toHtmlEscaped());
    // The text is escaped before the anchor goes in; the other way round the anchor's own tags
    // would be escaped too. "A<B %1" with "go" becomes "A&lt;B <a href=''>go</a>".
    const QString body = fillMarker(text.toHtmlEscaped(), anchor);
    m_cursor.beginEditBlock();
    m_cursor.insertHtml(QStringLiteral("<p>%1</p>").arg(body));
    m_cursor.endEditBlock();

    setFixedHeight(textHeight());
    findLink();
    update();
}

QString KivPartialClickableLabel::text() const
{
    return m_text;
}

void KivPartialClickableLabel::setTextWidth(double width)
{
    m_textWidth = width;
}

int KivPartialClickableLabel::textHeight() const
{
    return int(m_document.size().height());
}

void KivPartialClickableLabel::setFontSize(int px)
{
    // QFont takes only pixel sizes above zero; other values leave the font as it was.
    if (px <= 0)
        return;
    QFont font = m_document.defaultFont();
    font.setPixelSize(px);
    m_document.setDefaultFont(font);
}

void KivPartialClickableLabel::findLink()
{
    m_links.clear();
    searchLink(m_document.rootFrame());
}

void KivPartialClickableLabel::searchLink(QTextFrame *frame)
{
    for (QTextFrame::iterator it = frame->begin(); !it.atEnd(); ++it) {
        // A frame holds child frames and text blocks mixed, and each step of the iterator gives
        // one or the other, hence the recursion.
        if (QTextFrame *child = it.currentFrame())
            searchLink(child);
        else if (it.currentBlock().isValid())
            searchLink(it.currentBlock());
    }
}

void KivPartialClickableLabel::searchLink(const QTextBlock &block)
{
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        const QTextCharFormat format = fragment.charFormat();
        // Tests the anchor flag and not the address, because setText writes its links with an
        // empty href.
        if (format.isAnchor())
            m_links.append({ fragment.position(), fragment.position() + fragment.length(), format.anchorHref() });
    }
}

// The end is exclusive: a link at 5 with length 4 covers 5 to 8. An exact hit test gives -1 where
// there is no text, which the first check turns away.
bool KivPartialClickableLabel::hoverLink(int position) const
{
    if (position < 0)
        return false;
    for (const LinkRange &link : m_links) {
        if (link.start <= position && position < link.end)
            return true;
    }
    return false;
}

int KivPartialClickableLabel::hitPosition(const QPoint &pos) const
{
    const QPointF documentPos = QPointF(pos - rect().topLeft());
    return m_document.documentLayout()->hitTest(documentPos, Qt::ExactHit);
}

void KivPartialClickableLabel::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press keeps it from going on to the parent and brings the matching release to
    // this label.
    event->accept();
}

void KivPartialClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && hoverLink(hitPosition(event->pos())))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void KivPartialClickableLabel::mouseMoveEvent(QMouseEvent *event)
{
    // While a button is held, moves also arrive from outside the label; the cursor is left alone
    // then.
    if (rect().contains(event->pos()))
        setCursor(hoverLink(hitPosition(event->pos())) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QLabel::mouseMoveEvent(event);
}

void KivPartialClickableLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(rect().topLeft());
    QAbstractTextDocumentLayout::PaintContext context;
    // Reaches only text without a colour of its own; the style sheets already colour the paragraph
    // and the link.
    context.palette.setColor(QPalette::Text, kPlainTextColor);
    m_document.documentLayout()->draw(&painter, context);
}
