/*
 * Checks how a Deferred, its QFuture and the handlers subscribed through observe() behave
 * together. A test typically makes a Deferred, subscribes with a context object, completes,
 * cancels or drops the Deferred, and then spins the event loop until the handler has run. The
 * state of the future changes at once, while handlers are delivered later, on the context's
 * thread. Counters captured by reference record what ran, so they have to outlive the delivery.
 */
#include "AsyncFuture.h"
#include "KivTestUtils.h"

#include <QPointer>
#include <QThread>
#include <QtTest>

#include <memory>

using AsyncFuture::Deferred;

class TestAsyncFuture : public QObject
{
    Q_OBJECT

private slots:
    void completeRunsOnCompletedOnceFromEventLoop();
    void alreadyFinishedFutureIsStillAsynchronous();
    void cancelRunsOnCanceled();
    void lastHolderGoneCancels();
    void copyKeepsDeferredAlive();
    void completeTwiceCompletesOnce();
    void cancelAfterCompleteKeepsCompleted();
    void destroyedContextRunsNothing();
    void handlerRunsOnContextThread();
    void subscribeFromWorkerRunsOnContextThread();
    void valueReachesHandler();
    void nullContextRunsOnCallingThread();
    void handlerMayRunNestedLoopAndDestroyContext();
};

void TestAsyncFuture::completeRunsOnCompletedOnceFromEventLoop()
{
    QObject context;
    auto d = AsyncFuture::deferred<void>();
    int completed = 0;
    int canceled = 0;
    AsyncFuture::observe(d.future()).subscribe(
        &context, [&] { ++completed; }, [&] { ++canceled; });
    d.complete();
    // The future is already finished here, but the handler waits for the event loop, so code after
    // complete() runs before it.
    QCOMPARE(completed, 0);
    QVERIFY(d.future().isFinished());
    QTRY_COMPARE(completed, 1);
    // QTRY_COMPARE stops at the first match; the extra wait gives a second delivery time to show
    // up.
    QTest::qWait(20);
    QCOMPARE(completed, 1);
    QCOMPARE(canceled, 0);
    QVERIFY(!d.future().isCanceled());
}

void TestAsyncFuture::alreadyFinishedFutureIsStillAsynchronous()
{
    QObject context;
    Deferred<void> d;
    d.complete();
    int completed = 0;
    // Subscribing after the fact must not call the handler from inside subscribe(), so callers see
    // the same order either way.
    AsyncFuture::observe(d.future()).subscribe(&context, [&] { ++completed; });
    QCOMPARE(completed, 0);
    QTRY_COMPARE(completed, 1);
}

void TestAsyncFuture::cancelRunsOnCanceled()
{
    QObject context;
    Deferred<void> d;
    int completed = 0;
    int canceled = 0;
    AsyncFuture::observe(d.future()).subscribe(
        &context, [&] { ++completed; }, [&] { ++canceled; });
    d.cancel();
    QVERIFY(d.future().isCanceled());
    // A canceled future also counts as finished, so isFinished() alone does not tell success from
    // cancellation.
    QVERIFY(d.future().isFinished());
    QCOMPARE(canceled, 0);
    QTRY_COMPARE(canceled, 1);
    QTest::qWait(20);
    QCOMPARE(completed, 0);
    QCOMPARE(canceled, 1);
}

void TestAsyncFuture::lastHolderGoneCancels()
{
    QObject context;
    QFuture<void> future;
    int canceled = 0;
    {
        // This is the sole Deferred for the future. Neither the QFuture copy nor the subscription
        // keeps it pending, so leaving the block cancels it.
        Deferred<void> d;
        future = d.future();
        AsyncFuture::observe(future).subscribe(&context, [] {}, [&] { ++canceled; });
        QVERIFY(!future.isFinished());
    }
    QVERIFY(future.isFinished());
    QVERIFY(future.isCanceled());
    QTRY_COMPARE(canceled, 1);
}

void TestAsyncFuture::copyKeepsDeferredAlive()
{
    auto first = std::make_unique<Deferred<void>>();
    Deferred<void> second = *first;
    // Dropping one of two copies must leave the future pending, since the other can still complete
    // it.
    first.reset();
    QVERIFY(!second.future().isFinished());
    second.complete();
    QVERIFY(second.future().isFinished());
    QVERIFY(!second.future().isCanceled());
}

void TestAsyncFuture::completeTwiceCompletesOnce()
{
    QObject context;
    Deferred<void> d;
    Deferred<void> copy = d;
    int completed = 0;
    AsyncFuture::observe(d.future()).subscribe(&context, [&] { ++completed; });
    d.complete();
    // Both copies share one state, so three calls through two objects still amount to one
    // completion.
    copy.complete();
    d.complete();
    QTRY_COMPARE(completed, 1);
    QTest::qWait(20);
    QCOMPARE(completed, 1);
}

void TestAsyncFuture::cancelAfterCompleteKeepsCompleted()
{
    Deferred<void> d;
    d.complete();
    // The first outcome stands: a cancel that comes after completion changes nothing.
    d.cancel();
    QVERIFY(d.future().isFinished());
    QVERIFY(!d.future().isCanceled());
}

