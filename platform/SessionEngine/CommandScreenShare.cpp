/*
 * Turns each send call into a call on the room that was current at construction, passing this
 * transport along so the room can check its membership and answer it. The constructor joins and
 * the destructor leaves; in between, the room holds a plain pointer to this object. The response
 * signals are emitted by the room's queued deliveries, not by code here.
 */
#include "CommandScreenShare.h"

#include "LoopbackClassroom_p.h"

#include <QDebug>

namespace {
// Runs during static initialisation and registers the signals' shared_ptr payloads, which queued
// connections need in order to store the arguments.
const int kMetaTypes = [] {
    qRegisterMetaType<std::shared_ptr<KV::MultiwayShareDataAck>>();
    qRegisterMetaType<std::shared_ptr<KV::MultiwayShareData::Down>>();
    qRegisterMetaType<std::shared_ptr<KV::MultiwayScreenDescriptionTransmit>>();
    qRegisterMetaType<std::shared_ptr<KV::MultiwayShareContrl::Down>>();
    return qRegisterMetaType<std::shared_ptr<KV::ClassGroupTransferData::Response>>();
}();
} // namespace

CommandScreenShare::CommandScreenShare(QObject *parent) : QObject(parent), m_room(SessionEngineDetail::currentRoom())
{
    Q_UNUSED(kMetaTypes)
    if (m_room) {
        // Read once, so a later change of the room's joining user does not affect this transport.
        m_uid = m_room->joiningUser();
        m_room->join(this, m_uid);
    }
}

CommandScreenShare::~CommandScreenShare()
{
    // Without this the room would go on posting to a destroyed object.
    if (m_room)
        m_room->leave(this);
}

quint64 CommandScreenShare::userId() const
{
    return m_room ? m_uid : 0;
}

void CommandScreenShare::sendVideo(quint32 screenVersion, quint32 infoLength, const char *info, quint16 totalBlocks,
                                   quint16 blockIndex, quint32 blockVersion, quint8 totalPieces, quint8 pieceIndex,
                                   const QByteArray &piece, quint8 groupId, quint32 screenId, quint8 shareFlag)
{
    if (!m_room)
        return;
    LoopbackClassroom::VideoRecord record;
    record.senderUid = m_uid;
    record.screenVersion = screenVersion;
    // The bytes are copied, so the caller may reuse its buffer afterwards; a null pointer or zero
    // length leaves info empty.
    if (info && infoLength > 0)
        record.info = QByteArray(info, int(infoLength));
    record.totalBlocks = totalBlocks;
    record.blockIndex = blockIndex;
    record.blockVersion = blockVersion;
    record.totalPieces = totalPieces;
    record.pieceIndex = pieceIndex;
    record.piece = piece;
    record.groupId = groupId;
    record.screenId = screenId;
    record.shareFlag = shareFlag;
    m_room->video(this, record);
}

void CommandScreenShare::sendControl(quint32 screenVersion, quint8 control, quint8 groupId, quint32 screenId,
                                     quint8 shareFlag)
{
    if (m_room)
        m_room->control(this, {m_uid, screenVersion, control, groupId, screenId, shareFlag});
}

void CommandScreenShare::sendDesc(const std::vector<ScreenSourceInfo> &sources, quint8 descFlag)
{
    Q_UNUSED(descFlag)
    if (m_room)
        m_room->describe(this, sources);
}

void CommandScreenShare::sendAsk(quint32 screenVersion, const std::vector<VideoDataBlock> &blocks, quint64 sourceUid,
                                 quint8 groupId, quint32 screenId, quint8 option, quint8 descFlag)
{
    Q_UNUSED(screenVersion)
    Q_UNUSED(option)
    Q_UNUSED(descFlag)
    if (m_room)
        m_room->ask(this, blocks, sourceUid, groupId, screenId);
}

bool CommandScreenShare::sendCustom(quint64 targetUid, const QByteArray &payload)
{
    if (targetUid == 0) {
        qWarning() << "CommandScreenShare: custom data without a target user dropped";
        return false;
    }
    if (m_room)
        m_room->custom(this, targetUid, payload);
    // True means only that the target was not 0: it is also returned while detached or when nobody
    // with that uid is in the room.
    return true;
}
