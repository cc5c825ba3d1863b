/*
 * Plays the server side of a screen-sharing classroom. LoopbackClassroom forwards to a shared
 * Room, which keeps the members, the stored picture of each screen and its viewers, all under one
 * mutex. An incoming call updates that state, then post() rolls loss, duplication and reordering
 * and queues the message to the receiving transport, whose signal is emitted later from its own
 * event loop. Transports share ownership of the Room, so it can outlive its classroom; close()
 * then makes their calls do nothing.
 */
#include "LoopbackClassroom_p.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMutexLocker>

#include <algorithm>

namespace SessionEngineDetail {

namespace {

// The room and classroom that new transports find. The mutex guards both pointers, which are set
// and cleared together; the classroom pointer does not own its object.
struct Current {
    QMutex mutex;
    std::shared_ptr<Room> room;
    LoopbackClassroom *classroom = nullptr;
};

Current &current()
{
    // Built on first use, so it is ready even when called during another file's static
    // initialisation.
    static Current c;
    return c;
}

// Counts one posted delivery until its event has run or was dropped with its receiver.
class FlightToken
{
public:
    // Shares ownership of the counter, so an event that outlives the room can still count itself
    // down. Copying is disabled because a copy would decrement without having incremented.
    explicit FlightToken(std::shared_ptr<std::atomic<int>> counter) : m_counter(std::move(counter)) { ++*m_counter; }
    ~FlightToken() { --*m_counter; }
    FlightToken(const FlightToken &) = delete;
    FlightToken &operator=(const FlightToken &) = delete;

private:
    std::shared_ptr<std::atomic<int>> m_counter;
};

// Posts fn to the receiver's thread; each hop queues it behind whatever was
// posted meanwhile, which is how deliveries get reordered.
void hop(QObject *receiver, int hops, std::function<void()> fn, std::shared_ptr<FlightToken> token)
{
    // The lambda holds the token, and each further hop passes the same one on, so a delivery
    // counts as one however many events it takes. The receiver is also the context object: if it
    // is destroyed, Qt discards the event, the lambda goes, and the token's destructor lowers the
    // count.
    QMetaObject::invokeMethod(
        receiver,
        [receiver, hops, fn, token] {
            if (hops > 0)
                hop(receiver, hops - 1, fn, token);
            else
                fn();
        },
        Qt::QueuedConnection);
}

} // namespace

std::shared_ptr<Room> currentRoom()
{
    // The shared pointer is copied under the lock, so the caller's room stays alive even if the
    // current one is cleared right afterwards.
    QMutexLocker lock(&current().mutex);
    return current().room;
}

Room::Room(quint64 channelId, quint32 seed) : m_channelId(channelId), m_random(seed) {}

quint64 Room::joiningUser() const
{
    QMutexLocker lock(&m_mutex);
    return m_joiningUser;
}

void Room::setJoiningUser(quint64 uid)
{
    QMutexLocker lock(&m_mutex);
    m_joiningUser = uid;
}

void Room::join(CommandScreenShare *transport, quint64 uid)
{
    QMutexLocker lock(&m_mutex);
    // A transport may have fetched the room just before it closed; it is then not added, and its
    // later calls fail the membership check.
    if (!m_closed)
        m_members.push_back({transport, uid});
}

void Room::leave(CommandScreenShare *transport)
{
    QMutexLocker lock(&m_mutex);
    // Also removes the transport from the viewer sets below, because relaying walks those sets and
    // not the member list.
    m_members.erase(std::remove_if(m_members.begin(), m_members.end(),
                                   [transport](const Member &m) { return m.transport == transport; }),
                    m_members.end());
    for (auto &entry : m_screens)
        entry.second.viewers.erase(transport);
}

void Room::close()
{
    QMutexLocker lock(&m_mutex);
    // The flag stays set for good. Deliveries already queued are not withdrawn: they refer to
    // their receiver, not to the room.
    m_closed = true;
    m_members.clear();
    m_screens.clear();
}

int Room::memberCount(quint64 uid) const
{
    QMutexLocker lock(&m_mutex);
    return int(std::count_if(m_members.begin(), m_members.end(), [uid](const Member &m) { return m.uid == uid; }));
}

void Room::setSeed(quint32 seed)
{
    QMutexLocker lock(&m_mutex);
    m_random.seed(seed);
}

void Room::setLoss(Path path, double probability)
{
    QMutexLocker lock(&m_mutex);
    // The value is not clamped: 0 or less never loses a message, 1 or more loses each one. A path
    // that was never set is lossless.
    m_loss[path] = probability;
}

void Room::setDuplication(double probability)
{
    QMutexLocker lock(&m_mutex);
    m_duplication = probability;
}

void Room::setReordering(double probability)
{
    QMutexLocker lock(&m_mutex);
    m_reordering = probability;
}

void Room::setRecording(bool on)
{
    QMutexLocker lock(&m_mutex);
    m_recording = on;
}

LoopbackClassroom::Stats Room::stats() const
{
    QMutexLocker lock(&m_mutex);
    return m_stats;
}

QVector<LoopbackClassroom::DeliveryRecord> Room::deliveryLog() const
{
    QMutexLocker lock(&m_mutex);
    return m_deliveryLog;
}

QVector<LoopbackClassroom::VideoRecord> Room::videoLog() const
{
    QMutexLocker lock(&m_mutex);
    return m_videoLog;
}

QVector<LoopbackClassroom::ControlRecord> Room::controlLog() const
{
    QMutexLocker lock(&m_mutex);
    return m_controlLog;
}

void Room::clearLogs()
{
    QMutexLocker lock(&m_mutex);
    m_videoLog.clear();
    m_deliveryLog.clear();
    m_controlLog.clear();
}

bool Room::roll(double probability)
{
    // A probability of 0 draws no random number, so switching a knob on or off shifts the later
    // rolls of a run with the same seed. generateDouble() stays below 1, so a probability of 1
    // always hits. The generator is shared state, so callers hold the mutex.
    return probability > 0.0 && m_random.generateDouble() < probability;
}

bool Room::isMember(const CommandScreenShare *transport) const
{
    return std::any_of(m_members.begin(), m_members.end(),
                       [transport](const Member &m) { return m.transport == transport; });
}

template <typename Message>
void Room::postNow(CommandScreenShare *to, std::shared_ptr<Message> message, Signal<Message> signal, int hops)
{
    // Called with the mutex held: the receiver cannot leave, and so cannot be
    // destroyed, while the event is posted. Should it go before the event
    // runs, Qt drops the event with it.
    auto token = std::make_shared<FlightToken>(m_inFlight);
    // The signal is emitted when the event runs, without this call's lock, so a slot may call back
    // into the room.
    hop(to, hops, [to, message, signal] { emit(to->*signal)(message); }, token);
}

namespace {

// Bytes on the wire: the fixed fields, a u32 length before each buffer, and
// for a block list a u16 count and per entry its fields and piece indexes.
constexpr int kBufferLength = 4;

int blockListBytes(const std::vector<VideoDataBlock> &blocks)
{
    // Starts with the u16 count; each entry adds 8 fixed bytes and one per piece index. Entries
    // with 3 and 0 indexes give 2 + 11 + 8 = 21.
    int bytes = 2;
    for (const VideoDataBlock &b : blocks)
        bytes += 2 + 4 + 1 + 1 + int(b.pieces.size());
    return bytes;
}

int wireBytes(const KV::MultiwayShareData::Down &m)
{
    return LoopbackClassroom::pieceWireBytes(int(m.GetScreenInfo().length()), int(m.GetPacketData().length()));
}

int wireBytes(const KV::MultiwayShareDataAck &m)
{
    // An acknowledgement of one piece takes 16 + 2 + 9 = 27 bytes.
    return 8 + 8 + blockListBytes(m.GetBlocklist());
}

int wireBytes(const KV::MultiwayScreenDescriptionTransmit &m)
{
    // The fixed part is 31 bytes. With 10 bytes of info and one block listed without piece
    // indexes, the total is 31 + 10 + 10 = 51.
    return 8 + 1 + 4 + 4 + kBufferLength + int(m.GetScreenInfo().length()) + 2 + blockListBytes(m.GetBlocklist()) + 8;
}

int wireBytes(const KV::MultiwayShareContrl::Down &)
{
    return 8 + 1 + 4 + 4 + 1 + 1 + 8;
}

int wireBytes(const KV::ClassGroupTransferData::Response &m)
{
    return 8 + kBufferLength + int(m.GetData().length());
}

} // namespace

template <typename Message>
void Room::record(const CommandScreenShare *to, Path path, const Message &message, bool lost)
{
    // Needs the mutex, since it searches the member list for the receiver's uid and appends to the
    // log.
    LoopbackClassroom::DeliveryRecord record;
    record.path = path;
    record.lost = lost;
    for (const Member &m : m_members) {
        if (m.transport == to)
            record.toUid = m.uid;
    }
    record.bytes = wireBytes(message);
    // The other message types lack these getters, so the branch must be discarded at compile time;
    // an ordinary if would not compile for them.
    if constexpr (std::is_same_v<Message, KV::MultiwayShareData::Down>) {
        record.isPiece = true;
        record.blockIndex = message.GetBlockOffset();
        record.blockVersion = message.GetBlockVersion();
        record.pieceIndex = message.GetPacketOffset();
    }
    m_deliveryLog.append(record);
}

template <typename Message>
void Room::post(CommandScreenShare *to, Path path, const Message &message, Signal<Message> signal)
{
    // The order of rolls is part of what makes a seeded run repeat: loss first, then duplication
    // if the message was not lost, then reordering once per copy. Changing the order changes the
    // outcome of existing seeds. Called with the mutex held.
    const auto loss = m_loss.find(path);
    const bool lost = loss != m_loss.end() && roll(loss->second);
    const int copies = lost ? 1 : (roll(m_duplication) ? 2 : 1);
    // Logged before the loss check, so a lost message leaves one entry marked lost and a
    // duplicated one leaves two.
    for (int i = 0; i < copies && m_recording; ++i)
        record(to, path, message, lost);
    if (lost) {
        ++m_stats.lost;
        return;
    }
    if (copies > 1)
        ++m_stats.duplicated;
    for (int i = 0; i < copies; ++i) {
        int hops = 0;
        if (roll(m_reordering)) {
            // bounded(3) gives 0 to 2, so a reordered copy makes 1 to 3 extra trips. With hops = 2
            // the signal is emitted by the third event, behind whatever was queued before each
            // trip.
            hops = 1 + int(m_random.bounded(3));
            ++m_stats.reordered;
        }
        // Each copy gets its own message object, so a receiver that changes one does not affect
        // another.
        postNow(to, std::make_shared<Message>(message), signal, hops);
    }
}

template <typename Message>
void Room::deliverToUser(quint64 uid, std::shared_ptr<Message> message)
{
    if (!message)
        return;
    // The signal is chosen by message type at compile time; a type not named here falls to the
    // custom data signal.
    Signal<Message> signal = nullptr;
    if constexpr (std::is_same_v<Message, KV::MultiwayShareDataAck>)
        signal = &CommandScreenShare::responseConfirm;
    else if constexpr (std::is_same_v<Message, KV::MultiwayShareData::Down>)
        signal = &CommandScreenShare::responseVideo;
    else if constexpr (std::is_same_v<Message, KV::MultiwayScreenDescriptionTransmit>)
        signal = &CommandScreenShare::responseDesc;
    else if constexpr (std::is_same_v<Message, KV::MultiwayShareContrl::Down>)
        signal = &CommandScreenShare::responseControl;
    else
        signal = &CommandScreenShare::responseTransferData;
    QMutexLocker lock(&m_mutex);
    // Goes straight to postNow, so nothing is rolled, logged or counted in the statistics. Unlike
    // post(), all transports of the user receive the same message object. An unknown uid delivers
    // nothing.
    for (const Member &m : m_members) {
        if (m.uid == uid)
            postNow(m.transport, message, signal, 0);
    }
}

// The template's body is in this file, so the versions that callers may link against are generated
// here. A new message type needs a line here, a signal above and a deliverTo overload.
template void Room::deliverToUser(quint64, std::shared_ptr<KV::MultiwayShareDataAck>);
template void Room::deliverToUser(quint64, std::shared_ptr<KV::MultiwayShareData::Down>);
template void Room::deliverToUser(quint64, std::shared_ptr<KV::MultiwayScreenDescriptionTransmit>);
template void Room::deliverToUser(quint64, std::shared_ptr<KV::MultiwayShareContrl::Down>);
template void Room::deliverToUser(quint64, std::shared_ptr<KV::ClassGroupTransferData::Response>);

// Rebuilds a relay message from stored state for an ask. The caller must hold the mutex and make
// sure that k is a valid index whose piece has arrived, as it is not checked here.
std::shared_ptr<KV::MultiwayShareData::Down> Room::piece(const ScreenKey &key, const Screen &screen, quint16 index,
                                                         const Block &block, quint8 k) const
{
    auto down = std::make_shared<KV::MultiwayShareData::Down>();
    down->SetCID(m_channelId);
    down->SetGroupID(key.group);
    down->SetScreenID(key.screen);
    down->SetScreenVersion(screen.version);
    down->SetScreenInfo(common::util::Binary(screen.info));
    down->SetTotalBlockNumber(screen.totalBlocks);
    down->SetBlockOffset(index);
    down->SetBlockVersion(block.version);
    down->SetTotalPacketNumber(quint8(block.pieces.size()));
    down->SetPacketOffset(k);
    down->SetPacketData(common::util::Binary(block.pieces[k]));
    down->SetShareFlag(screen.shareFlag);
    down->SetSourceUID(key.source);
    return down;
}

void Room::video(CommandScreenShare *from, const LoopbackClassroom::VideoRecord &r)
{
    QMutexLocker lock(&m_mutex);
    // Covers transports that joined after closing as well as those whose room has closed since.
    if (m_closed || !isMember(from))
        return;
    if (m_recording)
        m_videoLog.append(r);
    // Log and byte count come before the upload roll, because they describe what the sender sent;
    // piecesUploaded below counts what got through.
    m_stats.uploadBytes += quint64(LoopbackClassroom::pieceWireBytes(r.info.size(), r.piece.size()));
    const auto upload = m_loss.find(Path::Upload);
    if (upload != m_loss.end() && roll(upload->second)) {
        ++m_stats.lost;
        return;
    }
    ++m_stats.piecesUploaded;
    // Indexes start at 0, so index 4 of 4 is refused. Such a piece counts as uploaded but is
    // neither stored, relayed nor acknowledged.
    if (r.pieceIndex >= r.totalPieces)
        return; // not a piece of its own block

    const ScreenKey key{r.senderUid, r.groupId, r.screenId};
    Screen &screen = m_screens[key];
    // A newer screen version invalidates all stored blocks. With version 3 stored, a piece of
    // version 4 clears them and starts afresh, while a late piece of version 2 changes nothing
    // here but is still relayed and acknowledged below.
    if (r.screenVersion > screen.version) {
        screen.version = r.screenVersion;
        screen.blocks.clear();
    }
    if (r.screenVersion == screen.version) {
        screen.info = r.info;
        screen.totalBlocks = r.totalBlocks;
        screen.shareFlag = r.shareFlag;
        Block &block = screen.blocks[r.blockIndex];
        // A newer block version drops the old pieces, so one block never mixes versions. Both
        // vectors get the same size, which ask() and piece() rely on.
        if (r.blockVersion > block.version) {
            block.version = r.blockVersion;
            block.pieces.assign(r.totalPieces, QByteArray());
            block.arrived.assign(r.totalPieces, false);
        }
        // The first piece of a block version fixes the piece count. If that was 3, a later piece
        // of the same version with index 4 is not stored, which keeps the write within the
        // vectors.
        if (r.blockVersion == block.version && r.pieceIndex < block.pieces.size()) {
            block.pieces[r.pieceIndex] = r.piece;
            block.arrived[r.pieceIndex] = true;
        }
    }

    // Built from the incoming piece and not from the store, so viewers get exactly what was sent
    // even when it was too old to keep.
    KV::MultiwayShareData::Down down;
    down.SetCID(m_channelId);
    down.SetGroupID(r.groupId);
    down.SetScreenID(r.screenId);
    down.SetScreenVersion(r.screenVersion);
    down.SetScreenInfo(common::util::Binary(r.info));
    down.SetTotalBlockNumber(r.totalBlocks);
    down.SetBlockOffset(r.blockIndex);
    down.SetBlockVersion(r.blockVersion);
    down.SetTotalPacketNumber(r.totalPieces);
    down.SetPacketOffset(r.pieceIndex);
    down.SetPacketData(common::util::Binary(r.piece));
    down.SetShareFlag(r.shareFlag);
    down.SetSourceUID(r.senderUid);
    for (CommandScreenShare *viewer : screen.viewers) {
        // Counted before post() rolls, so a lost relay is included and a duplicated one counts
        // once.
        ++m_stats.piecesRelayed;
        post(viewer, Path::Relay, down, &CommandScreenShare::responseVideo);
    }

    KV::MultiwayShareDataAck ack;
    ack.SetCID(m_channelId);
    ack.SetTargetUID(r.senderUid);
    // Names just this one piece; the sender has to add up the acknowledgements to know that a
    // block is complete.
    ack.SetBlocklist({VideoDataBlock{r.blockIndex, r.blockVersion, r.totalPieces, {r.pieceIndex}}});
    ++m_stats.acksSent;
    post(from, Path::Ack, ack, &CommandScreenShare::responseConfirm);
}

void Room::control(CommandScreenShare *from, const LoopbackClassroom::ControlRecord &r)
{
    QMutexLocker lock(&m_mutex);
    if (m_closed || !isMember(from))
        return;
    if (m_recording)
        m_controlLog.append(r);
    // Creates the entry if the screen is unknown. Controls other than 0 leave the stored picture
    // as it is and are just relayed.
    Screen &screen = m_screens[ScreenKey{r.senderUid, r.groupId, r.screenId}];
    if (r.control == 0) {
        // The share is over: forget its picture, keep who is watching.
        screen.version = 0;
        screen.info.clear();
        screen.totalBlocks = 0;
        screen.blocks.clear();
    }
    KV::MultiwayShareContrl::Down down;
    down.SetCID(m_channelId);
    down.SetGroupID(r.groupId);
    down.SetScreenID(r.screenId);
    down.SetScreenVersion(r.screenVersion);
    down.SetControlOption(r.control);
    down.SetShareFlag(r.shareFlag);
    down.SetSourceUID(r.senderUid);
    for (CommandScreenShare *viewer : screen.viewers) {
        ++m_stats.controlsRelayed;
        post(viewer, Path::Control, down, &CommandScreenShare::responseControl);
    }
}

void Room::describe(CommandScreenShare *from, const std::vector<ScreenSourceInfo> &sources)
{
    QMutexLocker lock(&m_mutex);
    if (m_closed || !isMember(from))
        return;
    for (const ScreenSourceInfo &source : sources) {
        const ScreenKey key{source.sourceUid, source.groupId, source.screenId};
        Screen &screen = m_screens[key];
        // A request of 1 subscribes the transport and any other value unsubscribes it. Repeating
        // either is harmless, as the viewers form a set.
        if (source.request != 1) {
            screen.viewers.erase(from);
            continue;
        }
        // Subscribed before the version check, so a viewer that comes before the share still gets
        // its pieces and controls once it starts.
        screen.viewers.insert(from);
        if (screen.version == 0)
            continue; // nothing shared yet: the viewer asks again
        KV::MultiwayScreenDescriptionTransmit desc;
        desc.SetCID(m_channelId);
        desc.SetGroupID(key.group);
        desc.SetScreenID(key.screen);
        desc.SetScreenVersion(screen.version);
        desc.SetScreenInfo(common::util::Binary(screen.info));
        desc.SetTotalBlockNumber(screen.totalBlocks);
        std::vector<VideoDataBlock> list;
        // Lists each block's version and piece count with no piece indexes. Blocks with pieces
        // still outstanding are listed too. The count fits a quint8 because it came from one.
        for (const auto &entry : screen.blocks)
            list.push_back({entry.first, entry.second.version, quint8(entry.second.pieces.size()), {}});
        desc.SetBlocklist(list);
        desc.SetSourceUID(key.source);
        ++m_stats.descriptionsSent;
        post(from, Path::Description, desc, &CommandScreenShare::responseDesc);
    }
}

void Room::ask(CommandScreenShare *from, const std::vector<VideoDataBlock> &blocks, quint64 sourceUid, quint8 groupId,
               quint32 screenId)
{
    QMutexLocker lock(&m_mutex);
    if (m_closed || !isMember(from))
        return;
    ++m_stats.asksReceived;
    const ScreenKey key{sourceUid, groupId, screenId};
    // Uses find() and not the index operator, so asking about an unknown screen does not create an
    // entry.
    const auto found = m_screens.find(key);
    if (found == m_screens.end() || found->second.version == 0)
        return;
    const Screen &screen = found->second;
    for (const VideoDataBlock &entry : blocks) {
        // Only the block index is matched. The reply carries the stored block version, which may
        // differ from the one asked for.
        const auto stored = screen.blocks.find(entry.blockIndex);
        if (stored == screen.blocks.end())
            continue;
        const Block &block = stored->second;
        std::vector<quint8> wanted = entry.pieces;
        // An empty piece list asks for the whole block. With 4 pieces of which 0, 1 and 3 have
        // arrived, the replies are those three.
        if (wanted.empty()) {
            for (size_t k = 0; k < block.pieces.size(); ++k)
                wanted.push_back(quint8(k));
        }
        for (quint8 k : wanted) {
            // Skips indexes beyond the block and pieces not yet received, so an empty buffer is
            // not sent in place of a missing piece.
            if (k >= block.arrived.size() || !block.arrived[k])
                continue;
            ++m_stats.askReplies;
            // Goes to the asking transport alone, which need not be subscribed as a viewer.
            post(from, Path::AskReply, *piece(key, screen, entry.blockIndex, block, k),
                 &CommandScreenShare::responseVideo);
        }
    }
}

void Room::custom(CommandScreenShare *from, quint64 targetUid, const QByteArray &payload)
{
    QMutexLocker lock(&m_mutex);
    if (m_closed || !isMember(from))
        return;
    // The source uid comes from the member list, so it is the uid the transport joined with and
    // the caller cannot choose it.
    quint64 sourceUid = 0;
    for (const Member &m : m_members) {
        if (m.transport == from)
            sourceUid = m.uid;
    }
    KV::ClassGroupTransferData::Response response;
    response.SetSourceUID(sourceUid);
    response.SetTargetUID(targetUid);
    response.SetData(common::util::Binary(payload));
    // Reaches each transport joined under the target uid, each with its own rolls. If there is
    // none, nothing is sent or reported.
    for (const Member &m : m_members) {
        if (m.uid != targetUid)
            continue;
        ++m_stats.customDelivered;
        post(m.transport, Path::Custom, response, &CommandScreenShare::responseTransferData);
    }
}

} // namespace SessionEngineDetail

