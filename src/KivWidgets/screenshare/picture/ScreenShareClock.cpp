/*
 * Supplies the process-wide clock: the installed one if there is one, otherwise a system clock
 * made on first use, whose timers wrap QTimer.
 */
#include "ScreenShareClock.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>

namespace {

class SystemTimer : public ScreenShareTimer
{
public:
    SystemTimer(QObject *owner, std::function<void()> timeout) : m_timer(new QTimer(owner))
    {
        m_timer->setSingleShot(true);
        QObject::connect(m_timer, &QTimer::timeout, m_timer, std::move(timeout));
    }
    ~SystemTimer() override { delete m_timer.data(); }
    void start(int ms) override { m_timer->start(ms); }
    void stop() override { m_timer->stop(); }
    bool isActive() const override { return m_timer->isActive(); }
    int interval() const override { return m_timer->interval(); }

private:
    // Turns null when the owner destroys its child first, so the destructor then deletes nothing.
    // The other calls go straight through the pointer and need the owner alive.
    QPointer<QTimer> m_timer; // a child of the owner
};

class SystemClock : public ScreenShareClock
{
public:
    quint32 epochSeconds() const override { return quint32(QDateTime::currentSecsSinceEpoch()); }
    std::unique_ptr<ScreenShareTimer> createTimer(QObject *owner, std::function<void()> timeout) override
    {
        return std::make_unique<SystemTimer>(owner, std::move(timeout));
    }
};

// Not owned: install() deletes neither the clock it replaces nor the one it is given.
ScreenShareClock *g_installed = nullptr;

} // namespace

ScreenShareTimer::~ScreenShareTimer() = default;
ScreenShareClock::~ScreenShareClock() = default;

ScreenShareClock *ScreenShareClock::instance()
{
    static SystemClock system;
    return g_installed ? g_installed : &system;
}

void ScreenShareClock::install(ScreenShareClock *clock)
{
    g_installed = clock;
}
