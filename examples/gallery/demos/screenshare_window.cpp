// A shared window with its dialog while a no-focus window of the same
// program covers it: the viewer sees the window and its dialog whole and in
// place, without the cover.
#include "GalleryPlacement.h"
#include "GalleryRegistry.h"
#include "GalleryShareViewer.h"

#include "screenshare/capture/ScreenShareCapture.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

const quint64 kCid = 883;
const quint64 kSharer = 15;
const quint64 kViewer = 16;

QLabel *plainWindow(const QString &text, const QString &style, QWidget *owner, Qt::WindowFlags flags)
{
    auto *window = new QLabel(text, owner, flags | Qt::FramelessWindowHint);
    window->setAlignment(Qt::AlignCenter);
    window->setStyleSheet(style);
    return window;
}

} // namespace

KIV_GALLERY_DEMO("screenshare", "WindowCapture", [](QWidget *stage) -> QWidget * {
    auto *box = new QWidget(stage);
    auto *layout = new QGridLayout(box);
    auto *room = new LoopbackClassroom(kCid, 1, box);
    KivShareVideoPlayer *player = galleryPlayer(box, QSize(360, 240));
    auto *button = new QPushButton(QStringLiteral("Share the lesson window"), box);
    layout->addWidget(new QLabel(QStringLiteral("What the viewer sees"), box), 0, 0);
    layout->addWidget(player, 1, 0);
    layout->addWidget(button, 2, 0);

    QLabel *lesson = plainWindow(QStringLiteral("Lesson window"),
        QStringLiteral("background: #f0f0eb; color: #333; border: 1px solid #555;"), box, Qt::Window);
    lesson->resize(240, 150);
    QLabel *dialog = plainWindow(QStringLiteral("Its dialog"),
        QStringLiteral("background: #3c8c46; color: white; border: 1px solid #555;"), lesson, Qt::Dialog);
    dialog->resize(140, 80);
    // Another window over the lesson; it takes no focus, so it is left out.
    QLabel *cover = plainWindow(QStringLiteral("Covering window"), QStringLiteral("background: #d04040; color: white;"),
        box, Qt::Window | Qt::WindowDoesNotAcceptFocus);
    cover->resize(120, 60);

    auto sender = std::make_shared<QPointer<ScreenShareCapture>>();
    QObject::connect(button, &QPushButton::clicked, box, [stage, box, room, lesson, dialog, cover, sender] {
        delete sender->data();
        // Beside the stage, where the screen under the lesson window shows the lesson.
        const QPoint origin = galleryBesideStage(stage, QSize(300, 190));
        lesson->move(origin);
        dialog->move(origin + QPoint(160, 110));
        cover->move(origin + QPoint(40, 40));
        lesson->show();
        dialog->show();
        cover->show();
        room->makeCurrent();
        room->setJoiningUser(kSharer);
        ScreenShareCaptureParams params;
        params.tileSize = QSize(64, 64);
        params.cid = kCid;
        params.uid = kSharer;
        params.target.mode = 1;
        params.target.hwnd = lesson->winId();
        params.fileFormat = QStringLiteral("PNG");
        params.maxImageSize = QSize(1920, 1080);
        *sender = new ScreenShareCapture(params, box);
        LoopbackClassroom::clearCurrent();
        (*sender)->start();
    });
    // Shared at once; the viewer joins a little later.
    QTimer::singleShot(50, button, &QPushButton::click);
    QTimer::singleShot(150, box, [box, room, player] { galleryWatchShare(box, room, kCid, kSharer, kViewer, player); });
    return box;
});
