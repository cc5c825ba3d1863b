/*
 * Rebuilds a shared picture from blocks that arrive in pieces and asks again for what is lacking.
 * A description gives the tile size, picture size, block count and screen version, and lays out
 * one record per block. Pieces of that same version fill the records; when a block's last piece
 * arrives, it is decoded and emitted through SSCellDraw. One timer asks for a description every
 * second until one is accepted, another asks for missing blocks and pieces. Handlers move to the
 * receiver's thread, so the shared state needs no lock.
 */
#include "ScreenShareReceiver.h"

#include "KivLogging_p.h"
#include "ScreenInfoBlock.h"
#include "ScreenShareClock.h"
#include "ScreenShareLog_p.h"
#include "ScreenShareReceiver_p.h"
#include "ScreenShareTiles.h"

#include <QBuffer>
#include <QDebug>
#include <QImageReader>
#include <QThread>

#include <array>
#include <map>
#include <vector>

namespace {

// Counted from the last piece or description, or from the last round of asks. Arriving pieces
// restart it, so asks go out when the flow pauses, not in the middle of it.
constexpr int kRecIntervalMs = 200;
constexpr int kDescIntervalMs = 1000;
// Each piece restarts this one too: the first summary is logged after five seconds without pieces,
// then one every five seconds.
constexpr int kSummaryIntervalMs = 5000;
// Pieces numbered 30 and up are asked for as well, but no versions are recorded for them.
constexpr int kStampedPieces = 30;

// One block as the viewer holds it.
struct SSRecImageRect {
    quint32 version = 0; // 0: never announced
    bool complete = false;
    // One flag per piece, 1 once it is stored. Empty until a description entry or a first piece
    // gives the piece count.
    std::vector<quint8> received;
    // Same length as received, and joined in index order once each flag is set.
    std::vector<QByteArray> pieces;

    // Chooses between asking for a whole block and asking for single pieces. A piece that arrived
    // with no bytes doesn't count as data.
    bool hasData() const
    {
        for (const QByteArray &piece : pieces) {
            if (!piece.isEmpty())
                return true;
        }
        return false;
    }
};

// The versions held when each piece of a block was last asked for; only the
// summary log reads them.
struct SSRectRequest {
    quint16 pieceCount = 0;
    std::array<std::pair<quint32, quint32>, kStampedPieces> stamps {};
};

// Drops the pieces held so far, since pieces of two versions can't be joined into one image.
void resetRect(SSRecImageRect &record, quint32 version, quint8 pieceCount)
{
    record.complete = false;
    record.version = version;
    record.received.assign(pieceCount, 0);
    record.pieces.assign(pieceCount, QByteArray());
}

} // namespace

// Blocks are numbered row by row. A 1000x700 picture with 256x256 tiles has 4 columns, so index 7
// is column 3 of row 1: x 768, y 256, with the width cut to 232. Index 12 would start at y 768,
// below the picture, and gives an empty rect.
QRect shareBlockScope(quint16 index, quint16 width, quint16 height, quint16 tileWidth, quint16 tileHeight)
{
    if (width == 0 || height == 0 || tileWidth == 0 || tileHeight == 0)
        return {};
    // A piece may change the tile size under records laid out for another
    // grid, so the row offset can pass any 32-bit bound.
    const qint64 columns = (qint64(width) + tileWidth - 1) / tileWidth;
    const qint64 x = qint64(tileWidth) * (index % columns);
    const qint64 y = qint64(tileHeight) * (index / columns);
    if (y >= height)
        return {};
    // The last column starts inside the picture, so width - x stays positive and only y needed a
    // test.
    return QRect(int(x), int(y), int(qMin<qint64>(tileWidth, width - x)), int(qMin<qint64>(tileHeight, height - y)));
}