void TestAsyncFuture::destroyedContextRunsNothing()
{
    // Destroyed before completion, and destroyed after completion but before
    // the event loop delivered it.
    for (const bool completeFirst : {false, true}) {
        auto context = std::make_unique<QObject>();
        Deferred<void> d;
        int ran = 0;
        // Both handlers raise the same counter, so a wrongly delivered completion and a wrongly
        // delivered cancellation are both caught.
        AsyncFuture::observe(d.future()).subscribe(
            context.get(), [&] { ++ran; }, [&] { ++ran; });
        if (completeFirst)
            d.complete();
        context.reset();
        // In the first pass this is the real completion, with the context already gone. In the
        // second the future was finished before the context went, and this call adds nothing.
        d.complete();
        QTest::qWait(30);
        QCOMPARE(ran, 0);
    }
}

void TestAsyncFuture::handlerRunsOnContextThread()
{
    QObject context;
    Deferred<void> d;
    QThread *ranOn = nullptr;
    AsyncFuture::observe(d.future()).subscribe(&context,
                                               [&] { ranOn = QThread::currentThread(); });
    // The worker completes its own copy of the Deferred; mutable is needed because by-value
    // captures are const otherwise.
    std::unique_ptr<QThread> worker(QThread::create([d]() mutable { d.complete(); }));
    worker->start();
    // wait() blocks without running this thread's event loop, so the handler cannot run before the
    // QTRY below. It then writes ranOn on this very thread, which is why a plain pointer will do.
    QVERIFY(worker->wait(KivTest::kWaitMs));
    QTRY_VERIFY(ranOn != nullptr);
    QCOMPARE(ranOn, QThread::currentThread());
}

void TestAsyncFuture::subscribeFromWorkerRunsOnContextThread()
{
    // The context lives on a worker thread with its own event loop.
    QThread worker;
    worker.start();
    auto *context = new QObject;
    context->moveToThread(&worker);
    Deferred<void> d;
    // Written on the worker and polled here, hence atomic.
    std::atomic<QThread *> ranOn{nullptr};
    AsyncFuture::observe(d.future()).subscribe(context,
                                               [&] { ranOn = QThread::currentThread(); });
    d.complete();
    QTRY_VERIFY(ranOn.load() != nullptr);
    QCOMPARE(ranOn.load(), &worker);
    // The context is deleted on the thread it lives on. The blocking call returns once that is
    // done, so the worker's loop is not stopped too early.
    QMetaObject::invokeMethod(context, [context] { delete context; }, Qt::BlockingQueuedConnection);
    worker.quit();
    // A QThread must have stopped before it is destroyed, and worker is a local.
    QVERIFY(worker.wait(KivTest::kWaitMs));
}

void TestAsyncFuture::valueReachesHandler()
{
    QObject context;
    Deferred<int> d;
    int value = 0;
    bool plainRan = false;
    // Observing the Deferred itself hands the value to the handler, while observing its future
    // calls a handler without arguments. Both must run for one completion.
    AsyncFuture::observe(d).subscribe(&context, [&](int v) { value = v; });
    AsyncFuture::observe(d.future()).subscribe(&context, [&] { plainRan = true; });
    d.complete(42);
    QTRY_COMPARE(value, 42);
    QTRY_VERIFY(plainRan);
    QCOMPARE(d.future().result(), 42);

    int canceled = 0;
    {
        // Going out of scope uncompleted has to cancel a Deferred with a value type just as it
        // does a void one.
        Deferred<QString> dropped;
        AsyncFuture::observe(dropped).subscribe(
            &context, [](const QString &) {}, [&] { ++canceled; });
    }
    QTRY_COMPARE(canceled, 1);
}

void TestAsyncFuture::nullContextRunsOnCallingThread()
{
    Deferred<void> d;
    QThread *ranOn = nullptr;
    AsyncFuture::observe(d.future()).subscribe(nullptr, [&] { ranOn = QThread::currentThread(); });
    d.complete();
    // Without a context the call is still delivered later, not made from inside complete().
    QVERIFY(ranOn == nullptr);
    QTRY_COMPARE(ranOn, QThread::currentThread());
}

void TestAsyncFuture::handlerMayRunNestedLoopAndDestroyContext()
{
    // A modal dialog runs its own event loop inside the handler and may take
    // the context down with it.
    auto *context = new QObject;
    QPointer<QObject> watchContext(context);
    Deferred<void> d;
    int completed = 0;
    AsyncFuture::observe(d.future()).subscribe(context, [&] {
        ++completed;
        // The handler stays on the stack while this loop delivers events for 20 ms, and then
        // deletes its own context. A completion delivered again by the nested loop would bring the
        // count to 2.
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
        delete context;
    });
    d.complete();
    QTRY_VERIFY(watchContext.isNull());
    QTest::qWait(20);
    QCOMPARE(completed, 1);
}

// Nothing here needs a window, so a core application's event loop is enough.
QTEST_GUILESS_MAIN(TestAsyncFuture)
#include "tst_asyncfuture.moc"