using SessionEngineDetail::Room;

int LoopbackClassroom::pieceWireBytes(int infoBytes, int pieceBytes)
{
    // cid, group, screen, screen version, total blocks, index, block version,
    // piece count and index, share flag, source uid; then both buffers, each
    // after its u32 length.
    return 8 + 1 + 4 + 4 + 2 + 2 + 4 + 1 + 1 + 1 + 8 + 4 + infoBytes + 4 + pieceBytes;
}

LoopbackClassroom::LoopbackClassroom(quint64 channelId, quint32 seed, QObject *parent)
    : QObject(parent), m_room(std::make_shared<Room>(channelId, seed))
{
}

LoopbackClassroom::~LoopbackClassroom()
{
    // Withdrawn before closing, so new transports stop finding this room. Another classroom made
    // current in the meantime stays in place.
    clearCurrentIf(this);
    m_room->close();
}

quint64 LoopbackClassroom::channelId() const
{
    return m_room->channelId();
}

void LoopbackClassroom::makeCurrent()
{
    auto &c = SessionEngineDetail::current();
    QMutexLocker lock(&c.mutex);
    // Transports built earlier stay in the room they joined. The previous classroom is replaced,
    // not closed.
    c.room = m_room;
    c.classroom = this;
}

LoopbackClassroom *LoopbackClassroom::current()
{
    auto &c = SessionEngineDetail::current();
    QMutexLocker lock(&c.mutex);
    return c.classroom;
}

void LoopbackClassroom::clearCurrent()
{
    clearCurrentIf(nullptr);
}

void LoopbackClassroom::clearCurrentIf(const LoopbackClassroom *classroom)
{
    auto &c = SessionEngineDetail::current();
    QMutexLocker lock(&c.mutex);
    // Null clears whatever is current; otherwise the check and the reset share one lock, so a
    // classroom installed by another thread in between is not removed by mistake.
    if (!classroom || c.classroom == classroom) {
        c.room.reset();
        c.classroom = nullptr;
    }
}

void LoopbackClassroom::setJoiningUser(quint64 uid)
{
    m_room->setJoiningUser(uid);
}

int LoopbackClassroom::memberCount(quint64 uid) const
{
    return m_room->memberCount(uid);
}

void LoopbackClassroom::setSeed(quint32 seed)
{
    m_room->setSeed(seed);
}

void LoopbackClassroom::setLoss(Path path, double probability)
{
    m_room->setLoss(path, probability);
}

void LoopbackClassroom::setDuplication(double probability)
{
    m_room->setDuplication(probability);
}

void LoopbackClassroom::setReordering(double probability)
{
    m_room->setReordering(probability);
}

LoopbackClassroom::Stats LoopbackClassroom::stats() const
{
    return m_room->stats();
}

void LoopbackClassroom::setRecording(bool on)
{
    m_room->setRecording(on);
}

QVector<LoopbackClassroom::DeliveryRecord> LoopbackClassroom::deliveryLog() const
{
    return m_room->deliveryLog();
}

QVector<LoopbackClassroom::VideoRecord> LoopbackClassroom::videoLog() const
{
    return m_room->videoLog();
}

QVector<LoopbackClassroom::ControlRecord> LoopbackClassroom::controlLog() const
{
    return m_room->controlLog();
}

void LoopbackClassroom::clearLogs()
{
    m_room->clearLogs();
}

// This and the overloads below differ only in message type; a null message is dropped by
// deliverToUser().
void LoopbackClassroom::deliverTo(quint64 uid, std::shared_ptr<KV::MultiwayShareDataAck> message)
{
    m_room->deliverToUser(uid, std::move(message));
}

void LoopbackClassroom::deliverTo(quint64 uid, std::shared_ptr<KV::MultiwayShareData::Down> message)
{
    m_room->deliverToUser(uid, std::move(message));
}

void LoopbackClassroom::deliverTo(quint64 uid, std::shared_ptr<KV::MultiwayScreenDescriptionTransmit> message)
{
    m_room->deliverToUser(uid, std::move(message));
}

void LoopbackClassroom::deliverTo(quint64 uid, std::shared_ptr<KV::MultiwayShareContrl::Down> message)
{
    m_room->deliverToUser(uid, std::move(message));
}

void LoopbackClassroom::deliverTo(quint64 uid, std::shared_ptr<KV::ClassGroupTransferData::Response> message)
{
    m_room->deliverToUser(uid, std::move(message));
}

int LoopbackClassroom::pendingDeliveries() const
{
    return m_room->pendingDeliveries();
}

void LoopbackClassroom::flush()
{
    // Each pass runs what is posted; reordered deliveries need a few more.
    for (int pass = 0; pass < 16 && m_room->pendingDeliveries() > 0; ++pass)
        QCoreApplication::sendPostedEvents();
}