ShareTileDecoding decodeShareTile(const QByteArray &bytes, const QSize &limit)
{
    ShareTileDecoding result;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const auto tooBig
        = [&limit](const QSize &size) { return size.width() > limit.width() || size.height() > limit.height(); };
    // Checked on the size the image header states, so an oversized picture is refused before its
    // pixels are decoded. Formats that state no size are checked after reading.
    const QSize announced = reader.size();
    if (announced.isValid() && tooBig(announced)) {
        result.oversized = true;
        return result;
    }
    QImage image = reader.read();
    if (!image.isNull() && tooBig(image.size())) {
        result.oversized = true;
        return result;
    }
    // Bytes that can't be decoded leave a null image, which drawBlock logs differently from an
    // oversized one.
    result.image = image;
    return result;
}

class ScreenShareReceiverPrivate
{
public:
    ScreenShareReceiverPrivate(ScreenShareReceiver *q, quint64 cid, quint64 sourceUid, quint8 groupId, quint32 screenId,
        quint8 option, quint8 descFlag)
        : q(q), cid(cid), sourceUid(sourceUid), groupId(groupId), screenId(screenId), option(option), descFlag(descFlag)
    { }

    void sendRectRequest(quint16 index, std::vector<VideoDataBlock> &asks);
    void sendRectPieceRequest(quint16 index, quint16 piece, std::vector<VideoDataBlock> &asks);
    void stamp(quint16 index, int firstPiece, int endPiece);
    void sendAsks(const std::vector<VideoDataBlock> &asks);
    void getWholeDescRequest();
    void disconnectReceive();
    void sendDescRequest(quint8 request);
    void subscribeAgain();
    void restartRecTimer();
    void drawBlock(quint16 index, const QRect &rect);
    bool allComplete() const;
    quint16 boundedTotal(quint16 total) const;

    ScreenShareReceiver *const q;
    const quint64 cid;
    const quint64 sourceUid;
    const quint8 groupId;
    const quint32 screenId;
    quint16 totalBlocks = 0;
    quint16 width = 0;
    quint16 height = 0;
    quint16 tileWidth = 0;
    quint16 tileHeight = 0;
    QSize gridTile; // the tile size the records were laid out for
    // Version of the description now held. It is 0 before the first one and after the sharer
    // clears, so the next version above 0 counts as newer.
    quint32 screenVersion = 0;
    std::vector<SSRecImageRect> rects;
    std::unique_ptr<ScreenShareTimer> recTimer;
    std::unique_ptr<ScreenShareTimer> descTimer;
    std::unique_ptr<CommandScreenShare> transport;
    const quint8 option;
    const quint8 descFlag;
    std::map<quint16, SSRectRequest> requests;
    std::unique_ptr<ScreenShareTimer> summaryTimer;
};

void ScreenShareReceiverPrivate::sendRectRequest(quint16 index, std::vector<VideoDataBlock> &asks)
{
    const SSRecImageRect &record = rects[index];
    // An empty piece list stands for the whole block, where sendRectPieceRequest names one piece.
    // A block never announced is asked for with version 0 and piece count 0.
    asks.push_back({ index, record.version, quint8(record.received.size()), {} });
    stamp(index, 0, int(record.received.size()));
}

void ScreenShareReceiverPrivate::sendRectPieceRequest(quint16 index, quint16 piece, std::vector<VideoDataBlock> &asks)
{
    const SSRecImageRect &record = rects[index];
    asks.push_back({ index, record.version, quint8(record.received.size()), { quint8(piece) } });
    stamp(index, piece, piece + 1);
}

void ScreenShareReceiverPrivate::stamp(quint16 index, int firstPiece, int endPiece)
{
    // The first ask creates the entry and later asks overwrite its stamps, so the summary shows
    // the newest ask for a piece.
    SSRectRequest &request = requests[index];
    request.pieceCount = quint16(rects[index].received.size());
    for (int k = firstPiece; k < endPiece && k < kStampedPieces; ++k)
        request.stamps[size_t(k)] = { screenVersion, rects[index].version };
}

void ScreenShareReceiverPrivate::sendAsks(const std::vector<VideoDataBlock> &asks)
{
    // One message carries the asks of a whole round; a round without asks sends nothing.
    if (!asks.empty())
        transport->sendAsk(screenVersion, asks, sourceUid, groupId, screenId, option, descFlag);
}

