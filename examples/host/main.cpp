// The smallest host of KivWidgets: the painted menu, the chat input and the
// web view on the host's own page. With --check it quits by itself: 0 once
// its page has talked with it both ways, 1 when that fails or takes 30 s.
#include "BrowserControlStartup.h"
#include "KivSettings.h"
#include "basic/KivCustomMenu.h"
#include "chat/ChatTextEdit.h"
#include "chat/EmoteManager.h"
#include "web/KivWebView.h"

#include <QAction>
#include <QApplication>
#include <QJsonObject>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

int main(int argc, char *argv[])
{
    // Web widgets need this before the QApplication exists.
    prepareBrowserControlStartup();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kivhost"));
    const bool check = QCoreApplication::arguments().contains(QStringLiteral("--check"));

    // The library shows text ids ("ID_Copy"); the host's catalogue gives the texts.
    QTranslator catalogue;
    if (!catalogue.load(QStringLiteral("host_en.qm"), QCoreApplication::applicationDirPath())
        || !QCoreApplication::installTranslator(&catalogue)) {
        qCritical("kivhost: the catalogue host_en.qm did not load");
        return 1;
    }
    // The signing constant of the host's servers, read by the web bridge.
    KivSettings::instance()->setSetting(QStringLiteral("WebSignConstant"), QStringLiteral("kivhost-constant"));

    QWidget window;
    window.setWindowTitle(qtTrId("ID_host_Title"));
    window.resize(640, 520);
    auto *layout = new QVBoxLayout(&window);
    auto *emojiButton = new QPushButton(qtTrId("ID_host_Emoji"), &window);
    auto *chat = new ChatTextEdit(&window);
    auto *view = new KivWebView(&window);
    layout->addWidget(emojiButton, 0, Qt::AlignLeft);
    layout->addWidget(chat);
    layout->addWidget(view, 1);

    // The emoji come from the host's resources (:/emoji/images/emoji/).
    const QLocale english(QLocale::English);
    const QStringList emoji = EmoteManager::instance()->toPaths(english);
    if (emoji.isEmpty()) {
        qCritical("kivhost: no emoji in the resources");
        return 1;
    }
    chat->insertEmoji(emoji.first(), EmoteManager::instance()->getShortByPath(emoji.first(), english));
    // A painted menu serves one exec() and then deletes itself.
    QObject::connect(emojiButton, &QPushButton::clicked, chat, [=] {
        auto *menu = new KivCustomMenu;
        for (const QString &path : emoji) {
            const QString code = EmoteManager::instance()->getShortByPath(path, english);
            QObject::connect(menu->addAction(code, nullptr, nullptr, path), &QAction::triggered, chat,
                [=] { chat->insertEmoji(path, code); });
        }
        menu->exec(emojiButton->mapToGlobal(QPoint(0, emojiButton->height())));
    });

    // Page messages the library does not serve come to the host.
    QObject::connect(view, &KivWebView::postMessage, &app,
        [=](const QString &type, const QString &, const QString &, const QString &cbId) {
            if (type == QLatin1String("host_hello"))
                view->onMessageForPostMessage(
                    cbId, QJsonObject { { QStringLiteral("greeting"), qtTrId("ID_host_Greeting") } }, type);
            else if (type == QLatin1String("host_shown") && check)
                QCoreApplication::exit(0);
        });
    if (check) {
        QTimer::singleShot(30000, &app, [] {
            qCritical("kivhost: the page did not answer within 30 s");
            QCoreApplication::exit(1);
        });
    }
    view->load(QUrl(QStringLiteral("qrc:/host/page.html")));
    window.show();
    return app.exec();
}
