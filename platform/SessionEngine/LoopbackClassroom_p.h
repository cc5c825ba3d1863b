/*
 * Declares the state that the transports of one in-process classroom share: who has joined, which
 * screens are shared and by which pieces, and the odds of loss, duplication and reordering.
 * Messages enter through public calls that name the sending transport, and the private post
 * templates take a target transport together with the CommandScreenShare signal that is to carry
 * the message. Logs and counters sit beside this state and are read back as copies.
 */
#pragma once

#include "CommandScreenShare.h"
#include "LoopbackClassroom.h"

#include <QMutex>
#include <QRandomGenerator>

#include <atomic>
#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace SessionEngineDetail {

// The shared state behind a LoopbackClassroom; transports keep it alive so a
// classroom may go before them.
class Room
{
public:
    using Path = LoopbackClassroom::Path;

    Room(quint64 channelId, quint32 seed);

    quint64 channelId() const { return m_channelId; }
    quint64 joiningUser() const;
    void setJoiningUser(quint64 uid);

    void join(CommandScreenShare *transport, quint64 uid);
    void leave(CommandScreenShare *transport);
    void close();
    int memberCount(quint64 uid) const;

    void setSeed(quint32 seed);
    void setLoss(Path path, double probability);
    void setDuplication(double probability);
    void setReordering(double probability);
    void setRecording(bool on);
    LoopbackClassroom::Stats stats() const;
    QVector<LoopbackClassroom::VideoRecord> videoLog() const;
    QVector<LoopbackClassroom::DeliveryRecord> deliveryLog() const;
    QVector<LoopbackClassroom::ControlRecord> controlLog() const;
    void clearLogs();
    // Reads the atomic counter without m_mutex, so the number may be out of date as soon as it is
    // returned.
    int pendingDeliveries() const { return m_inFlight->load(); }

    void video(CommandScreenShare *from, const LoopbackClassroom::VideoRecord &record);
    void control(CommandScreenShare *from, const LoopbackClassroom::ControlRecord &record);
    void describe(CommandScreenShare *from, const std::vector<ScreenSourceInfo> &sources);
    void ask(CommandScreenShare *from, const std::vector<VideoDataBlock> &blocks, quint64 sourceUid,
             quint8 groupId, quint32 screenId);
    void custom(CommandScreenShare *from, quint64 targetUid, const QByteArray &payload);

    template <typename Message>
    void deliverToUser(quint64 uid, std::shared_ptr<Message> message);

private:
    // Orders screens by source first, then group, then screen, so {1, 2, 9} comes before {1, 3, 0}
    // and all screens of one source lie next to each other in m_screens.
    struct ScreenKey {
        quint64 source;
        quint8 group;
        quint32 screen;
        bool operator<(const ScreenKey &other) const
        {
            return std::tie(source, group, screen) < std::tie(other.source, other.group, other.screen);
        }
    };
    // Both vectors are indexed by piece number and must keep the same length. The flag settles
    // whether a piece is there, since an empty byte array alone cannot tell a missing piece from
    // one without content.
    struct Block {
        quint32 version = 0;
        std::vector<QByteArray> pieces; // one per piece; empty until it arrives
        std::vector<bool> arrived;
    };
    struct Screen {
        quint32 version = 0;
        QByteArray info;
        quint16 totalBlocks = 0;
        quint8 shareFlag = 0;
        std::map<quint16, Block> blocks;
        // Plain pointers that keep no transport alive; the same goes for Member::transport, so an
        // entry must go before its transport does.
        std::set<CommandScreenShare *> viewers;
    };
    struct Member {
        CommandScreenShare *transport;
        quint64 uid;
    };

    bool roll(double probability);
    bool isMember(const CommandScreenShare *transport) const;
    template <typename Message>
    using Signal = void (CommandScreenShare::*)(std::shared_ptr<Message>);
    template <typename Message>
    void post(CommandScreenShare *to, Path path, const Message &message, Signal<Message> signal);
    template <typename Message>
    void record(const CommandScreenShare *to, Path path, const Message &message, bool lost);
    template <typename Message>
    void postNow(CommandScreenShare *to, std::shared_ptr<Message> message, Signal<Message> signal, int hops);
    std::shared_ptr<KV::MultiwayShareData::Down> piece(const ScreenKey &key, const Screen &screen,
                                                       quint16 index, const Block &block, quint8 k) const;

    const quint64 m_channelId;
    // Mutable so that const readers can lock it too. A default QMutex is not recursive, so code
    // that holds it must not lock it again on the same thread.
    mutable QMutex m_mutex;
    bool m_closed = false;
    quint64 m_joiningUser = 0;
    std::vector<Member> m_members;
    std::map<ScreenKey, Screen> m_screens;
    // Equal seeds give equal number sequences, so a run repeats only if the draws also happen in
    // the same order.
    QRandomGenerator m_random;
    std::map<Path, double> m_loss;
    double m_duplication = 0.0;
    double m_reordering = 0.0;
    bool m_recording = true;
    LoopbackClassroom::Stats m_stats;
    QVector<LoopbackClassroom::VideoRecord> m_videoLog;
    QVector<LoopbackClassroom::DeliveryRecord> m_deliveryLog;
    QVector<LoopbackClassroom::ControlRecord> m_controlLog;
    // Held by shared pointer, so a delivery under way can keep the counter without keeping the
    // Room.
    std::shared_ptr<std::atomic<int>> m_inFlight = std::make_shared<std::atomic<int>>(0);
};

// The classroom new transports join.
std::shared_ptr<Room> currentRoom();

} // namespace SessionEngineDetail
