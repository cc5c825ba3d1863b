#pragma once

#include "screenshare/picture/KivShareVideoPlayer.h"
#include "screenshare/picture/ScreenShareReceiver.h"

#include "GalleryRegistry.h"
#include "LoopbackClassroom.h"

#include <QPixmap>
#include <QVariant>

// The viewer's player; the screenshot waits for its first whole picture.
inline KivShareVideoPlayer *galleryPlayer(QWidget *owner, const QSize &size)
{
    auto *player = new KivShareVideoPlayer(owner);
    player->setFixedSize(size);
    player->setProperty(kGalleryPending, true);
    return player;
}

// Joins the loopback classroom as a viewer of the sharer's screen and paints
// what arrives into the player.
inline ScreenShareReceiver *galleryWatchShare(
    QWidget *owner, LoopbackClassroom *room, quint64 cid, quint64 sharer, quint64 viewer, KivShareVideoPlayer *player)
{
    room->makeCurrent();
    room->setJoiningUser(viewer);
    auto *receiver = new ScreenShareReceiver(owner, cid, sharer, 0, 0, 0, 0, 0);
    LoopbackClassroom::clearCurrent();
    QObject::connect(receiver, &ScreenShareReceiver::SSWinChange, player, [player](ushort w, ushort h, ushort) {
        QPixmap picture(w, h);
        picture.fill(Qt::black);
        player->updateWholePixmap(picture);
    });
    QObject::connect(receiver, &ScreenShareReceiver::SSCellDraw, player,
        [player](ushort, QRect rect, QPixmap cell) { player->updateCell(rect, cell); });
    QObject::connect(
        receiver, &ScreenShareReceiver::SSCellIntact, player, [player] { player->setProperty(kGalleryPending, false); });
    return receiver;
}
