#pragma once

#include "ChatTextEdit.h"

#include <QImage>
#include <QTextCursor>
#include <QTextFormat>

#include <functional>

class QPainter;

// Helpers the editor's source files share.
namespace ChatObjects {

inline int objectKind(const QTextFormat &format)
{
    return format.property(ChatTextEdit::KindProperty).toInt();
}

inline QTextImageFormat imageObjectFormat(ChatTextEdit::ObjectKind kind)
{
    QTextImageFormat format;
    format.setProperty(ChatTextEdit::KindProperty, kind);
    return format;
}

// The format text typed after an object gets: that of the character before,
// without the data when that character is an object itself.
inline QTextCharFormat textFormatAfterObject(QTextCharFormat format)
{
    if (!format.hasProperty(ChatTextEdit::KindProperty) && format.objectType() == QTextFormat::NoObject)
        return format;
    const QMap<int, QVariant> properties = format.properties();
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        if (it.key() >= QTextFormat::UserProperty)
            format.clearProperty(it.key());
    }
    for (int property : { int(QTextFormat::ObjectType), int(QTextFormat::ImageName), int(QTextFormat::ImageWidth),
             int(QTextFormat::ImageHeight), int(QTextFormat::TextVerticalAlignment) })
        format.clearProperty(property);
    return format;
}

// Inserts one object character; returns the format text typed after it gets.
inline QTextCharFormat insertObjectAt(QTextCursor &cursor, const QTextCharFormat &format)
{
    const QTextCharFormat textFormat = textFormatAfterObject(cursor.charFormat());
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
    return textFormat;
}

// A white 270 x 50 card (times ratio) with an icon box at the left, the
// name in the upper half and a second line in the lower half.
QImage drawCard(qreal ratio, const QString &name, const QString &lower, int iconWidth,
    const std::function<void(QPainter &, const QRect &)> &paintIcon);

} // namespace ChatObjects
