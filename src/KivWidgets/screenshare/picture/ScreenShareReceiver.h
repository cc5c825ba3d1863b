#pragma once

#include "kivwidgets_global.h"

#include "CommandScreenShare.h"

#include <QObject>
#include <QPixmap>
#include <QRect>

#include <memory>

class ScreenShareReceiverPrivate;

// The viewing end of one shared screen (one sharer, group and screen id).
// It subscribes to the screen's description, asks for the blocks that are
// newer than those it holds, puts each block together from its pieces and
// hands the decoded block on with its place in the picture. Missing blocks
// and pieces are asked for again every 200 ms; a clear of the sharer makes
// it subscribe anew. Lives on the GUI thread.
class KIVWIDGETS_EXPORT ScreenShareReceiver : public QObject
{
    Q_OBJECT
public:
    ScreenShareReceiver(QObject *parent, quint64 cid, quint64 sourceUid, quint8 groupId, quint16 screenIdHigh,
        quint16 screenIdLow, quint8 option, quint8 descFlag);
    ~ScreenShareReceiver() override;

    quint64 getSourceId() const;
    quint8 getGroudpId() const;
    quint32 getScreenId() const;

signals:
    // The picture has a new size and block count; every cell comes anew.
    void SSWinChange(ushort width, ushort height, ushort cells);
    // One block and where it goes; the pixmap is null when it did not decode.
    void SSCellDraw(ushort cellindex, QRect rect, QPixmap cellpix);
    // Every block of the picture is complete.
    void SSCellIntact();

private slots:
    void checkSummaryTimerCB();
    void checkRecTimerCB();
    void checkDescTimerCB();
    void packetDataReceived(std::shared_ptr<KV::MultiwayShareData::Down> response);
    void packetDataDesc(std::shared_ptr<KV::MultiwayScreenDescriptionTransmit> response);
    void controlData(std::shared_ptr<KV::MultiwayShareContrl::Down> response);
    bool retransmitBlockOrSlices();

private:
    std::unique_ptr<ScreenShareReceiverPrivate> const d;
};
