#pragma once

#include "ClassGroupTransferData.h"
#include "MultiwayShareMessages.h"

#include <QByteArray>
#include <QObject>

#include <memory>
#include <vector>

namespace SessionEngineDetail {
class Room;
}

using VideoDataBlock = KV::MultiwayShareDataAck::VideoDataBlock;
using ScreenSourceInfo = KV::MultiwayScreenDescriptionContrl::ScreenSource_Info;

// Transport of all screen-share traffic of one sender, viewer or input
// receiver. It joins the classroom that is current when it is built (see
// LoopbackClassroom) as the user named there; without one it stays detached
// and its calls go nowhere. Arrivals are emitted on the thread the transport
// lives in.
class CommandScreenShare : public QObject
{
    Q_OBJECT
public:
    explicit CommandScreenShare(QObject *parent = nullptr);
    ~CommandScreenShare() override;

    void sendVideo(quint32 screenVersion, quint32 infoLength, const char *info, quint16 totalBlocks,
                   quint16 blockIndex, quint32 blockVersion, quint8 totalPieces, quint8 pieceIndex,
                   const QByteArray &piece, quint8 groupId, quint32 screenId, quint8 shareFlag);
    // control: 0 clear, 2 heartbeat.
    void sendControl(quint32 screenVersion, quint8 control, quint8 groupId, quint32 screenId, quint8 shareFlag);
    void sendDesc(const std::vector<ScreenSourceInfo> &sources, quint8 descFlag);
    void sendAsk(quint32 screenVersion, const std::vector<VideoDataBlock> &blocks, quint64 sourceUid,
                 quint8 groupId, quint32 screenId, quint8 option, quint8 descFlag);
    // False, and nothing sent, for target 0.
    bool sendCustom(quint64 targetUid, const QByteArray &payload);

    // The user this transport speaks for; 0 while detached.
    quint64 userId() const;

signals:
    void responseConfirm(std::shared_ptr<KV::MultiwayShareDataAck> response);
    void responseVideo(std::shared_ptr<KV::MultiwayShareData::Down> response);
    void responseDesc(std::shared_ptr<KV::MultiwayScreenDescriptionTransmit> response);
    void responseControl(std::shared_ptr<KV::MultiwayShareContrl::Down> response);
    void responseTransferData(std::shared_ptr<KV::ClassGroupTransferData::Response> response);

private:
    std::shared_ptr<SessionEngineDetail::Room> m_room;
    quint64 m_uid = 0;
};
