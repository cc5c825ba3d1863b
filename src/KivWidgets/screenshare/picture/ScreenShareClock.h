#pragma once

#include "kivwidgets_global.h"

#include <QtGlobal>

#include <functional>
#include <memory>

class QObject;

// A single-shot timer of the screen-share cycles; start() restarts it.
class KIVWIDGETS_AUTOTEST_EXPORT ScreenShareTimer
{
public:
    virtual ~ScreenShareTimer();
    virtual void start(int ms) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int interval() const = 0;
};

// Time as the screen-share senders see it: epoch seconds and their timers.
// The system clock runs on QTimer; tests install a clock they drive by hand.
class KIVWIDGETS_AUTOTEST_EXPORT ScreenShareClock
{
public:
    virtual ~ScreenShareClock();
    virtual quint32 epochSeconds() const = 0;
    // A timer owned by the caller that calls timeout on owner's thread.
    virtual std::unique_ptr<ScreenShareTimer> createTimer(QObject *owner, std::function<void()> timeout) = 0;

    static ScreenShareClock *instance();
    // nullptr restores the system clock. The clock must outlive the timers it made.
    static void install(ScreenShareClock *clock);
};
