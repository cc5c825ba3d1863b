// A shared screen rectangle over a gallery window, seen by a viewer; the
// switch picks the composed (DWM) slot or the plain screen reads, and the
// floating tool window is kept out of the composed slot.
#include "GalleryRegistry.h"
#include "GalleryShareViewer.h"
#include "GalleryTickingWidget.h"

#include "screenshare/capture/ScreenShareCapture.h"
#include "screenshare/picture/KivShareVideoPlayer.h"
#include "screenshare/picture/ScreenShareReceiver.h"

#include "KivSettings.h"
#include "LoopbackClassroom.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QTime>
#include <QTimer>
#include <QtMath>

namespace {

const quint64 kCid = 881;
const quint64 kSharer = 11;
const quint64 kViewer = 12;
const QSize kPicture(240, 160);

// Stripes and a ball going round, so that a few tiles change on every frame.
class SharedScene : public GalleryTickingWidget
{
public:
    explicit SharedScene(QWidget *parent) : GalleryTickingWidget(kPicture, parent) { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        for (int x = 0; x < width(); x += 20)
            p.fillRect(x, 0, 20, height(), (x / 20) % 2 ? QColor(36, 70, 110) : QColor(44, 86, 130));
        const double angle = (QTime::currentTime().msecsSinceStartOfDay() % 5000) / 5000.0 * 2 * M_PI;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 200, 60));
        p.drawEllipse(QPointF(width() / 2.0 + 80 * qCos(angle), height() / 2.0 + 45 * qSin(angle)), 16, 16);
    }
};

// The sharer's floating toolbar: over the shared rectangle, never in the share.
QWidget *toolbarWindow(QWidget *owner)
{
    auto *bar = new QLabel(QStringLiteral("Teacher's toolbar"), owner, Qt::Window | Qt::FramelessWindowHint);
    bar->setAlignment(Qt::AlignCenter);
    bar->setStyleSheet(QStringLiteral("background: #d04040; color: white;"));
    bar->setFixedSize(140, 28);
    return bar;
}

} // namespace

KIV_GALLERY_DEMO("screenshare", "ScreenCapture", [](QWidget *stage) -> QWidget * {
    auto *box = new QWidget(stage);
    auto *layout = new QGridLayout(box);
    auto *room = new LoopbackClassroom(kCid, 1, box);
    auto *scene = new SharedScene(box);
    KivShareVideoPlayer *player = galleryPlayer(box, kPicture);
    auto *composed = new QRadioButton(QStringLiteral("Composed windows, toolbar left out"), box);
    auto *plain = new QRadioButton(QStringLiteral("Screen reads (normal multi-screen mode)"), box);
    const bool normalMode = KivSettings::instance(QString())->getMulScreenSharingNormalModeFlag();
    (normalMode ? plain : composed)->setChecked(true);
    layout->addWidget(new QLabel(QStringLiteral("Shared screen rectangle"), box), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("What the viewer sees"), box), 0, 1);
    layout->addWidget(scene, 1, 0);
    layout->addWidget(player, 1, 1);
    layout->addWidget(composed, 2, 0, 1, 2);
    layout->addWidget(plain, 3, 0, 1, 2);
    QWidget *toolbar = toolbarWindow(box);

    auto sender = std::make_shared<QPointer<ScreenShareCapture>>();
    auto share = [box, room, scene, toolbar, sender] {
        delete sender->data();
        toolbar->move(scene->mapToGlobal(QPoint(50, 66)));
        toolbar->show();
        room->makeCurrent();
        room->setJoiningUser(kSharer);
        ScreenShareCaptureParams params;
        params.captureRect = QRect(scene->mapToGlobal(QPoint(0, 0)), scene->size());
        params.tileSize = QSize(64, 64);
        params.cid = kCid;
        params.uid = kSharer;
        params.target.mode = 0;
        params.target.widget = box;
        params.fileFormat = QStringLiteral("PNG");
        params.maxImageSize = QSize(1920, 1080);
        params.filterWidgets = { toolbar };
        *sender = new ScreenShareCapture(params, box);
        LoopbackClassroom::clearCurrent();
        (*sender)->start();
    };
    QObject::connect(plain, &QRadioButton::toggled, box, [share](bool on) {
        KivSettings::instance(QString())->setSetting(QStringLiteral("MulScreenSharingNormalMode"), on);
        share();
    });

    // Shared once the window is on the screen; the viewer joins a little later.
    QTimer::singleShot(100, box, share);
    QTimer::singleShot(220, box, [box, room, player] { galleryWatchShare(box, room, kCid, kSharer, kViewer, player); });
    return box;
});