// The two callers differ only in the request value: 1 when a description is wanted, 0 when the
// receiver goes away.
void ScreenShareReceiverPrivate::sendDescRequest(quint8 request)
{
    transport->sendDesc({ ScreenSourceInfo { sourceUid, groupId, screenId, request, option } }, descFlag);
}

void ScreenShareReceiverPrivate::getWholeDescRequest()
{
    sendDescRequest(1);
}

void ScreenShareReceiverPrivate::disconnectReceive()
{
    sendDescRequest(0);
}

// While the timer runs, the next ask is due within a second anyway, so a burst of newer pieces or
// idle notices causes one request, not one each.
void ScreenShareReceiverPrivate::subscribeAgain()
{
    // Back to waiting for a usable description, asked for every second.
    if (descTimer->isActive())
        return;
    getWholeDescRequest();
    descTimer->start(kDescIntervalMs);
}

void ScreenShareReceiverPrivate::restartRecTimer()
{
    // A start alone would restart it as well; the stop only makes that explicit.
    recTimer->stop();
    recTimer->start(kRecIntervalMs);
}

bool ScreenShareReceiverPrivate::allComplete() const
{
    for (const SSRecImageRect &record : rects) {
        if (!record.complete)
            return false;
    }
    return true;
}

// Needs a tile size other than zero, which packetDataDesc checks first. A 1000x700 picture with
// 256x256 tiles holds 4 x 3 = 12 blocks: an announced 20 becomes 12, an announced 10 stays 10.
quint16 ScreenShareReceiverPrivate::boundedTotal(quint16 total) const
{
    // An empty picture holds no block that could ever be placed.
    if (width == 0 || height == 0)
        return 0;
    // Blocks past the picture could never be placed, nor ever complete.
    const qint64 columns = (qint64(width) + tileWidth - 1) / tileWidth;
    const qint64 rows = (qint64(height) + tileHeight - 1) / tileHeight;
    const qint64 holds = columns * rows;
    if (total <= holds)
        return total;
    qCInfo(lcKivScreenshare).noquote()
        << q << QStringLiteral("Screen share desc announces %1 blocks, the picture holds %2").arg(total).arg(holds);
    // Smaller than the 16-bit total at this point, so the cast loses nothing.
    return quint16(holds);
}

void ScreenShareReceiverPrivate::drawBlock(quint16 index, const QRect &rect)
{
    SSRecImageRect &record = rects[index];
    // Set before decoding, so a block that fails to decode isn't asked for again until a newer
    // version of it turns up.
    record.complete = true;
    QByteArray bytes;
    for (const QByteArray &piece : record.pieces)
        bytes += piece;
    // The block's place is the bound: never more than the tile, nor than the picture.
    const ShareTileDecoding decoded = decodeShareTile(bytes, rect.size());
    QPixmap pixmap;
    if (decoded.oversized)
        qCInfo(lcKivScreenshare).noquote()
            << q
            << QStringLiteral("Screen share block %1 larger than its place %2x%3, dropped")
                   .arg(index)
                   .arg(rect.width())
                   .arg(rect.height());
    else if (decoded.image.isNull())
        qCInfo(lcKivScreenshare).noquote() << q << "pixmap load data error!";
    else
        pixmap = QPixmap::fromImage(decoded.image);
    // Emitted with a null pixmap when the block was dropped or couldn't be decoded, so slots must
    // expect one.
    emit q->SSCellDraw(index, rect, pixmap);
}

