#include "GalleryRegistry.h"

#include "chat/ChatTextBrowser.h"
#include "chat/ChatTextEdit.h"
#include "chat/EmoteManager.h"
#include "chat/ScreenshotMenu.h"
#include "chat/SvgLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

KIV_GALLERY_DEMO("chat", "ChatTextBrowser", [](QWidget *stage) -> QWidget * {
    // A message view beside a chat input: a selection copied from the view pastes with its emoji.
    auto *window = new QWidget(stage);
    window->setWindowFlag(Qt::Window);
    window->setWindowTitle(QStringLiteral("Messages"));
    window->resize(640, 220);
    auto *layout = new QHBoxLayout(window);
    auto *source = new ChatTextEdit(window);
    const QLocale english(QLocale::English);
    const EmoteManager *emote = EmoteManager::instance();
    source->insertPlainText(QStringLiteral("Homework is on page 12 "));
    const QStringList paths = emote->toPaths(english);
    for (const QString &path : paths.mid(0, 2))
        source->insertEmoji(path, emote->getShortByPath(path, english));
    auto *view = new ChatTextBrowser(window);
    view->setOpenLinks(false);
    view->setDocument(source->document()->clone(view));
    view->append(QStringLiteral("Slides: <a href=\"example.com/slides\">example.com/slides</a>"));
    auto *input = new ChatTextEdit(window);
    input->setPlaceholderText(QStringLiteral("Paste here"));
    source->hide();
    layout->addWidget(view);
    layout->addWidget(input);
    return window;
});

KIV_GALLERY_DEMO("chat", "SvgLabel", [](QWidget *stage) -> QWidget * {
    auto *label = new SvgLabel(stage);
    label->setFixedSize(420, 40);
    label->setMouseTracking(true);
    label->setText(QStringLiteral("<img src=\":/emoji/images/emoji/1.svg\" width=\"18\" height=\"18\"/> "
                                  "The teacher shared a file. <a href=\"open\">Open it</a>"));
    return label;
});

KIV_GALLERY_DEMO("chat", "ScreenshotMenu", [](QWidget *stage) -> QWidget * {
    auto *panel = new QWidget(stage);
    panel->setStyleSheet(QStringLiteral("background:#2B2C30;"));
    panel->setFixedSize(260, 120);
    auto *menu = new ScreenshotMenu(panel);
    menu->move(15, 12);
    return panel;
});
