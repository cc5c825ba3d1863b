/*
 * Shares a screen, window or widget by capturing it on a timer, cutting the picture into blocks
 * and sending the changed ones in pieces until they are acknowledged. A tick that finds blocks in
 * m_pending only resends; a new picture is taken once that list is empty. buildGrid or
 * changedShareTiles fills m_pending, encodePending turns its blocks into versioned pieces, and
 * packetDataConfirmed marks the pieces that arrived. The block table has no lock, so
 * acknowledgements move to the object's own thread before they touch it.
 */
#include "ScreenShareCapture.h"

#include "DWMScreenCapture.h"
#include "DXGICapture.h"
#include "DesktopWindows.h"
#include "KivLogging_p.h"
#include "KivWindowsVersion.h"
#include "ScreenShareSource.h"
#include "ShmImage.h"
#include "XcbDisplay.h"
#include "screenshare/picture/ScreenInfoBlock.h"
#include "screenshare/picture/ScreenShareClock.h"
#include "screenshare/picture/ScreenShareLog_p.h"
#include "screenshare/picture/ScreenShareTiles.h"

#include <QApplication>
#include <QDebug>
#include <QPainter>
#include <QThread>

#include <cmath>

// Shared by all senders in the process and incremented before use, so the first grid gets version
// 1.
quint32 ScreenShareCapture::globalSequence = 0;

ScreenShareCapture::ScreenShareCapture(ScreenShareCaptureParams &params, QObject *parent)
    : QObject(parent), m_inactive(params.inactive)
{
    if (m_inactive)
        return;
    m_pixelFormat = params.pixelFormat;
    m_fileFormat = params.fileFormat;
    m_quality = params.quality;
    m_cid = params.cid;
    m_uid = params.uid;
    m_groupId = params.groupId;
    m_screenId = (quint32(params.screenIdHigh) << 16) | params.screenIdLow;
    m_captureRect = params.captureRect;
    m_maxImageSize = params.maxImageSize;
    m_filterWidgets = params.filterWidgets;
    m_tileSize = params.tileSize;
    if (m_tileSize.width() <= 0 || m_tileSize.height() <= 0) {
        qCWarning(lcKivScreenshare).noquote()
            << this << "Screen share tile size" << params.tileSize << "is empty, using" << kDefaultTileSide;
        m_tileSize = QSize(kDefaultTileSide, kDefaultTileSide);
    }
    // Clamped before narrowing: a side of 70000 becomes 65535, where the bare cast would wrap it
    // to 4464. buildGrid later replaces both with the sides of the real grid.
    m_tileWidth = quint16(qMin(m_tileSize.width(), 0xffff));
    m_tileHeight = quint16(qMin(m_tileSize.height(), 0xffff));
    m_target = params.target;
    m_shareFlag = params.shareFlag;
    // With the defaults 100000 / (1000 / 50) = 5000 bytes, the amount after which resendPass stops
    // for one tick.
    m_bytesPerTick = m_byteRate / (1000 / m_tick);

    m_transport = std::make_unique<CommandScreenShare>();
    connect(m_transport.get(), &CommandScreenShare::responseConfirm, this, &ScreenShareCapture::packetDataConfirmed,
        Qt::DirectConnection);
    m_timer = ScreenShareClock::instance()->createTimer(this, [this] { grabScreenTimerCB(); });
    m_source = ScreenShareSource::create();

    // The order matters from here: chooseScreenBackend reads the monitor list, the display and
    // m_win81OrLater, and checkScreenCaptureResource then builds what the chosen back end needs.
    enumerateMonitors();
    if (XcbDisplay::sessionIsX11()) {
        m_display = std::make_unique<XcbDisplay>();
        if (!m_display->isOpen())
            m_display.reset();
    }
    if (m_display)
        qCInfo(lcKivScreenshare) << "Aero IsAeroEnabled " << IsAeroEnabled();
    m_win81OrLater = KivWindowsVersion::isWin81OrGreater();
    if (m_target.mode == 0)
        chooseScreenBackend();
    checkScreenCaptureResource(m_captureRect);
}

ScreenShareCapture::~ScreenShareCapture()
{
    if (!m_inactive) {
        sendShareClear();
        closeHookWindow();
    }
}

void ScreenShareCapture::start()
{
    qCInfo(lcKivScreenshare) << this << "start";
    m_started = true;
    if (m_inactive)
        return;
    m_timer->stop();
    // Blocks still unconfirmed from an earlier run are kept; they are resent from the front of the
    // list before anything new is captured.
    m_resendCursor = 0;
    m_timer->start(kStartDelayMs);
}

void ScreenShareCapture::stop()
{
    qCInfo(lcKivScreenshare) << this << "stop";
    m_started = false; // unconfirmed pieces and heartbeats still go out
}

