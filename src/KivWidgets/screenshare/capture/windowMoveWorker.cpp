#include "windowMoveWorker.h"

#include "DesktopWindows.h"
#include "KivLogging_p.h"
#include "XcbDisplay.h"

#include <QCoreApplication>
#include <QDebug>
#include <QRect>
#include <QThread>

void windowMoveWorker::checkWindowMove()
{
    XcbDisplay display; // the watcher's own connection
    bool moving = false;
    QRect last;
    for (;;) {
        if (!running) {
            emit finished();
            return;
        }
        // The queued slot calls arrive here.
        QCoreApplication::processEvents();
        if (hwnd == 0) {
            QThread::msleep(kIdleMs);
            continue;
        }
        if (hwnd != lastHwnd) {
            lastHwnd = hwnd;
            if (isWindow(display, HWND(hwnd)))
                last = getWindowRect(display, HWND(hwnd));
            QThread::msleep(kIdleMs);
            continue;
        }
        if (following) {
            if (!isWindow(display, HWND(hwnd))) {
                QThread::msleep(kFollowMs);
                continue;
            }
            const QRect now = getWindowRect(display, HWND(hwnd));
            if (now.left() != last.left() && now.top() != last.top() && now.right() != last.right()
                && now.bottom() != last.bottom()) {
                if (!moving) {
                    qCInfo(lcKivScreenshare, "checkWindowMove Send isMoving\n");
                    moving = true;
                    emit isMoving();
                }
            } else if (moving) {
                qCInfo(lcKivScreenshare, "checkWindowMove Send stopMove\n");
                moving = false;
                emit stopMove();
            }
            last = now;
            QThread::msleep(kFollowMs);
            continue;
        }
        if (moving) {
            qCInfo(lcKivScreenshare, "checkWindowMove Send stopMove\n");
            moving = false;
            emit stopMove();
        }
        QThread::msleep(kIdleMs);
    }
}

void windowMoveWorker::updateWindowHwnd(int h)
{
    hwnd = h;
    following = true;
}

void windowMoveWorker::exit()
{
    running = false;
}

void windowMoveWorker::stopCheck()
{
    following = false;
}
