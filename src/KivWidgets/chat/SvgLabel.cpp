#include "SvgLabel.h"

#include "basic/PictureCache_p.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextFrame>

SvgTextObject::SvgTextObject() = default;

void SvgTextObject::setupSvgTextObject(QTextDocument *document)
{
    if (!document)
        return;
    auto *handler = new SvgTextObject;
    handler->setParent(document);
    document->documentLayout()->registerHandler(kObjectType, handler);
}

QSizeF SvgTextObject::intrinsicSize(QTextDocument *, int, const QTextFormat &format)
{
    // A missing or unreadable size reads as -1 x -1; the layout gets no room for it instead.
    const QSizeF size = format.property(kSizeProperty).toSizeF();
    return QSizeF(qMax(0, int(size.width())), qMax(0, int(size.height())));
}

void SvgTextObject::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int, const QTextFormat &format)
{
    // Rendered once per file, size and ratio; an unreadable file draws nothing.
    const QPixmap picture = PictureCache::svg(
        format.property(kPathProperty).toString(), rect.size().toSize(), PictureCache::ratioOf(*painter));
    if (!picture.isNull())
        painter->drawPixmap(rect, picture, QRectF(QPointF(0, 0), QSizeF(picture.size())));
}

SvgLabel::SvgLabel(QWidget *parent, Qt::WindowFlags flags) : QLabel(parent, flags)
{
    prepareDocument();
}

SvgLabel::SvgLabel(const QString &text, QWidget *parent, Qt::WindowFlags flags) : QLabel(text, parent, flags)
{
    prepareDocument();
    m_document.setHtml(text);
    m_document.setTextWidth(width());
    replaceImageFormatsInBlock();
    findLink();
}

void SvgLabel::prepareDocument()
{
    m_document.setDocumentMargin(0);
    SvgTextObject::setupSvgTextObject(&m_document);
    m_cursor = QTextCursor(&m_document);
}

void SvgLabel::setText(const QString &text)
{
    QLabel::setText(text);
    m_document.setHtml(text);
    m_document.setTextWidth(width());
    replaceImageFormatsInBlock();
    findLink();
}

void SvgLabel::replaceImageFormatsInBlock()
{
    const QTextBlock block = m_cursor.block();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
            continue;
        const QTextImageFormat image = fragment.charFormat().toImageFormat();
        QTextCharFormat svg;
        svg.setObjectType(SvgTextObject::kObjectType);
        svg.setProperty(SvgTextObject::kSizeProperty, QSize(int(image.width()), int(image.height())));
        svg.setProperty(SvgTextObject::kPathProperty, image.name());
        svg.setAnchor(image.isAnchor());
        svg.setAnchorHref(image.anchorHref());
        svg.setAnchorNames(image.anchorNames());
        svg.setVerticalAlignment(image.verticalAlignment());
        m_cursor.setPosition(fragment.position());
        m_cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        m_cursor.setCharFormat(svg);
    }
}

void SvgLabel::findLink()
{
    m_links.clear();
    searchLink(m_document.rootFrame());
}

void SvgLabel::searchLink(QTextFrame *frame)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *child = it.currentFrame())
            searchLink(child);
        else if (it.currentBlock().isValid())
            searchLink(it.currentBlock());
    }
}

void SvgLabel::searchLink(const QTextBlock &block)
{
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.isValid() && fragment.charFormat().isAnchor())
            m_links.append(
                { fragment.position(), fragment.position() + fragment.length(), fragment.charFormat().anchorHref() });
    }
}

bool SvgLabel::hoverLink(int position, QString &href) const
{
    for (const LinkRange &range : m_links) {
        if (range.start <= position && position < range.end) {
            href = range.href;
            return true;
        }
    }
    return false;
}

int SvgLabel::documentPosition(const QPoint &pos) const
{
    return m_document.documentLayout()->hitTest(QPointF(pos - rect().topLeft()), Qt::ExactHit);
}

void SvgLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.translate(rect().topLeft());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(rect());
    context.palette = palette();
    m_document.documentLayout()->draw(&painter, context);
}

void SvgLabel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_document.setTextWidth(width());
}

void SvgLabel::mouseMoveEvent(QMouseEvent *event)
{
    QString href;
    setCursor(hoverLink(documentPosition(event->pos()), href) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void SvgLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QString href;
    if (hoverLink(documentPosition(event->pos()), href)) {
        setCursor(Qt::ArrowCursor);
        emit linkActivated(href);
    }
}