bool ScreenShareCapture::isStarted() const
{
    return m_started;
}

void ScreenShareCapture::changeCapture(QRect rect)
{
    if (m_inactive)
        return;
    m_captureRect = rect;
    checkScreenCaptureResource(rect);
}

void ScreenShareCapture::changeFilterWidgets(QList<QWidget *> widgets)
{
    if (m_inactive)
        return;
    // Stored in any case: a DWM capture created later takes the list through filterWindowIds.
    m_filterWidgets = widgets;
    if (m_useDWM && m_dwmCapture)
        emit m_dwmCapture->updateFilterWindows(filterWindowIds());
}

void ScreenShareCapture::setAppGrabMinSize(QSize &size)
{
    m_appGrabMinSize = size;
}

void ScreenShareCapture::setUnchangedCapInterval(int ms)
{
    // A lower value leaves the current interval alone rather than resetting it: 500 followed by 80
    // stays 500.
    if (ms > kUnchangedIntervalMs)
        m_unchangedInterval = quint32(ms);
}

void ScreenShareCapture::grabScreenTimerCB()
{
    // Nothing new is captured while blocks await confirmation, since encoding again would replace
    // the pieces being acknowledged. This also runs after stop, which is how the last pieces still
    // get through.
    if (!m_blocks.isEmpty() && !m_pending.empty()) {
        resendPass();
        return;
    }

    bool captured = false;
    if (m_started) {
        m_pending.clear();
        QImage picture = capture();
        captured = !picture.isNull();
        if (captured) {
            // Converted before the comparison, because m_lastImage holds a converted picture too.
            // Format_Invalid keeps the format as captured.
            if (m_pixelFormat != QImage::Format_Invalid && picture.format() != m_pixelFormat)
                picture = picture.convertToFormat(m_pixelFormat);
            // The first picture never matches, as m_lastImage is still null with size 0x0, so it
            // takes the buildGrid path and every block is sent.
            if (picture.size() == m_lastImage.size()) {
                m_pending = changedShareTiles(
                    m_lastImage, picture, ShareTileGrid { m_tileWidth, m_tileHeight, m_columns, m_rows, false });
            } else {
                buildGrid(picture.size());
            }
            if (!m_pending.empty()) {
                m_idleSince = 0;
                m_lastImage = picture;
                const qreal ratio = picture.devicePixelRatioF();
                // The picture's size goes out in logical pixels, capped to 16 bits: 3840 wide at
                // ratio 2 is written as 1920. The tile sides are not divided.
                quint16 values[ScreenInfoBlock::FieldCount] = { m_tileWidth, m_tileHeight,
                    quint16(qMin(picture.width() / ratio, 65535.0)), quint16(qMin(picture.height() / ratio, 65535.0)) };
                writeScreenInfo(&m_screenInfo, values);
                encodePending(picture);
                qint64 total = 0;
                // The first round sends every piece at once; the budget of m_bytesPerTick applies
                // to resends only.
                for (quint16 index : m_pending) {
                    const ShareBlock &block = m_blocks[index];
                    for (int k = 0; k < block.pieces.size(); ++k) {
                        total += block.pieces[k].size();
                        sendShareVideoPacket(index, quint8(k));
                    }
                }
                // The time these bytes take at the byte rate, used as the pause once all is
                // confirmed: 50000 bytes give 500 ms, while 5000 give 50 ms and are raised to
                // m_unchangedInterval, 100 by default.
                m_nextDelay = qMax(quint32(float(total) / float(m_byteRate) * 1000.0f), m_unchangedInterval);
            }
        }
    }

    if (!(m_started && !m_pending.empty())) {
        const quint32 now = ScreenShareClock::instance()->epochSeconds();
        // The first idle pass only notes the time. A clock set back restarts the count, since the
        // unsigned difference below would wrap to a huge value and send a heartbeat at once. Idle
        // since second 100, the heartbeat is due at 116 and again at 132.
        if (m_idleSince == 0 || now < m_idleSince) {
            m_idleSince = now;
        } else if (now - m_idleSince >= quint32(kHeartbeatSeconds)) {
            qCInfo(lcKivScreenshare) << this << "heart beat reason: " << m_started << m_pending.size() << captured;
            sendShareHeartBeat();
            m_idleSince = now;
        }
    }
    m_timer->start(int(m_pending.empty() ? m_unchangedInterval : m_tick));
}

