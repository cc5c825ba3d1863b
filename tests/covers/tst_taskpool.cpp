#include "covers/TaskPool"

#include "MessageCapture.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace {

std::atomic<int> s_tokensDestroyed { 0 };

// Shared by every copy of a functor: its destruction means the last copy is gone.
struct Token {
    ~Token() { ++s_tokensDestroyed; }
};

struct CountedCall {
    std::shared_ptr<Token> token;
    std::atomic<int> *ran;
    int operator()() const { return ++*ran; }
};

bool isReady(const std::future<int> &future)
{
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool isBrokenPromise(std::future<int> &future)
{
    try {
        future.get();
    } catch (const std::future_error &error) {
        return error.code() == std::future_errc::broken_promise;
    }
    return false;
}

} // namespace

class TestTaskPool : public QObject
{
    Q_OBJECT

private slots:
    void init() { s_tokensDestroyed = 0; }

    void commitReturnsResults()
    {
        TP::TaskPool pool(4);
        std::vector<std::future<int>> futures;
        for (int i = 0; i < 50; ++i)
            futures.push_back(pool.commit([](int a, int b) { return a * b; }, i, 3));
        for (int i = 0; i < 50; ++i)
            QCOMPARE(futures[i].get(), i * 3);

        std::atomic<int> hits { 0 };
        std::future<void> done = pool.commit([&hits] { ++hits; });
        done.get();
        QCOMPARE(hits.load(), 1);
    }

    void argumentsAreCopied()
    {
        TP::TaskPool pool(1);
        auto shared = std::make_shared<int>(7);
        int value = 1;
        std::future<int> future = pool.commit([](std::shared_ptr<int> p, int v) { return *p + v; }, shared, value);
        value = 100;
        QCOMPARE(future.get(), 8);
    }

    void exceptionIsKeptInFuture()
    {
        TP::TaskPool pool(1);
        std::future<int> failing = pool.commit([]() -> int { throw std::runtime_error("boom"); });
        QVERIFY_EXCEPTION_THROWN(failing.get(), std::runtime_error);
        QCOMPARE(pool.commit([] { return 5; }).get(), 5);
    }

    void sizeZeroGivesOneWorkerInCommitOrder_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("0") << 0;
        QTest::newRow("1") << 1;
    }

    void sizeZeroGivesOneWorkerInCommitOrder()
    {
        QFETCH(int, size);
        TP::TaskPool pool(static_cast<std::uint16_t>(size));
        std::mutex mutex;
        std::vector<int> order;
        std::set<std::thread::id> threads;
        std::atomic<int> running { 0 };
        std::atomic<bool> overlapped { false };
        std::vector<std::future<void>> futures;
        for (int i = 0; i < 20; ++i) {
            futures.push_back(pool.commit([&, i] {
                if (++running > 1)
                    overlapped = true;
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    order.push_back(i);
                    threads.insert(std::this_thread::get_id());
                }
                std::this_thread::yield();
                --running;
            }));
        }
        for (auto &future : futures)
            future.get();
        QCOMPARE(threads.size(), std::size_t(1));
        QVERIFY(!overlapped);
        for (int i = 0; i < 20; ++i)
            QCOMPARE(order[i], i);
    }

    void commitAfterStopIsLoggedAndNotRun()
    {
        MessageCapture capture;
        TP::TaskPool pool(2);
        pool.stop();
        std::atomic<int> ran { 0 };
        std::future<int> first = pool.commit(CountedCall { std::make_shared<Token>(), &ran });
        std::future<int> second = pool.commit(CountedCall { std::make_shared<Token>(), &ran });
        QVERIFY(isReady(first));
        QVERIFY(isBrokenPromise(first));
        QVERIFY(isBrokenPromise(second));
        QCOMPARE(ran.load(), 0);
        QCOMPARE(s_tokensDestroyed.load(), 2);
        QCOMPARE(capture.messages(QtInfoMsg), QStringList({ "task pool is stoped", "task pool is stoped" }));
        pool.stop();
        KIV_VERIFY_NO_PROBLEMS(capture);
    }

    // Both workers are held in calls while the pool is stopped (or destroyed)
    // on another thread; each held call ends only once the pool refuses a
    // commit. The running calls end normally, nothing queued starts, and the
    // queued calls are dropped, each exactly once.
    void stopDropsQueuedCalls_data()
    {
        QTest::addColumn<bool>("destroy");
        QTest::newRow("stop") << false;
        QTest::newRow("destructor") << true;
    }

    void stopDropsQueuedCalls()
    {
        QFETCH(bool, destroy);
        MessageCapture capture;
        auto pool = std::make_unique<TP::TaskPool>(2);
        TP::TaskPool *raw = pool.get();
        std::promise<void> filled;
        std::shared_future<void> queueFilled = filled.get_future().share();
        std::atomic<int> started { 0 };
        std::vector<std::future<int>> held;
        for (int i = 0; i < 2; ++i)
            held.push_back(pool->commit([&started, queueFilled, raw] {
                ++started;
                queueFilled.wait();
                while (!isReady(raw->commit([] { return 0; })))
                    std::this_thread::yield();
                return 1;
            }));
        while (started.load() < 2)
            std::this_thread::yield();

        std::atomic<int> ran { 0 };
        std::vector<std::future<int>> queued;
        for (int i = 0; i < 10; ++i)
            queued.push_back(pool->commit(CountedCall { std::make_shared<Token>(), &ran }));
        filled.set_value();

        std::thread stopper([&] {
            if (destroy)
                pool.reset();
            else
                pool->stop();
        });
        stopper.join();

        for (auto &future : held)
            QCOMPARE(future.get(), 1);
        QCOMPARE(ran.load(), 0);
        for (auto &future : queued) {
            QVERIFY(isReady(future));
            QVERIFY(isBrokenPromise(future));
        }
        // The shared state keeps the call until its future is read.
        QCOMPARE(s_tokensDestroyed.load(), 10);
        pool.reset();
        QCOMPARE(capture.messages(QtInfoMsg), QStringList({ "task pool is stoped", "task pool is stoped" }));
        KIV_VERIFY_NO_PROBLEMS(capture);
    }

    void concurrentStopCallsAllWait()
    {
        TP::TaskPool pool(3);
        std::atomic<int> finished { 0 };
        for (int i = 0; i < 3; ++i)
            pool.commit([&finished] {
                std::this_thread::yield();
                ++finished;
            });
        std::vector<std::thread> stoppers;
        std::vector<int> seen(4, -1);
        for (int i = 0; i < 4; ++i)
            stoppers.emplace_back([&, i] {
                pool.stop();
                seen[i] = finished.load();
            });
        for (auto &stopper : stoppers)
            stopper.join();
        // No call runs any more once any stop has returned.
        for (int value : seen)
            QCOMPARE(value, finished.load());
    }

    void manyThreadsCommitAtOnce()
    {
        TP::TaskPool pool(5);
        std::atomic<int> sum { 0 };
        std::vector<std::thread> committers;
        std::vector<std::vector<std::future<int>>> futures(8);
        for (int t = 0; t < 8; ++t)
            committers.emplace_back([&, t] {
                for (int i = 0; i < 200; ++i)
                    futures[t].push_back(pool.commit([&sum](int v) { return sum += v; }, 1));
            });
        for (auto &committer : committers)
            committer.join();
        for (auto &list : futures)
            for (auto &future : list)
                future.get();
        QCOMPARE(sum.load(), 8 * 200);
    }
};

QTEST_GUILESS_MAIN(TestTaskPool)
#include "tst_taskpool.moc"
