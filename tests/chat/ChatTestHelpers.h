/*
 * Reads back what an editor put into its document and makes PNG data to feed it. Objects are
 * recognised by the KindProperty of a fragment's character format, found by walking blocks and
 * then fragments.
 */
#pragma once

#include "chat/ChatTextEdit.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>

// Looks into chat documents for the chat tests.
namespace {

inline int countObjects(const QTextDocument *doc, int kind = -1)
{
    int count = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            const int objectKind = format.property(ChatTextEdit::KindProperty).toInt();
            // Neighbouring objects with equal formats share one fragment, so its length is added:
            // three equal pictures in a row count as 3. A negative kind matches any object.
            if (objectKind != 0 && (kind < 0 || objectKind == kind))
                count += it.fragment().length();
        }
    }
    return count;
}

inline QList<QTextCharFormat> objectFormats(const QTextDocument *doc)
{
    QList<QTextCharFormat> formats;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.hasProperty(ChatTextEdit::KindProperty)) {
                // One entry per character, so equal objects sharing a fragment are listed
                // separately.
                for (int i = 0; i < it.fragment().length(); ++i)
                    formats.append(format);
            }
        }
    }
    return formats;
}

inline QByteArray pngBytes(const QSize &size, const QColor &color = Qt::red)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace
