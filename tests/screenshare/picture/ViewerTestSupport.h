#pragma once

#include "screenshare/picture/KivShareVideoPlayer.h"
#include "screenshare/picture/ScreenInfoBlock.h"
#include "screenshare/picture/ScreenShareReceiver.h"

#include "CommandScreenShare.h"
#include "MultiwayShareMessages.h"

#include <QBuffer>
#include <QColor>
#include <QDebug>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRandomGenerator>
#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace ViewerTest {

const quint64 kCid = 4100;
const quint64 kSharer = 31;
const quint64 kViewer = 32;
const quint8 kGroup = 3;
const quint16 kScreenHigh = 1;
const quint16 kScreenLow = 9;
const quint32 kScreenId = (quint32(kScreenHigh) << 16) | kScreenLow;

using Desc = KV::MultiwayScreenDescriptionTransmit;
using Piece = KV::MultiwayShareData::Down;
using Control = KV::MultiwayShareContrl::Down;

inline QByteArray info(quint16 tileWidth, quint16 tileHeight, quint16 width, quint16 height)
{
    const quint16 values[ScreenInfoBlock::FieldCount] = { tileWidth, tileHeight, width, height };
    QByteArray bytes;
    writeScreenInfo(&bytes, values);
    return bytes;
}

// Messages of the sharer's screen as the classroom hands them to a viewer.
inline std::shared_ptr<Desc> desc(
    quint32 version, const QByteArray &screenInfo, quint16 total, const std::vector<VideoDataBlock> &blocks)
{
    auto d = std::make_shared<Desc>();
    d->SetCID(kCid);
    d->SetGroupID(kGroup);
    d->SetScreenID(kScreenId);
    d->SetScreenVersion(version);
    d->SetScreenInfo(common::util::Binary(screenInfo));
    d->SetTotalBlockNumber(total);
    d->SetBlocklist(blocks);
    d->SetSourceUID(kSharer);
    return d;
}

inline std::shared_ptr<Piece> piece(quint32 screenVersion, const QByteArray &screenInfo, quint16 total, quint16 index,
    quint32 blockVersion, quint8 count, quint8 k, const QByteArray &data)
{
    auto p = std::make_shared<Piece>();
    p->SetCID(kCid);
    p->SetGroupID(kGroup);
    p->SetScreenID(kScreenId);
    p->SetScreenVersion(screenVersion);
    p->SetScreenInfo(common::util::Binary(screenInfo));
    p->SetTotalBlockNumber(total);
    p->SetBlockOffset(index);
    p->SetBlockVersion(blockVersion);
    p->SetTotalPacketNumber(count);
    p->SetPacketOffset(k);
    p->SetPacketData(common::util::Binary(data));
    p->SetSourceUID(kSharer);
    return p;
}

inline std::shared_ptr<Control> control(quint8 option, quint64 source = kSharer)
{
    auto c = std::make_shared<Control>();
    c->SetCID(kCid);
    c->SetGroupID(kGroup);
    c->SetScreenID(kScreenId);
    c->SetControlOption(option);
    c->SetSourceUID(source);
    return c;
}

inline QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline QImage filled(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Cells of 2 x 2 pixels in random colours: a picture that hardly compresses.
inline QImage speckled(const QSize &size, quint32 seed)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    QPainter painter(&image);
    for (int y = 0; y < size.height(); y += 2) {
        for (int x = 0; x < size.width(); x += 2)
            painter.fillRect(x, y, 2, 2, QColor::fromRgb(random.generate() | 0xff000000u));
    }
    return image;
}

// The prefix every receiver log line starts with.
inline QString prefixOf(const QObject *object)
{
    QString text;
    QDebug(&text).nospace().noquote() << object;
    return text + QLatin1Char(' ');
}

// A receiver wired to a player the way a host wires them; counts draws.
struct Viewer {
    explicit Viewer(quint64 source = kSharer)
        : receiver(std::make_unique<ScreenShareReceiver>(nullptr, kCid, source, kGroup, kScreenHigh, kScreenLow, 0, 0))
    {
        QObject::connect(
            receiver.get(), &ScreenShareReceiver::SSWinChange, &player, [this](ushort w, ushort h, ushort cells) {
                ++winChanges;
                lastCells = cells;
                QPixmap picture(w, h);
                picture.fill(Qt::black);
                player.updateWholePixmap(picture);
            });
        QObject::connect(receiver.get(), &ScreenShareReceiver::SSCellDraw, &player,
            [this](ushort index, QRect rect, QPixmap pixmap) {
                ++draws[index];
                ++drawCount;
                lastRect = rect;
                lastPixmapNull = pixmap.isNull();
                player.updateCell(rect, pixmap);
            });
        QObject::connect(receiver.get(), &ScreenShareReceiver::SSCellIntact, &player, [this] { ++intact; });
    }

    QImage picture() { return player.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    KivShareVideoPlayer player;
    std::unique_ptr<ScreenShareReceiver> receiver;
    std::map<int, int> draws;
    int drawCount = 0;
    int winChanges = 0;
    int lastCells = -1;
    int intact = 0;
    QRect lastRect;
    bool lastPixmapNull = false;
};

} // namespace ViewerTest
