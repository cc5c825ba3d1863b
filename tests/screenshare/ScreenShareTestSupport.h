#pragma once

#include "screenshare/capture/ScreenShareSource.h"
#include "screenshare/picture/ScreenShareClock.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace ScreenShareTest {

// A clock driven by hand: advance() jumps from timer to timer, so sixteen
// seconds of sharing pass without waiting. Installed while it lives.
class ManualClock : public ScreenShareClock
{
public:
    explicit ManualClock(qint64 startMs = 1700000000000) : m_now(startMs) { ScreenShareClock::install(this); }
    ~ManualClock() override { ScreenShareClock::install(nullptr); }

    quint32 epochSeconds() const override { return quint32(m_now / 1000); }
    std::unique_ptr<ScreenShareTimer> createTimer(QObject *, std::function<void()> timeout) override
    {
        return std::make_unique<Timer>(this, std::move(timeout));
    }

    // Runs before each timer fires, e.g. to deliver what the network carries.
    void setBeforeFire(std::function<void()> fn) { m_beforeFire = std::move(fn); }
    qint64 now() const { return m_now; }

    void advance(qint64 ms)
    {
        const qint64 target = m_now + ms;
        while (fireNext(target)) { }
        m_now = target;
    }

    // Fires the earliest timer due by limit; false when none is.
    bool fireNext(qint64 limit)
    {
        Timer *next = nullptr;
        for (Timer *t : m_timers) {
            if (t->active && t->due <= limit
                && (!next || t->due < next->due || (t->due == next->due && t->seq < next->seq)))
                next = t;
        }
        if (!next)
            return false;
        m_now = std::max(m_now, next->due);
        next->active = false;
        if (m_beforeFire)
            m_beforeFire();
        next->timeout();
        return true;
    }

    // Fires the next timer whenever it is due.
    bool fireNext() { return fireNext(std::numeric_limits<qint64>::max()); }

private:
    struct Timer : ScreenShareTimer {
        Timer(ManualClock *c, std::function<void()> fn) : clock(c), timeout(std::move(fn))
        {
            clock->m_timers.push_back(this);
        }
        ~Timer() override { clock->m_timers.erase(std::find(clock->m_timers.begin(), clock->m_timers.end(), this)); }
        void start(int ms) override
        {
            active = true;
            interval_ = ms;
            due = clock->m_now + ms;
            seq = ++clock->m_seq;
        }
        void stop() override { active = false; }
        bool isActive() const override { return active; }
        int interval() const override { return interval_; }

        ManualClock *clock;
        std::function<void()> timeout;
        bool active = false;
        int interval_ = 0;
        qint64 due = 0;
        quint64 seq = 0;
    };

    qint64 m_now;
    quint64 m_seq = 0;
    std::vector<Timer *> m_timers;
    std::function<void()> m_beforeFire;
};

// What the fake screen shows; tests change it while a sender runs.
struct FakeScreen {
    QImage frame;
    QPoint cursor { -100000, -100000 };
    QPixmap cursorPicture;
    int grabs = 0;
};

// Serves the pictures of a FakeScreen to every sender built while it lives.
class FakeSourceScope
{
public:
    FakeSourceScope() : screen(std::make_shared<FakeScreen>())
    {
        std::shared_ptr<FakeScreen> s = screen;
        ScreenShareSource::setFactory([s] { return std::make_unique<Source>(s); });
    }
    ~FakeSourceScope() { ScreenShareSource::setFactory({}); }

    std::shared_ptr<FakeScreen> screen;

private:
    struct Source : ScreenShareSource {
        explicit Source(std::shared_ptr<FakeScreen> s) : screen(std::move(s)) { }
        QImage grabScreen(const QRect &) override
        {
            ++screen->grabs;
            return screen->frame;
        }
        QImage grabWindow(quint64) override
        {
            ++screen->grabs;
            return screen->frame;
        }
        QPoint cursorPos() const override { return screen->cursor; }
        QPixmap cursorPicture() const override { return screen->cursorPicture; }
        std::shared_ptr<FakeScreen> screen;
    };
};

// The next picture of a share whose picture is one block, as the classroom
// carried it: the clock runs and the events are served until a block version
// above *seenVersion arrives whole (it then becomes *seenVersion), or the
// timeout passes (null).
template <typename Room>
QImage nextOneBlockPicture(ManualClock &clock, const Room &room, quint32 screenId, quint32 *seenVersion, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        clock.advance(100);
        QTest::qWait(10);
        quint32 version = 0;
        std::map<int, QByteArray> pieces;
        for (const auto &r : room.videoLog()) {
            if (r.screenId != screenId || r.blockIndex != 0 || r.blockVersion <= *seenVersion)
                continue;
            if (r.blockVersion > version) {
                version = r.blockVersion;
                pieces.clear();
            }
            if (r.blockVersion == version)
                pieces[r.pieceIndex] = r.piece;
        }
        if (version == 0)
            continue;
        *seenVersion = version;
        QByteArray encoded;
        for (const auto &p : pieces)
            encoded += p.second;
        return QImage::fromData(encoded).convertToFormat(QImage::Format_RGB32);
    }
    return {};
}

} // namespace ScreenShareTest
