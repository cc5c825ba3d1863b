/*
 * Builds two chat input windows for the gallery, one with mixed content and one with emoji in
 * three sizes. Both demos take a ready window from makeEditor and insert at its cursor, so the
 * order of the calls is the order on screen. Emoji come from the shared EmoteManager: the English
 * locale yields the paths, and the same locale turns each path into the short code stored with it.
 */
#include "GalleryRegistry.h"
#include "GallerySamples.h"

#include "chat/ChatTextEdit.h"
#include "chat/EmoteManager.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace {

QPixmap samplePicture()
{
    // A new QPixmap holds undefined pixels, so the gradient has to cover the whole rectangle
    // before anything else is drawn.
    QPixmap picture(96, 64);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, 64);
    sky.setColorAt(0, QColor(QStringLiteral("#7EC8E3")));
    sky.setColorAt(1, QColor(QStringLiteral("#E8F6FB")));
    painter.fillRect(picture.rect(), sky);
    painter.setBrush(QColor(QStringLiteral("#3C9D5D")));
    painter.setPen(Qt::NoPen);
    // The centre lies below the 64 pixel high picture: with y 80 and a vertical radius of 36 the
    // ellipse starts at y 44, so just its top shows, as a hill.
    painter.drawEllipse(QPoint(30, 80), 60, 36);
    painter.setBrush(QColor(QStringLiteral("#FFD23F")));
    painter.drawEllipse(QPoint(74, 16), 9, 9);
    return picture;
}

ChatTextEdit *makeEditor(QWidget *stage)
{
    // Its own window: a stage layout around it would change the stage's size
    // limits, which the offscreen platform warns about.
    auto *edit = new ChatTextEdit(stage);
    edit->setWindowFlag(Qt::Window);
    edit->setWindowTitle(QStringLiteral("Chat input"));
    edit->resize(560, 200);
    edit->setStyleSheet(QStringLiteral("ChatTextEdit{background:#FFFFFF;border:1px solid #E5E5E5;font-size:14px;}"));
    return edit;
}

} // namespace

KIV_GALLERY_DEMO("chat", "ChatTextEdit", [](QWidget *stage) -> QWidget * {
    ChatTextEdit *edit = makeEditor(stage);
    const QLocale english(QLocale::English);
    const EmoteManager *emote = EmoteManager::instance();
    edit->insertPlainText(QStringLiteral("Good morning, class! "));
    const QStringList paths = emote->toPaths(english);
    for (const QString &path : paths.mid(0, 3))
        edit->insertEmoji(path, emote->getShortByPath(path, english));
    // textCursor() returns a copy, but the insert edits the document itself and the editor's own
    // cursor moves along, so the next text starts on the new line.
    edit->textCursor().insertBlock();
    edit->insertPlainText(QStringLiteral("Here is the diagram: "));
    edit->insertImage(samplePicture());
    edit->textCursor().insertBlock();
    edit->insertPlainText(QStringLiteral("and the handout "));
    edit->insertFile(QUrl::fromLocalFile(gallerySample(QStringLiteral("Homework answers.pdf"))));
    return edit;
});

KIV_GALLERY_DEMO("chat", "ChatTextEdit emoji sizes", [](QWidget *stage) -> QWidget * {
    ChatTextEdit *edit = makeEditor(stage);
    const QLocale english(QLocale::English);
    const EmoteManager *emote = EmoteManager::instance();
    const QStringList paths = emote->toPaths(english);
    for (EmoteManager::EmojiSize size :
        { EmoteManager::EmojiLarge, EmoteManager::EmojiMedium, EmoteManager::EmojiSmall }) {
        edit->setEmojiSize(size);
        for (const QString &path : paths)
            edit->insertEmoji(path, emote->getShortByPath(path, english));
        // The closing block leaves the cursor on an empty line after the last size, ready for the
        // text below.
        edit->textCursor().insertBlock();
    }
    edit->insertPlainText(QStringLiteral("[Smile] stays text until the host turns short codes into emoji."));
    return edit;
});