void ScreenShareCapture::resendPass()
{
    bool allConfirmed = true;
    quint32 sent = 0;
    // Goes round m_pending from m_resendCursor, visiting a block at most once per pass. The early
    // exit needs bytes sent, which also clears allConfirmed, so a value still true means that the
    // whole list was checked.
    for (size_t n = 0; n < m_pending.size(); ++n) {
        if (m_resendCursor >= m_pending.size())
            m_resendCursor = 0;
        const quint16 index = m_pending[m_resendCursor];
        const ShareBlock &block = m_blocks[index];
        for (int k = 0; k < block.pieces.size(); ++k) {
            if (block.confirmed[k])
                continue;
            allConfirmed = false;
            sent += quint32(block.pieces[k].size());
            sendShareVideoPacket(index, quint8(k));
        }
        m_resendCursor = quint16((m_resendCursor + 1) % m_pending.size());
        // Tested after a whole block, so the budget can be overrun: with 5000 bytes and three open
        // 1000-byte pieces per block, the pass stops after two blocks at 6000 and the next tick
        // goes on with the third.
        if (sent >= m_bytesPerTick)
            break;
    }
    if (!allConfirmed) {
        m_timer->start(int(m_tick));
        return;
    }
    const QString blocks = describeBlocks(m_pending, [this](quint16 index) {
        return QStringLiteral("[index:%1,ver:%2,total:%3]")
            .arg(index)
            .arg(m_blocks[index].version)
            .arg(m_blocks[index].pieces.size());
    });
    qCInfo(lcKivScreenshare).noquote() << this
                                       << QStringLiteral("Screen share sent big ver %1 total %2 done. %3")
                                              .arg(m_screenVersion)
                                              .arg(m_blocks.size())
                                              .arg(blocks);
    // Emptying the list is what lets the next tick capture again; m_nextDelay holds that tick back
    // to keep to the byte rate.
    m_pending.clear();
    m_resendCursor = 0;
    m_timer->start(int(m_nextDelay));
}

QImage ScreenShareCapture::capture()
{
    QImage picture;
    switch (m_target.mode) {
    case 0:
        grabScreen(picture);
        break;
    case 1:
        grabWindow(m_target.hwnd, picture);
        break;
    case 2:
        grabQtWidget(m_target.widget, picture);
        break;
    default:
        return {};
    }
    if (picture.isNull())
        return {};
    if (picture.width() > m_maxImageSize.width() || picture.height() > m_maxImageSize.height()) {
        // An empty maximum always gets here, since any picture that is not null exceeds a side of
        // 0 or less.
        if (m_maxImageSize.isEmpty())
            return {};
        // The smaller ratio wins so that both sides fit: 3840x2160 into 1920x1200 gives min(0.5,
        // 0.56) = 0.5 and a picture of 1920x1080.
        const double f = qMin(
            double(m_maxImageSize.width()) / picture.width(), double(m_maxImageSize.height()) / picture.height());
        picture = picture.scaled(
            int(picture.width() * f), int(picture.height() * f), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return picture;
}

void ScreenShareCapture::grabQtWidget(QWidget *widget, QImage &picture)
{
    if (!widget)
        return;
    picture = widget->grab().toImage();
    QPoint position = widget->mapFromGlobal(m_source->cursorPos());
    QRect area = widget->rect();
    const qreal r = widget->devicePixelRatioF();
    // With the ratio at 1 QPainter addresses device pixels, so area and position are multiplied
    // below to match. At ratio 2 a pointer at (50, 20) is drawn at (100, 40).
    if (r > 1.0)
        picture.setDevicePixelRatio(1.0);
    if (widget->window() == QApplication::activeWindow() && area.contains(position)) {
        if (r > 1.0) {
            position *= r;
            area = QRect(area.topLeft() * r, area.size() * r);
        }
        drawCursor(picture, area, position);
    }
}

void ScreenShareCapture::drawCursor(QImage &picture, const QRect &area, const QPoint &position)
{
    QPixmap cursor;
    getSystemCursorPic(cursor);
    const qreal r = cursor.devicePixelRatioF();
    if (r > 1.0) {
        cursor = cursor.scaled(
            int(cursor.width() / r), int(cursor.height() / r), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        cursor.setDevicePixelRatio(1.0);
    }
    if (cursor.isNull() || picture.isNull())
        return; // nothing to mark the pointer with
    const double root2 = std::sqrt(2.0);
    // The difference is used directly as a pixel position, so area and position must share one
    // coordinate system whose unit is a pixel of the picture.
    const QPoint at = position - area.topLeft();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 255, 0, 100));
    // Drawn before the cursor so that the cursor lies on top. For a 32x32 cursor at (100, 100) the
    // circle's box starts at 86 and is 45 wide, the cursor's diagonal.
    painter.drawEllipse(QRect(int(at.x() - cursor.width() * (root2 - 1)), int(at.y() - cursor.height() * (root2 - 1)),
        int(cursor.width() * root2), int(cursor.height() * root2)));
    painter.drawPixmap(at, cursor);
}

void ScreenShareCapture::buildGrid(const QSize &size)
{
    m_screenVersion = ++globalSequence;
    // Computed from the size the host asked for, not from the current sides, so tiles that grew
    // for a large picture can shrink again. The loop below appends to m_pending, which the caller
    // must have cleared.
    const ShareTileGrid grid = shareTileGrid(size, m_tileSize);
    if (grid.grown && !m_growthLogged) {
        m_growthLogged = true;
        qCInfo(lcKivScreenshare) << this << "Screen share tile size grown to" << grid.tileWidth << grid.tileHeight
                                 << "so that the blocks of" << size << "fit a u16 count";
    }
    m_tileWidth = grid.tileWidth;
    m_tileHeight = grid.tileHeight;
    m_columns = grid.columns;
    m_rows = grid.rows;
    m_blocks.clear();
    m_blocks.resize(grid.count());
    for (int index = 0; index < grid.count(); ++index) {
        m_blocks[index].rect = grid.blockRect(size, index);
        m_pending.push_back(quint16(index));
    }
}

void ScreenShareCapture::encodePending(const QImage &picture)
{
    for (quint16 index : m_pending) {
        ShareBlock &block = m_blocks[index];
        // New contents get a new version, so late acknowledgements of the old pieces no longer
        // match in packetDataConfirmed.
        ++block.version;
        const ShareTileEncoding encoded = encodeShareTile(picture.copy(block.rect), m_fileFormat, m_quality);
        if (encoded.fallbackQuality >= 0 && !m_reencodeLogged) {
            m_reencodeLogged = true;
            qCInfo(lcKivScreenshare) << this << "Screen share block" << index
                                     << "too big for 255 pieces, re-encoded as JPEG at quality"
                                     << encoded.fallbackQuality;
        }
        if (encoded.fallbackQuality >= 0 && encoded.bytes.isEmpty())
            qCWarning(lcKivScreenshare) << this << "Screen share block" << index << "too big to send even as JPEG";
        // Pieces and confirmed flags must stay equally long, as one index serves both. Count and
        // index are sent in 8 bits, hence the limit of 255 pieces, or 255000 bytes.
        block.pieces = cutSharePieces(encoded.bytes);
        block.confirmed = QList<bool>();
        for (int k = 0; k < block.pieces.size(); ++k)
            block.confirmed.append(false);
    }
}

void ScreenShareCapture::sendShareVideoPacket(quint16 blockIndex, quint8 pieceIndex)
{
    if (blockIndex >= m_blocks.size() || pieceIndex >= m_blocks[blockIndex].pieces.size())
        return;
    const ShareBlock &block = m_blocks[blockIndex];
    m_transport->sendVideo(m_screenVersion, quint32(m_screenInfo.size()), m_screenInfo.constData(),
        quint16(m_blocks.size()), blockIndex, block.version, quint8(block.pieces.size()), pieceIndex,
        block.pieces[pieceIndex], m_groupId, m_screenId, m_shareFlag);
}

void ScreenShareCapture::packetDataConfirmed(std::shared_ptr<KV::MultiwayShareDataAck> response)
{
    if (!response)
        return;
    // The signal is connected directly, so this may run on the emitter's thread. The lambda's copy
    // of the shared_ptr keeps the response alive until the queued call, which Qt drops if this
    // object is destroyed first.
    if (QThread::currentThread() != thread()) {
        // The block table belongs to the owner's thread.
        QMetaObject::invokeMethod(
            this, [this, response] { packetDataConfirmed(response); }, Qt::QueuedConnection);
        return;
    }
    if (response->GetCID() != m_cid || response->GetTargetUID() != m_uid)
        return;
    for (const VideoDataBlock &entry : response->GetBlocklist()) {
        // An index outside the grid or an outdated version ends the whole response. Entries before
        // it stay counted; pieces after it remain open and are resent.
        if (entry.blockIndex >= m_blocks.size() || entry.blockVersion != m_blocks[entry.blockIndex].version)
            return;
        ShareBlock &block = m_blocks[entry.blockIndex];
        for (quint8 k : entry.pieces) {
            if (k >= block.pieces.size())
                return;
            block.confirmed[k] = true;
        }
    }
}

void ScreenShareCapture::sendShareHeartBeat()
{
    qCInfo(lcKivScreenshare) << this << "Screen share send heartbeat command";
    m_transport->sendControl(m_screenVersion, 2, m_groupId, m_screenId, m_shareFlag);
}

void ScreenShareCapture::sendShareClear()
{
    qCInfo(lcKivScreenshare) << this << "Screen share send clear command";
    // The clear differs from the heartbeat only in the second argument, 0 instead of 2. A sender
    // that never captured anything sends it too, with screen version 0.
    m_transport->sendControl(m_screenVersion, 0, m_groupId, m_screenId, m_shareFlag);
}