// Joins the two halves of the screen id: high 1 and low 2 give 65538, the value that incoming
// messages are compared with.
ScreenShareReceiver::ScreenShareReceiver(QObject *parent, quint64 cid, quint64 sourceUid, quint8 groupId,
    quint16 screenIdHigh, quint16 screenIdLow, quint8 option, quint8 descFlag)
    : QObject(parent), d(std::make_unique<ScreenShareReceiverPrivate>(this, cid, sourceUid, groupId,
                           (quint32(screenIdHigh) << 16) | screenIdLow, option, descFlag))
{
    ScreenShareClock *clock = ScreenShareClock::instance();
    d->recTimer = clock->createTimer(this, [this] { checkRecTimerCB(); });
    d->descTimer = clock->createTimer(this, [this] { checkDescTimerCB(); });
    d->summaryTimer = clock->createTimer(this, [this] { checkSummaryTimerCB(); });
    d->transport = std::make_unique<CommandScreenShare>();
    // Direct connections, so a slot first runs on the emitting thread and handOver decides there
    // whether it has to move.
    connect(d->transport.get(), &CommandScreenShare::responseVideo, this, &ScreenShareReceiver::packetDataReceived,
        Qt::DirectConnection);
    connect(d->transport.get(), &CommandScreenShare::responseDesc, this, &ScreenShareReceiver::packetDataDesc,
        Qt::DirectConnection);
    connect(d->transport.get(), &CommandScreenShare::responseControl, this, &ScreenShareReceiver::controlData,
        Qt::DirectConnection);
    // Sent once timers and connections exist, so an answer finds its handler ready. If none comes,
    // the timer repeats the ask after a second.
    d->getWholeDescRequest();
    d->descTimer->start(kDescIntervalMs);
}

ScreenShareReceiver::~ScreenShareReceiver()
{
    // The transport is a member of d and is destroyed after this body, so the last request can
    // still be sent.
    d->disconnectReceive();
}

quint64 ScreenShareReceiver::getSourceId() const
{
    return d->sourceUid;
}

quint8 ScreenShareReceiver::getGroudpId() const
{
    return d->groupId;
}

quint32 ScreenShareReceiver::getScreenId() const
{
    return d->screenId;
}

namespace {

// The transport may emit on a thread of its own; the records, the timers and
// the pixmaps belong to the receiver's thread, so handling moves there.
template <typename Message>
bool handOver(ScreenShareReceiver *receiver, void (ScreenShareReceiver::*handler)(std::shared_ptr<Message>),
    const std::shared_ptr<Message> &message)
{
    // On the receiver's own thread the caller carries on itself. This also ends the detour: the
    // queued call arrives here again on the right thread and gets false.
    if (QThread::currentThread() == receiver->thread())
        return false;
    // The lambda holds the shared pointer, which keeps the message alive until it runs. With the
    // receiver as context, Qt drops the call if the receiver is destroyed first.
    QMetaObject::invokeMethod(
        receiver, [receiver, handler, message] { (receiver->*handler)(message); }, Qt::QueuedConnection);
    return true;
}

} // namespace

