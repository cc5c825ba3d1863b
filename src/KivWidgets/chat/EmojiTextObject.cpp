#include "EmojiTextObject.h"
#include "ChatTextEdit.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

EmojiTextObject::EmojiTextObject() = default;

EmojiTextObject::~EmojiTextObject() = default;

QSizeF EmojiTextObject::intrinsicSize(QTextDocument *, int, const QTextFormat &format)
{
    return QSizeF(format.property(ChatTextEdit::EmojiSizeProperty).toSize());
}

void EmojiTextObject::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int, const QTextFormat &format)
{
    const QString path = format.stringProperty(ChatTextEdit::EmojiPathProperty);
    const QRectF target = rect.adjusted(1, 1, -1, -1);
    // An emoji the host does not ship paints nothing, without a warning on every paint.
    if (!QFileInfo::exists(path))
        return;
    if (QGuiApplication::testAttribute(Qt::AA_EnableHighDpiScaling)) {
        QSvgRenderer renderer(path);
        renderer.render(painter, target);
        return;
    }
    const QPixmap source(path);
    if (source.isNull())
        return;
    const QPixmap pixmap = source.scaled(target.size().toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter->drawPixmap(target, pixmap, QRectF(pixmap.rect()));
}
