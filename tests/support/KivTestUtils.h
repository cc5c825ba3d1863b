#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace KivTest {

// How long a wait for something that must happen may take: generous, so that
// a loaded machine passes; a wait that succeeds ends as soon as it can.
constexpr int kWaitMs = 30000;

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
bool waitForSignal(const Sender *sender, Signal signal, int timeoutMs = kWaitMs)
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
template <typename Condition> bool waitUntil(Condition condition, int timeoutMs = kWaitMs)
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

// Until no timer of owner (or of its children) with this interval is
// running: a guard's time is over. A QTest::qWait of the interval may end,
// on a loaded machine, before the timer was processed.
inline bool waitTimersFired(const QObject *owner, int intervalMs, int timeoutMs = kWaitMs)
{
    return waitUntil(
        [owner, intervalMs] {
            for (const QTimer *timer : owner->findChildren<QTimer *>()) {
                if (timer->interval() == intervalMs && timer->isActive())
                    return false;
            }
            return true;
        },
        timeoutMs);
}

// Once a modal widget of type Dialog is active and ready(dialog) holds, hands
// it to act, once. It looks every 10 ms on whatever event loop runs (the
// dialog's own included), so it is set up before the call that shows the
// dialog; the poll belongs to owner.
template <typename Dialog, typename Act>
void whenModal(QObject *owner, Act act, std::function<bool(Dialog *)> ready = nullptr)
{
    auto *poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, owner, [poll, act, ready] {
        auto *dialog = dynamic_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog || (ready && !ready(dialog)))
            return;
        poll->stop();
        poll->deleteLater();
        act(dialog);
    });
    poll->start(10);
}

// Counts the style changes each living object hears from its creation on:
// each polish of a tree that style sheets reach sends them again.
class StyleChanges : public QObject
{
public:
    StyleChanges();
    int of(QObject *object) const { return m_counts.value(object); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHash<QObject *, int> m_counts;
};

} // namespace KivTest
