#pragma once

#include "kivwidgets_global.h"

#include <QObject>
#include <QTextObjectInterface>

// Paints a catalogue emoji standing in a chat document as one object
// character; its image path and size travel in the character's format.
class KIVWIDGETS_EXPORT EmojiTextObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    EmojiTextObject();
    ~EmojiTextObject() override;

    QSizeF intrinsicSize(QTextDocument *doc, int posInDocument, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *doc, int posInDocument,
        const QTextFormat &format) override;
};
