#include "GalleryRegistry.h"

#include "chat/ChatTextEdit.h"

#include <QMimeData>
#include <QXmlStreamWriter>

#include <memory>

KIV_GALLERY_DEMO("chat", "ChatTextEdit rich content", [](QWidget *stage) -> QWidget * {
    auto *edit = new ChatTextEdit(stage);
    edit->setWindowFlag(Qt::Window);
    edit->setWindowTitle(QStringLiteral("Chat input: rich content"));
    edit->resize(560, 200);
    edit->setStyleSheet(QStringLiteral("ChatTextEdit{background:#FFFFFF;border:1px solid #E5E5E5;font-size:14px;}"));

    // Plain text from the host: English short codes become emoji.
    edit->insertMsgContent(QStringLiteral("Well done [Smile] everyone [Laugh]"));

    // A cloud file card handed over as a ready document.
    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("KivRichEditFormat"));
    ChatTextEdit::writeCData(writer, QStringLiteral("\nThe slides: "));
    ChatTextEdit::writeCFile(writer, 1001, 5, QStringLiteral("{}"), QString(), QString(),
        QStringLiteral("Lesson 4 - Fractions.pptx"), 3 * 1024 * 1024, QString());
    writer.writeEndElement();
    writer.writeEndDocument();
    edit->insertRichText(xml);

    // The first line copied and pasted again through the clipboard format.
    QTextCursor line = edit->textCursor();
    line.movePosition(QTextCursor::Start);
    line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    edit->setTextCursor(line);
    const std::unique_ptr<QMimeData> copy(edit->createMimeDataFromSelection());
    edit->moveCursor(QTextCursor::End);
    edit->textCursor().insertBlock();
    edit->insertFromMimeData(copy.get());
    return edit;
});
