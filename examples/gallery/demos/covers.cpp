/*
 * Shows the course cover picker, once live with a caption that follows the choice and once as a
 * still picture of its pop-up. Both demos first call loadShippedCatalogue, which gives the engine
 * a bundled address if it has none, obtains the cover manager and waits for its packages. After
 * the first successful load, later calls return without waiting.
 */
#include "GalleryRegistry.h"
#include "GalleryStores.h"

#include "covers/CourseCoverManager.h"
#include "covers/IconGroupWidget.h"

#include "CoreEngine.h"

#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The three packages the gallery ships stand in for the static server.
void loadShippedCatalogue()
{
    KivEngine::CoreEngine *engine = KivEngine::CoreEngine::instance();
    // An engine that already has a base address keeps it; the bundled catalogue is set just when
    // none is configured.
    if (engine->serverBaseAddress().isEmpty())
        engine->setServerAddresses(QUrl(), QUrl(QStringLiteral("qrc:/gallery/covers")), QUrl());
    CourseCoverManager *covers = nullptr;
    openGalleryStore([&covers] { covers = CourseCoverManager::instance(); });
    if (covers->isLoaded())
        return;
    QEventLoop loop;
    QObject::connect(covers, &CourseCoverManager::requestPackagesFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    // The state is checked again after connecting, so a load that finished in between does not
    // leave the loop waiting for a signal already sent. The timer ends the wait after 5 seconds
    // even if the packages have not arrived.
    if (!covers->isLoaded())
        loop.exec();
}

} // namespace

KIV_GALLERY_DEMO("covers", "IconGroupWidget", [](QWidget *stage) -> QWidget * {
    loadShippedCatalogue();
    auto *panel = new QWidget(stage);
    panel->setStyleSheet(QStringLiteral("background:#FFFFFF;"));
    panel->setMinimumSize(680, 300);
    auto *layout = new QVBoxLayout(panel);
    auto *picker = new IconGroupWidget(panel);
    auto *caption = new QLabel(QStringLiteral("Chosen cover:"), panel);
    auto *chosen = new QLabel(panel);
    auto *row = new QHBoxLayout;
    row->addWidget(caption);
    row->addWidget(chosen);
    row->addStretch();
    layout->addWidget(picker);
    layout->addLayout(row);
    QObject::connect(
        picker, &IconGroupWidget::currentSelectedImageChanged, chosen, [chosen](const QPixmap &picture, const QUrl &) {
            chosen->setPixmap(picture.scaledToHeight(40, Qt::SmoothTransformation));
        });
    // The selection is made after the connection, so a change signalled during this call already
    // reaches the label.
    picker->setCurrentSelected(0, 2);
    return panel;
});

KIV_GALLERY_DEMO("covers", "IconGroupPopupWidget", [](QWidget *stage) -> QWidget * {
    // The pop-up grabs the keyboard when shown; its picture is shown instead.
    loadShippedCatalogue();
    // grab() renders the pop-up without showing it, so it can live on the stack; the label keeps
    // the picture after it is gone.
    IconGroupPopupWidget popup;
    popup.resize(700, 340);
    popup.setCurrentSelected(0, 3);
    auto *picture = new QLabel(stage);
    picture->setPixmap(popup.grab());
    return picture;
});