void ScreenShareReceiver::packetDataReceived(std::shared_ptr<KV::MultiwayShareData::Down> response)
{
    if (!response || handOver(this, &ScreenShareReceiver::packetDataReceived, response))
        return;
    // Without a tile size from a description there is no grid to place a block on, so such pieces
    // are dropped before they touch a timer.
    if (response->GetCID() != d->cid || response->GetSourceUID() != d->sourceUid || response->GetGroupID() != d->groupId
        || response->GetScreenID() != d->screenId || d->tileWidth == 0 || d->tileHeight == 0)
        return;
    // Before the version checks on purpose: stale and duplicate pieces also show that data is
    // still flowing.
    d->summaryTimer->stop();
    d->summaryTimer->start(kSummaryIntervalMs);
    d->restartRecTimer();

    const quint32 blockVersion = response->GetBlockVersion();
    const quint16 index = response->GetBlockOffset();
    const quint8 pieceCount = response->GetTotalPacketNumber();
    const quint8 piece = response->GetPacketOffset();
    const quint32 version = response->GetScreenVersion();
    if (version < d->screenVersion)
        return;
    if (version > d->screenVersion) {
        // A picture the held description does not know (another size, or a
        // new share): its blocks would land on the wrong grid.
        d->subscribeAgain();
        return;
    }
    // Keeps both indexes in range. With a piece count of at most 255, the length limit also caps
    // what one block can gather at 255 times kPieceSize.
    if (index >= d->rects.size() || piece >= pieceCount
        || response->GetPacketData().length() > quint32(ShareTiles::kPieceSize))
        return;
    SSRecImageRect &record = d->rects[index];
    // A newer block restarts its record without waiting for a description. With version 3 held, a
    // piece of version 4 resets the record, one of 3 joins it and one of 2 is dropped. The second
    // condition covers a record that has no piece list yet, such as one announced with piece count
    // 0.
    if (blockVersion > record.version || (blockVersion == record.version && record.received.empty()))
        resetRect(record, blockVersion, pieceCount);
    else if (blockVersion < record.version)
        return; // stale
    if (piece >= record.received.size() || record.received[piece])
        return; // not of this block, or a duplicate

    const common::util::Binary &info = response->GetScreenInfo();
    if (!info.isEmpty()) {
        quint16 values[ScreenInfoBlock::FieldCount] = {};
        readScreenInfo(info.data(), info.length(), values);
        // Only the tile size is taken from a piece, and a zero in it is ignored. gridTile still
        // tells what the records were laid out for, so a later description can notice the
        // difference and rebuild them.
        if (values[ScreenInfoBlock::TileWidth] != 0 && values[ScreenInfoBlock::TileHeight] != 0) {
            d->tileWidth = values[ScreenInfoBlock::TileWidth];
            d->tileHeight = values[ScreenInfoBlock::TileHeight];
        }
    }
    // Worked out before the piece is stored, so a block without a place in the picture can't
    // become complete.
    const QRect rect = shareBlockScope(index, d->width, d->height, d->tileWidth, d->tileHeight);
    if (rect.isEmpty())
        return; // outside the picture
    record.received[piece] = 1;
    record.pieces[piece] = response->GetPacketData().toByteArray();
    // Pieces may come in any order: of three, arriving as 2, 0, 1, the last one finds each flag
    // set and draws the block. Duplicates returned earlier, so a version is drawn once.
    for (quint8 flag : record.received) {
        if (!flag)
            return;
    }
    d->drawBlock(index, rect);
    // Nothing is left to ask for, so the timer restarted above is stopped. A later piece or
    // description starts it again.
    if (d->allComplete()) {
        d->recTimer->stop();
        emit SSCellIntact();
    }
}

