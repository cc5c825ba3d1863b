#pragma once

#include "kivwidgets_global.h"

#include <QObject>

// Follows one window from its own thread: polls its rectangle and tells when
// it starts moving (all four edges changed between two polls 100 ms apart)
// and when it rests again.
class KIVWIDGETS_AUTOTEST_EXPORT windowMoveWorker : public QObject
{
    Q_OBJECT
public:
    static constexpr int kIdleMs = 10;
    static constexpr int kFollowMs = 100;

    using QObject::QObject;

public slots:
    void checkWindowMove();
    void updateWindowHwnd(int h);
    void exit();
    void stopCheck();

signals:
    void isMoving();
    void stopMove();
    void finished();

private:
    qint64 hwnd = 0; // the window to follow, 0 for none
    qint64 lastHwnd = 0; // the window whose rectangle was last taken
    bool running = true;
    bool following = false;
};
