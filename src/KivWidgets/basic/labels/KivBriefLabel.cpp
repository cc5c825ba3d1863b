/*
 * Measures a short text, cuts it to two lines and paints it with an icon at its right. Nearly all
 * the work happens in setText: it picks the text or the placeholder, finds the width in a scratch
 * document, fills m_document and fixes the widget's size. paintEvent only draws that finished
 * document and puts the icon in the strip beside it. Both rely on isInert and iconRoom, which
 * depend on the read-only flag and on whether the text is empty.
 */
#include "basic/labels/KivBriefLabel.h"

#include "basic/PictureCache_p.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextOption>

namespace {

constexpr int kEditIconSide = 13;
constexpr int kReadOnlyIconSide = 10;
constexpr int kMaxLines = 2;

// Adds up the blocks because each newline in a plain text starts a block of its own: "a\nb" counts
// as 2 lines however short they are.
int totalLineCount(const QTextDocument &document)
{
    document.size(); // lays the document out
    int lines = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines += block.layout() ? block.layout()->lineCount() : 0;
    return lines;
}

} // namespace

KivBriefLabel::KivBriefLabel(QWidget *parent, Qt::WindowFlags f) : QWidget(parent, f)
{
    // Qt's default margin would be added to each measured size and would inset the text.
    m_document.setDocumentMargin(0);
    QTextOption option;
    option.setAlignment(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAnywhere);
    option.setTextDirection(Qt::LeftToRight);
    m_document.setDefaultTextOption(option);
    QFont documentFont = font();
    documentFont.setPixelSize(m_fontSize);
    m_document.setDefaultFont(documentFont);
}

KivBriefLabel::~KivBriefLabel() = default;

void KivBriefLabel::setText(const QString &text)
{
    // Stored first, since iconRoom and isInert below look at the new text.
    m_text = text;
    const QString shown = m_text.isEmpty() ? m_placeholderText : m_text;

    // A fresh document has no text width, so its first size is the unwrapped one; m_document still
    // carries the width of the previous call.
    QTextDocument scratch;
    scratch.setDocumentMargin(m_document.documentMargin());
    scratch.setDefaultFont(m_document.defaultFont());
    scratch.setDefaultTextOption(m_document.defaultTextOption());
    scratch.setPlainText(shown);
    const int natural = scratch.size().toSize().width();
    // With the maximum at 150 and the 13 pixel edit icon, 137 are left for text. A text 300 wide
    // then wraps to three lines or more, so the loop below starts with a room of 2 * 137 = 274.
    const int width = qMin(natural, m_maximumWidth - iconRoom());
    scratch.setTextWidth(width);
    scratch.size(); // lays it out at that width
    m_lineCount = qMax(1, scratch.begin().layout()->lineCount());

    const QFontMetrics fm(m_document.defaultFont());
    const int lines = m_lineCount >= kMaxLines ? kMaxLines : 1;
    // toSize rounds, so a text 60.4 wide is measured as 60 and could wrap its last character; the
    // spare pixel prevents that.
    m_document.setTextWidth(width + 1);
    // Wrapping anywhere can waste the end of a line, so an elided text of two
    // line widths may still need a third line: shorten it until it fits.
    for (int room = lines * width;; room -= fm.averageCharWidth()) {
        m_document.setPlainText(fm.elidedText(shown, Qt::ElideRight, qMax(room, 0)));
        // Once no room is left the loop ends whatever the line count, as there is nothing more to
        // cut.
        if (room <= 0 || totalLineCount(m_document) <= kMaxLines)
            break;
    }

    const QSize documentSize = m_document.size().toSize();
    setFixedSize(documentSize.width() + iconRoom(), documentSize.height());
    setCursor(isInert() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    update();
}

QString KivBriefLabel::text() const
{
    return m_text;
}

void KivBriefLabel::setPlaceholderText(const QString &text)
{
    m_placeholderText = text;
}

QString KivBriefLabel::placeholderText() const
{
    return m_placeholderText;
}

void KivBriefLabel::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
}

bool KivBriefLabel::isReadOnly() const
{
    return m_readOnly;
}

void KivBriefLabel::setMaximumWidth(int width)
{
    m_maximumWidth = width;
}

int KivBriefLabel::maximumWidth() const
{
    return m_maximumWidth;
}

void KivBriefLabel::setTextColor(const QColor &color)
{
    m_textColor = color;
}

void KivBriefLabel::setPlaceholderTextColor(const QColor &color)
{
    m_placeholderTextColor = color;
}

void KivBriefLabel::setFontSize(int px)
{
    m_fontSize = px;
    // Starts from the widget's font, so only the pixel size differs from it.
    QFont documentFont = font();
    documentFont.setPixelSize(px);
    m_document.setDefaultFont(documentFont);
}

void KivBriefLabel::setDisableEdit(bool disable)
{
    m_disableEdit = disable;
}

void KivBriefLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!isInert())
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void KivBriefLabel::enterEvent(QEvent *)
{
    // Repaints because paintEvent picks the hover or normal icon by underMouse.
    update();
}

void KivBriefLabel::leaveEvent(QEvent *)
{
    update();
}

void KivBriefLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.save();
    painter.translate(rect().topLeft());
    painter.setClipRect(rect());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, 0, width(), height());
    // The document text has no colour of its own and takes this one, so a new colour needs a
    // repaint but no new layout.
    context.palette.setColor(QPalette::Text, m_text.isEmpty() ? m_placeholderTextColor : m_textColor);
    m_document.documentLayout()->draw(&painter, context);
    painter.restore();

    if (isInert() || m_disableEdit)
        return;
    const bool hover = underMouse();
    QString icon;
    if (m_readOnly)
        icon = hover ? QStringLiteral(":/common/images/common/edit_readonly_hover.svg")
                     : QStringLiteral(":/common/images/common/edit_readonly_normal.svg");
    else
        icon = hover ? QStringLiteral(":/images/edit_pressed.svg") : QStringLiteral(":/images/edit_normal.svg");
    const int side = iconRoom();
    QRect iconRect = rect();
    iconRect.setLeft(int(m_document.textWidth()));
    // Centres the icon vertically: at height 30 and side 13, 8 pixels go from the top and 8 from
    // the bottom.
    iconRect.adjust(0, (height() - side) / 2, 0, -(height() - side) / 2);
    renderSvgFile(painter, icon, iconRect);
}

// With nothing to edit and nothing to read there is no icon, no clicked signal and a plain arrow
// cursor.
bool KivBriefLabel::isInert() const
{
    return m_readOnly && m_text.isEmpty();
}

// setText subtracts this from the maximum width and adds it back to the widget's width, so both
// uses must see the same state.
int KivBriefLabel::iconRoom() const
{
    if (!m_readOnly)
        return kEditIconSide;
    return m_text.isEmpty() ? 0 : kReadOnlyIconSide;
}
