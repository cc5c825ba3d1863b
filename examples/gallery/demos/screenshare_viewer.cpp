/*
 * Shares an animated clock through an in-process classroom and shows beside it what a viewer
 * receives. The capture reads the clock widget as the sharer, and a little later the viewing side
 * is attached to the same room and draws into the player. Both sides find each other by the
 * channel and the sharer's id, so the capture parameters and the call that starts the viewer must
 * use the same constants.
 */
#include "GalleryRegistry.h"
#include "GalleryShareViewer.h"
#include "GalleryTickingWidget.h"

#include "screenshare/capture/ScreenShareCapture.h"
#include "screenshare/picture/KivShareVideoPlayer.h"
#include "screenshare/picture/ScreenShareReceiver.h"

#include "LoopbackClassroom.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QtMath>

namespace {

const quint64 kCid = 880;
const quint64 kSharer = 1;
const quint64 kViewer = 2;
// Given to the clock and to the player, so that source and result can be compared at the same
// size.
const QSize kPicture(240, 160);

// Something that keeps changing: a clock and a ball going round.
class DemoClock : public GalleryTickingWidget
{
public:
    // The class keeps no animation state: paintEvent() works everything out from the current time,
    // so a repaint at any moment is right, even after skipped ticks.
    explicit DemoClock(QWidget *parent) : GalleryTickingWidget(kPicture, parent) { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QTime now = QTime::currentTime();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), QColor(32, 48, 72));
        // A turn takes 4 s. Two seconds into it the angle is pi and the ball is at (40, 80), the
        // left end of its path.
        const double angle = (now.msecsSinceStartOfDay() % 4000) / 4000.0 * 2 * M_PI;
        const QPointF centre(width() / 2.0 + 80 * qCos(angle), height() / 2.0 + 50 * qSin(angle));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 160, 40));
        p.drawEllipse(centre, 14, 14);
        p.setPen(Qt::white);
        QFont font = p.font();
        font.setPixelSize(28);
        p.setFont(font);
        p.drawText(rect(), Qt::AlignCenter, now.toString(QStringLiteral("hh:mm:ss")));
    }
};

} // namespace

KIV_GALLERY_DEMO("screenshare", "ScreenShareReceiver", [](QWidget *stage) -> QWidget * {
    auto *box = new QWidget(stage);
    auto *layout = new QGridLayout(box);
    auto *room = new LoopbackClassroom(kCid, 1, box);
    auto *shared = new DemoClock(box);
    KivShareVideoPlayer *player = galleryPlayer(box, kPicture);
    layout->addWidget(new QLabel(QStringLiteral("Shared widget"), box), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("What the viewer sees"), box), 0, 1);
    layout->addWidget(shared, 1, 0);
    layout->addWidget(player, 1, 1);

    // The room is current only while the capture is built: it is set before the constructor and
    // cleared right after it, so objects built later do not find this room as the current one.
    room->makeCurrent();
    room->setJoiningUser(kSharer);
    ScreenShareCaptureParams params;
    params.captureRect = shared->rect();
    params.tileSize = QSize(64, 64);
    params.cid = kCid;
    params.uid = kSharer;
    params.target.mode = 2;
    // The capture keeps working on this widget after the lambda returns; both are handed box as
    // their parent and so belong to the same demo.
    params.target.widget = shared;
    params.fileFormat = QStringLiteral("PNG");
    params.maxImageSize = QSize(1920, 1080);
    auto *capture = new ScreenShareCapture(params, box);
    LoopbackClassroom::clearCurrent();
    capture->start();

    // The viewer joins once the first picture is up, as one joining a running share would.
    QTimer::singleShot(120, box, [box, room, player] { galleryWatchShare(box, room, kCid, kSharer, kViewer, player); });
    return box;
});
