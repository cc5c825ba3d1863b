#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace KivTest {

// Runs a real event loop for the given time. Unlike QTest::qWait it lets
// QtWebEngine's own event sources run at full speed.
void spinEventLoop(int ms);

// The texts Debian's zbarimg reads from the picture, padded first with a white
// border of border pixels (a code needs a quiet zone around it). Empty when
// zbarimg finds no code; a missing zbarimg fails the calling test through a
// warning.
QStringList decodeWithZbar(const QImage &image, int border = 20);

// Runs a real event loop until the signal fires or the timeout passes;
// true when the signal fired.
template <typename Sender, typename Signal>
bool waitForSignal(const Sender *sender, Signal signal, int timeoutMs = 5000)
{
    QEventLoop loop;
    bool fired = false;
    const QMetaObject::Connection c = QObject::connect(sender, signal, &loop, [&] {
        fired = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(c);
    return fired;
}

// Runs a real event loop until the condition holds or the timeout passes;
// true when it held.
template <typename Condition> bool waitUntil(Condition condition, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        spinEventLoop(10);
    }
    return true;
}

} // namespace KivTest