// Takes over the sizes, compares versions, rebuilds the records if the picture or grid changed,
// then asks for the listed blocks that are newer than those held. The block list has to come last,
// as it is checked against the rebuilt records.
void ScreenShareReceiver::packetDataDesc(std::shared_ptr<KV::MultiwayScreenDescriptionTransmit> response)
{
    if (!response || handOver(this, &ScreenShareReceiver::packetDataDesc, response))
        return;
    if (response->GetCID() != d->cid || response->GetSourceUID() != d->sourceUid || response->GetGroupID() != d->groupId
        || response->GetScreenID() != d->screenId)
        return;
    quint16 total = response->GetTotalBlockNumber();
    const quint32 version = response->GetScreenVersion();
    quint16 newWidth = 0;
    quint16 newHeight = 0;
    const common::util::Binary &info = response->GetScreenInfo();
    if (!info.isEmpty()) {
        quint16 values[ScreenInfoBlock::FieldCount] = {};
        readScreenInfo(info.data(), info.length(), values);
        d->tileWidth = values[ScreenInfoBlock::TileWidth];
        d->tileHeight = values[ScreenInfoBlock::TileHeight];
        newWidth = values[ScreenInfoBlock::Width];
        newHeight = values[ScreenInfoBlock::Height];
    }
    // A description without screen info gets past this if a tile size is held from an earlier
    // message.
    if (d->tileWidth == 0 || d->tileHeight == 0)
        return; // the description timer keeps asking
    d->descTimer->stop();
    // An equal version goes on, since it may list newer blocks of the same picture.
    if (version < d->screenVersion) {
        qCInfo(lcKivScreenshare).noquote()
            << this << QStringLiteral("Screen share received repeated desc %1 %2").arg(d->screenVersion).arg(version);
        return;
    }
    bool clear = version > d->screenVersion;
    qCInfo(lcKivScreenshare).noquote() << this
                                       << QStringLiteral("Received new version desc %1 %2 %3 %4 %5 %6")
                                              .arg(version)
                                              .arg(newWidth)
                                              .arg(newHeight)
                                              .arg(d->width)
                                              .arg(d->height)
                                              .arg(total);
    d->screenVersion = version;
    // A size of 0 is no change by itself, so a description without screen info keeps the held
    // size. The first real size differs from the initial 0 and counts as a resize.
    const bool resized = (newHeight != 0 && newHeight != d->height) || (newWidth != 0 && newWidth != d->width);
    if (resized) {
        d->height = newHeight;
        d->width = newWidth;
    }
    // Has to follow the size update, because the bound is computed from the held width and height.
    total = d->boundedTotal(total);
    // Another grid on a picture the host already holds moves every cell, as
    // a new size does.
    const QSize tile(d->tileWidth, d->tileHeight);
    // A 1000x700 picture whose tiles go from 256x256 to 128x128 changes from 12 blocks to 48 at
    // the same size, so SSWinChange must go out here too.
    const bool regridded
        = !resized && d->width != 0 && d->height != 0 && (tile != d->gridTile || total != d->totalBlocks);
    if (resized || regridded) {
        emit SSWinChange(d->width, d->height, total);
        clear = true;
    }
    if (clear) {
        // Emptied before the resize, which alone would keep old records with their versions and
        // pieces. Fresh ones have version 0, so any entry with a higher version is asked for.
        d->rects.clear();
        d->requests.clear();
        d->totalBlocks = total;
        d->gridTile = tile;
        d->rects.resize(d->totalBlocks);
    }

    const std::vector<VideoDataBlock> &list = response->GetBlocklist();
    qCInfo(lcKivScreenshare).noquote() << this
                                       << QStringLiteral("New descVer:%1 clear:%2[%3]")
                                              .arg(version)
                                              .arg(clear ? 1 : 0)
                                              .arg(describeBlocks(list, [](const VideoDataBlock &entry) {
                                                  return QStringLiteral("Ind:%1,ver:%2,total:%3; ")
                                                      .arg(entry.blockIndex)
                                                      .arg(entry.blockVersion)
                                                      .arg(entry.pieceCount);
                                              }));

    std::vector<VideoDataBlock> asks;
    // Entries no newer than the record are skipped, so pieces that came ahead of their description
    // are kept and not asked for again.
    for (const VideoDataBlock &entry : list) {
        // After a clear the records are gone while the total stays.
        if (entry.blockIndex >= d->rects.size() || entry.blockVersion <= d->rects[entry.blockIndex].version)
            continue;
        // Reset first, because the ask takes its version and piece count from the record.
        resetRect(d->rects[entry.blockIndex], entry.blockVersion, entry.pieceCount);
        d->sendRectRequest(entry.blockIndex, asks);
    }
    d->sendAsks(asks);
    // Started even if nothing was asked for: the next round also finds incomplete blocks that the
    // list didn't mention, and ends the timer if there are none.
    d->restartRecTimer();
}

void ScreenShareReceiver::controlData(std::shared_ptr<KV::MultiwayShareContrl::Down> response)
{
    if (!response || handOver(this, &ScreenShareReceiver::controlData, response))
        return;
    if (response->GetCID() != d->cid || response->GetSourceUID() != d->sourceUid
        || response->GetScreenID() != d->screenId)
        return;
    switch (response->GetControlOption()) {
    case 0: // the sharer cleared the share
        // Back to waiting for a description. The picture size stays, so the next description with
        // a version above 0 rebuilds the records even at the same size. No ask goes out at once;
        // the first follows after a second.
        d->recTimer->stop();
        d->screenVersion = 0;
        d->rects.clear();
        d->requests.clear();
        d->descTimer->start(kDescIntervalMs);
        break;
    case 2:
        // The sharer is idle; a description tells of block versions whose
        // pieces all went missing on the way here, which no ask would find.
        // It is asked for until one arrives: the answer may be lost as well.
        d->subscribeAgain();
        break;
    default:
        break;
    }
}

