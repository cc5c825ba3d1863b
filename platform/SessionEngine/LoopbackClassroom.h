#pragma once

#include "ClassGroupTransferData.h"
#include "MultiwayShareMessages.h"

#include <QByteArray>
#include <QObject>
#include <QVector>

#include <memory>

namespace SessionEngineDetail {
class Room;
}

// An in-process classroom server for screen sharing. It relays pieces and
// controls to the viewers of a screen, acknowledges pieces to their sender,
// answers description requests and asks, and routes custom data to users.
// Every delivery is queued to the receiving transport's thread. Loss,
// duplication and reordering come from a seeded generator, so a run repeats.
//
// Transports join the current classroom when they are built, as the joining
// user:   LoopbackClassroom room(cid); room.makeCurrent(); room.setJoiningUser(7);
class LoopbackClassroom : public QObject
{
    Q_OBJECT
public:
    enum class Path {
        Upload,      // sender to server: a lost piece is neither stored, relayed nor acknowledged
        Relay,       // pieces to the viewers
        Ack,         // acknowledgements to the sender
        Description, // answers to description requests
        AskReply,    // pieces answering an ask
        Control,     // clear and heartbeat to the viewers
        Custom       // custom data to its target user
    };

    struct Stats {
        quint64 piecesUploaded = 0; // pieces the server received
        quint64 piecesRelayed = 0;
        quint64 acksSent = 0;
        quint64 descriptionsSent = 0;
        quint64 askReplies = 0;
        quint64 asksReceived = 0; // ask messages that reached the server
        quint64 uploadBytes = 0; // bytes of every piece the senders sent, lost ones too
        quint64 controlsRelayed = 0;
        quint64 customDelivered = 0;
        quint64 lost = 0;
        quint64 duplicated = 0;
        quint64 reordered = 0;
    };

    // What a sender handed to sendVideo, recorded before any loss.
    struct VideoRecord {
        quint64 senderUid = 0;
        quint32 screenVersion = 0;
        QByteArray info;
        quint16 totalBlocks = 0;
        quint16 blockIndex = 0;
        quint32 blockVersion = 0;
        quint8 totalPieces = 0;
        quint8 pieceIndex = 0;
        QByteArray piece;
        quint8 groupId = 0;
        quint32 screenId = 0;
        quint8 shareFlag = 0;
    };

    struct ControlRecord {
        quint64 senderUid = 0;
        quint32 screenVersion = 0;
        quint8 control = 0;
        quint8 groupId = 0;
        quint32 screenId = 0;
        quint8 shareFlag = 0;
    };

    // One message the server sent on a delivery path, lost ones too, with
    // the bytes its fields take on the wire; pieces name their block and piece.
    struct DeliveryRecord {
        Path path = Path::Relay;
        bool lost = false;
        quint64 toUid = 0;
        int bytes = 0;
        bool isPiece = false;
        quint16 blockIndex = 0;
        quint32 blockVersion = 0;
        quint8 pieceIndex = 0;
    };

    // The bytes a piece message takes on the wire: its fixed fields and both buffers.
    static int pieceWireBytes(int infoBytes, int pieceBytes);

    explicit LoopbackClassroom(quint64 channelId, quint32 seed = 1, QObject *parent = nullptr);
    // Transports still joined are detached; their calls go nowhere from then on.
    ~LoopbackClassroom() override;

    quint64 channelId() const;

    // Transports built from now on join this classroom.
    void makeCurrent();
    static LoopbackClassroom *current();
    static void clearCurrent();
    // The user that transports built from now on speak for.
    void setJoiningUser(quint64 uid);
    int memberCount(quint64 uid) const;

    void setSeed(quint32 seed);
    void setLoss(Path path, double probability);
    void setDuplication(double probability); // every delivery path
    void setReordering(double probability);  // every delivery path

    Stats stats() const;
    void setRecording(bool on); // on by default
    QVector<VideoRecord> videoLog() const;
    QVector<ControlRecord> controlLog() const;
    QVector<DeliveryRecord> deliveryLog() const;
    void clearLogs();

    // Server-side deliveries to every transport of a user, bypassing the knobs.
    void deliverTo(quint64 uid, std::shared_ptr<KV::MultiwayShareDataAck> message);
    void deliverTo(quint64 uid, std::shared_ptr<KV::MultiwayShareData::Down> message);
    void deliverTo(quint64 uid, std::shared_ptr<KV::MultiwayScreenDescriptionTransmit> message);
    void deliverTo(quint64 uid, std::shared_ptr<KV::MultiwayShareContrl::Down> message);
    void deliverTo(quint64 uid, std::shared_ptr<KV::ClassGroupTransferData::Response> message);

    // Deliveries posted and not yet run (or dropped with their receiver).
    int pendingDeliveries() const;
    // Runs the posted events of the calling thread until no delivery is
    // pending (bounded); for receivers living on the calling thread.
    void flush();

private:
    static void clearCurrentIf(const LoopbackClassroom *classroom);

    std::shared_ptr<SessionEngineDetail::Room> m_room;
};
