#pragma once

#include "Binary.h"
#include "MessageProcessor.h"

#include <QMetaType>

#include <memory>
#include <vector>

namespace KV {

// Acknowledgement of arrived pieces, sent to the sharer.
class MultiwayShareDataAck : public MessageProcessor
{
public:
    // One block of an acknowledgement, a description or an ask. In an ask an
    // empty piece list means the whole block.
    struct VideoDataBlock {
        quint16 blockIndex = 0;
        quint32 blockVersion = 0;
        quint8 pieceCount = 0;
        std::vector<quint8> pieces;
    };

    KV_MESSAGE_FIELD(quint64, CID, 0)
    KV_MESSAGE_FIELD(quint64, TargetUID, 0)
    KV_MESSAGE_FIELD(std::vector<VideoDataBlock>, Blocklist, {})
};

// One piece of a shared screen as a viewer receives it.
class MultiwayShareData
{
public:
    class Down : public MessageProcessor
    {
        KV_MESSAGE_FIELD(quint64, CID, 0)
        KV_MESSAGE_FIELD(quint8, GroupID, 0)
        KV_MESSAGE_FIELD(quint32, ScreenID, 0)
        KV_MESSAGE_FIELD(quint32, ScreenVersion, 0)
        KV_MESSAGE_FIELD(common::util::Binary, ScreenInfo, {})
        KV_MESSAGE_FIELD(quint16, TotalBlockNumber, 0)
        KV_MESSAGE_FIELD(quint16, BlockOffset, 0)
        KV_MESSAGE_FIELD(quint32, BlockVersion, 0)
        KV_MESSAGE_FIELD(quint8, TotalPacketNumber, 0)
        KV_MESSAGE_FIELD(quint8, PacketOffset, 0)
        KV_MESSAGE_FIELD(common::util::Binary, PacketData, {})
        KV_MESSAGE_FIELD(quint8, ShareFlag, 0)
    };
};

// The description of a shared screen: its version, its description block and
// the latest version of every block.
class MultiwayScreenDescriptionTransmit : public MessageProcessor
{
    KV_MESSAGE_FIELD(quint64, CID, 0)
    KV_MESSAGE_FIELD(quint8, GroupID, 0)
    KV_MESSAGE_FIELD(quint32, ScreenID, 0)
    KV_MESSAGE_FIELD(quint32, ScreenVersion, 0)
    KV_MESSAGE_FIELD(common::util::Binary, ScreenInfo, {})
    KV_MESSAGE_FIELD(quint16, TotalBlockNumber, 0)
    KV_MESSAGE_FIELD(std::vector<MultiwayShareDataAck::VideoDataBlock>, Blocklist, {})
};

// A viewer's subscription to (request 1) or departure from (request 0) a screen.
class MultiwayScreenDescriptionContrl
{
public:
    struct ScreenSource_Info {
        quint64 sourceUid = 0;
        quint8 groupId = 0;
        quint32 screenId = 0;
        quint8 request = 0;
        quint8 option = 0;
    };
};

// A control of the sharer (0 clear, 2 heartbeat) as a viewer receives it.
class MultiwayShareContrl
{
public:
    class Down : public MessageProcessor
    {
        KV_MESSAGE_FIELD(quint64, CID, 0)
        KV_MESSAGE_FIELD(quint8, GroupID, 0)
        KV_MESSAGE_FIELD(quint32, ScreenID, 0)
        KV_MESSAGE_FIELD(quint32, ScreenVersion, 0)
        KV_MESSAGE_FIELD(quint8, ControlOption, 0)
        KV_MESSAGE_FIELD(quint8, ShareFlag, 0)
    };
};

} // namespace KV

Q_DECLARE_METATYPE(std::shared_ptr<KV::MultiwayShareDataAck>)
Q_DECLARE_METATYPE(std::shared_ptr<KV::MultiwayShareData::Down>)
Q_DECLARE_METATYPE(std::shared_ptr<KV::MultiwayScreenDescriptionTransmit>)
Q_DECLARE_METATYPE(std::shared_ptr<KV::MultiwayShareContrl::Down>)