// The timer is single-shot, so each round starts the next one until packetDataDesc stops it.
void ScreenShareReceiver::checkDescTimerCB()
{
    d->getWholeDescRequest();
    d->descTimer->start(kDescIntervalMs);
}

// Repeats every 200 ms while something is missing. After a round without asks the timer stays off
// until a piece or description starts it.
void ScreenShareReceiver::checkRecTimerCB()
{
    const bool done = retransmitBlockOrSlices();
    d->recTimer->stop();
    if (!done)
        d->recTimer->start(kRecIntervalMs);
}

// Returns true when nothing had to be asked for. A block without any data takes one ask for the
// whole; otherwise each missing piece gets its own, so a block of 4 holding pieces 0 and 2 is
// asked for 1 and 3.
bool ScreenShareReceiver::retransmitBlockOrSlices()
{
    if (d->rects.empty())
        return true;
    std::vector<VideoDataBlock> asks;
    bool asked = false;
    for (size_t i = 0; i < d->rects.size(); ++i) {
        const SSRecImageRect &record = d->rects[i];
        if (record.complete)
            continue;
        const quint16 index = quint16(i);
        if (!record.hasData()) {
            d->sendRectRequest(index, asks);
            asked = true;
            continue;
        }
        for (size_t k = 0; k < record.received.size(); ++k) {
            if (!record.received[k]) {
                d->sendRectPieceRequest(index, quint16(k), asks);
                asked = true;
            }
        }
    }
    d->sendAsks(asks);
    return !asked;
}

// Logs the state of each block and changes no record. A missing piece is listed with the versions
// held now and those held at its last ask, so an ask made for an older version shows up as a
// difference.
void ScreenShareReceiver::checkSummaryTimerCB()
{
    qCInfo(lcKivScreenshare).noquote() << this << "Screen share receiver check summary:";
    QString summary;
    QString errors;
    for (size_t i = 0; i < d->rects.size(); ++i) {
        const SSRecImageRect &record = d->rects[i];
        summary += QStringLiteral("[Index:%1, ver:%2, size:%3, confirmed:")
                       .arg(i)
                       .arg(record.version)
                       .arg(record.received.size());
        for (quint8 flag : record.received)
            summary += QString::number(flag) + QLatin1Char(',');
        summary += QLatin1Char(']');
        // Looked up with find, since operator[] would add an entry for a block that was never
        // asked for.
        const auto request = d->requests.find(quint16(i));
        for (size_t k = 0; k < record.received.size(); ++k) {
            if (record.received[k])
                continue;
            // Without an entry, or from piece 30 on, there is no stamp to print. A piece below 30
            // not yet asked for shows zeros if its block has an entry.
            if (request != d->requests.end() && k < size_t(kStampedPieces)) {
                const auto &stamp = request->second.stamps[k];
                errors += QStringLiteral("[Index:%1, piece:%2, seqver:(%3,%4), reqver:(%5,%6), no data]")
                              .arg(i)
                              .arg(k)
                              .arg(d->screenVersion)
                              .arg(record.version)
                              .arg(stamp.first)
                              .arg(stamp.second);
            } else {
                errors
                    += QStringLiteral("[Index:%1, piece:%2, ver:%3, no req no data]").arg(i).arg(k).arg(record.version);
            }
        }
    }
    qCInfo(lcKivScreenshare).noquote() << this << QStringLiteral("Screenshare summary: ") + summary;
    qCInfo(lcKivScreenshare).noquote() << this << QStringLiteral("Screenshare error:") + errors;
    d->summaryTimer->start(kSummaryIntervalMs);
}
