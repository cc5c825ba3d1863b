/*
 * Sizes and paints an emoji from its character's format and holds no state of its own; the size
 * reported to the layout comes back as the rectangle to draw in.
 */
#include "EmojiTextObject.h"
#include "ChatTextEdit.h"

#include "basic/PictureCache_p.h"

#include <QGuiApplication>
#include <QPainter>

EmojiTextObject::EmojiTextObject() = default;

EmojiTextObject::~EmojiTextObject() = default;

QSizeF EmojiTextObject::intrinsicSize(QTextDocument *, int, const QTextFormat &format)
{
    return QSizeF(format.property(ChatTextEdit::EmojiSizeProperty).toSize());
}

void EmojiTextObject::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int, const QTextFormat &format)
{
    const QString path = format.stringProperty(ChatTextEdit::EmojiPathProperty);
    // Leaves a one-unit margin on each side, so a 21 x 21 object shows a 19 x 19 picture.
    const QRectF target = rect.adjusted(1, 1, -1, -1);
    const QSize size = target.size().toSize();
    const qreal ratio = PictureCache::ratioOf(*painter);
    // An emoji the host does not ship paints nothing (the cache keeps the miss).
    const QPixmap picture = QGuiApplication::testAttribute(Qt::AA_EnableHighDpiScaling)
        ? PictureCache::svg(path, size, ratio)
        : PictureCache::scaled(path, size, ratio);
    if (!picture.isNull())
        painter->drawPixmap(target, picture, QRectF(picture.rect()));
}
