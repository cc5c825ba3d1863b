/*
 * Shows the chat views that sit around the input: a message view, a label with links, a screenshot
 * menu and a grid of stickers. The first three demos build their widgets from fixed content. The
 * sticker grid first goes through shippedStickers, which points the engine at the bundled
 * catalogue, starts the manager and runs the event loop until stickers can be read from the store.
 * The engine is shared by the process, so its static address is put back before that wait begins.
 */
#include "GalleryRegistry.h"
#include "GalleryStores.h"

#include "chat/ChatTextBrowser.h"
#include "chat/ChatTextEdit.h"
#include "chat/EmoteManager.h"
#include "chat/EmotionManager.h"
#include "chat/ScreenshotMenu.h"
#include "chat/SvgLabel.h"

#include "CoreEngine.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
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
    // With link opening left on, a click would make the browser load the address in place of the
    // messages.
    view->setOpenLinks(false);
    // The view gets its own copy, parented to it, so the link appended next does not reach the
    // source's document.
    view->setDocument(source->document()->clone(view));
    view->append(QStringLiteral("Slides: <a href=\"example.com/slides\">example.com/slides</a>"));
    auto *input = new ChatTextEdit(window);
    input->setPlaceholderText(QStringLiteral("Paste here"));
    // The source is a child of the window but not in the layout; left visible, it would lie over
    // the other two widgets.
    source->hide();
    layout->addWidget(view);
    layout->addWidget(input);
    return window;
});

KIV_GALLERY_DEMO("chat", "SvgLabel", [](QWidget *stage) -> QWidget * {
    auto *label = new SvgLabel(stage);
    label->setFixedSize(420, 40);
    // Without tracking, Qt delivers mouse moves just while a button is held, so hovering over the
    // link would go unnoticed.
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

namespace {

// The gallery's sticker catalogue stands in for the static server. The
// manager's first pass fills the store once per process; the base address is
// the shipped one only while that pass is queued.
EmotionManager &shippedStickers()
{
    // A manager that already exists is returned at once, without touching the engine's addresses
    // or waiting.
    if (EmotionManager::isInited())
        return EmotionManager::instance();
    KivEngine::CoreEngine *engine = KivEngine::CoreEngine::instance();
    const QUrl previous = engine->staticServerAddress();
    engine->setServerAddresses(
        engine->apiServerAddress(), QUrl(QStringLiteral("qrc:/gallery/stickers")), engine->webServerAddress());
    EmotionManager *manager = nullptr;
    // The callback fills the pointer by reference and must have run when this call returns,
    // because the loop below uses the pointer directly.
    openGalleryStore([&manager] { manager = &EmotionManager::instance(); });
    engine->setServerAddresses(engine->apiServerAddress(), previous, engine->webServerAddress());
    // Stickers are written after their packages, in one transaction.
    QElapsedTimer waited;
    waited.start();
    std::vector<PEmotionItem> lastItems;
    // Each round runs the event loop for about 20 ms, so queued work can proceed, and then queries
    // the store again. With no packages yet, lastItems stays empty and the loop goes on. It ends
    // when the last package has stickers or after 5 seconds; in the second case the manager is
    // returned all the same and the grid shows whatever the store holds.
    while (lastItems.empty() && waited.elapsed() < 5000) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
        std::vector<std::shared_ptr<EmotionPackage>> packages;
        manager->queryEmotionPackages(packages);
        if (!packages.empty())
            manager->queryEmotionItems(packages.back()->id, lastItems);
    }
    return *manager;
}

} // namespace

KIV_GALLERY_DEMO("chat", "EmotionManager", [](QWidget *stage) -> QWidget * {
    // What a host shows after a catalogue pass: each package with its stickers, read from the store.
    EmotionManager *manager = &shippedStickers();
    auto *grid = new QListWidget(stage);
    grid->setViewMode(QListView::IconMode);
    grid->setIconSize(QSize(48, 48));
    grid->setGridSize(QSize(84, 84));
    grid->setMinimumSize(380, 220);
    std::vector<std::shared_ptr<EmotionPackage>> packages;
    manager->queryEmotionPackages(packages);
    for (const auto &package : packages) {
        std::vector<PEmotionItem> items;
        manager->queryEmotionItems(package->id, items);
        // Passing the grid as parent adds the item to the list, which then owns it, so the pointer
        // need not be kept.
        for (const PEmotionItem &item : items)
            new QListWidgetItem(QIcon(item->icon), item->names[QLocale::English], grid);
    }
    return grid;
});
