/*
 * Checks the pool's rule of one connection per thread, with a recording factory in place of a
 * database. The factory notes the open count of each request and every connection handed back, and
 * a connection carries its open count as its serial, so a test can tell which open made it. Each
 * test owns the counter of living factories, which therefore outlives pool and factory and can
 * show that the factory is gone.
 */
#include "covers/ConnectionPool.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

struct Connection {
    int serial;
};

class Factory : public CP::ConnectionFactory<Connection>
{
public:
    // Open counts start at 0, so the default of -1 makes no open fail. The counter must outlive
    // the factory, whose destructor writes to it.
    explicit Factory(std::atomic<int> *alive, int failAt = -1) : m_alive(alive), m_failAt(failAt) { ++*m_alive; }
    ~Factory() override { --*m_alive; }

    std::shared_ptr<Connection> create(int openCount) override
    {
        // Several threads can open connections at once, and they all append to the same vector.
        std::lock_guard<std::mutex> lock(mutex);
        // Recorded before the failure check, so failed opens are listed too.
        createArgs.push_back(openCount);
        if (openCount == m_failAt)
            return nullptr;
        return std::make_shared<Connection>(Connection { openCount });
    }

    void destroy(std::shared_ptr<Connection> connection) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Holding the pointer keeps the connection alive for later comparison; null pointers are
        // recorded as well.
        destroyed.push_back(connection);
    }

    std::mutex mutex;
    std::vector<int> createArgs;
    std::vector<std::shared_ptr<Connection>> destroyed;

private:
    std::atomic<int> *m_alive;
    int m_failAt;
};

using Pool = CP::ConnectionPool<Connection>;

// The thread has ended by the time this returns, and the result is null if its open failed.
std::shared_ptr<Connection> fromNewThread(Pool &pool)
{
    std::shared_ptr<Connection> connection;
    std::thread([&] { connection = pool.getConnection(); }).join();
    return connection;
}

} // namespace

class TestConnectionPool : public QObject
{
    Q_OBJECT

private slots:
    void oneConnectionPerThread()
    {
        std::atomic<int> alive { 0 };
        auto factory = std::make_shared<Factory>(&alive);
        Pool pool(5, factory);
        // Building the pool opens nothing; the first request does.
        QVERIFY(factory->createArgs.empty());

        auto first = pool.getConnection();
        // Releasing doesn't end the thread's claim: the next request gives the same connection
        // back.
        pool.releaseConnection(first);
        auto again = pool.getConnection();
        QVERIFY(first);
        QCOMPARE(again, first);

        auto other = fromNewThread(pool);
        QVERIFY(other);
        QVERIFY(other != first);
        // Two opens for three requests on this thread and another: the count passed is 0 first,
        // then 1.
        QCOMPARE(factory->createArgs, std::vector<int>({ 0, 1 }));
    }

    // More threads than the maximum count still each get their own connection.
    void manyThreadsAtOnce()
    {
        std::atomic<int> alive { 0 };
        auto factory = std::make_shared<Factory>(&alive);
        Pool pool(5, factory);
        const int count = 12;
        std::vector<std::shared_ptr<Connection>> got(count);
        std::vector<char> stable(count, 0); // not vector<bool>: each thread writes its own byte
        std::atomic<int> arrived { 0 };
        std::vector<std::thread> threads;
        for (int i = 0; i < count; ++i)
            threads.emplace_back([&, i] {
                // Each thread writes only its own element of a vector sized beforehand, so no lock
                // is needed.
                got[i] = pool.getConnection();
                ++arrived;
                // Stay alive until all have asked, so every thread id is distinct.
                while (arrived.load() < count)
                    std::this_thread::yield();
                stable[i] = pool.getConnection() == got[i];
            });
        for (auto &thread : threads)
            thread.join();
        std::set<Connection *> distinct;
        for (int i = 0; i < count; ++i) {
            QVERIFY(got[i]);
            QVERIFY(stable[i]);
            distinct.insert(got[i].get());
        }
        QCOMPARE(int(distinct.size()), count);
        std::vector<int> args = factory->createArgs;
        // The threads may open in any order, so the counts are sorted before checking that 0 to 11
        // each occur once.
        std::sort(args.begin(), args.end());
        for (int i = 0; i < count; ++i)
            QCOMPARE(args[i], i);
    }

    void failedOpenIsKeptForThatThread()
    {
        std::atomic<int> alive { 0 };
        auto factory = std::make_shared<Factory>(&alive, 0);
        Pool pool(5, factory);
        QVERIFY(!pool.getConnection());
        QVERIFY(!pool.getConnection());
        // The null result is remembered: the second request doesn't reach the factory again.
        QCOMPARE(factory->createArgs, std::vector<int>({ 0 }));

        auto other = fromNewThread(pool);
        QVERIFY(other);
        // The failed open counted as number 0, so the next thread's connection is number 1.
        QCOMPARE(other->serial, 1);
    }

    void destructorDestroysEveryConnectionOnce()
    {
        std::atomic<int> alive { 0 };
        std::shared_ptr<Connection> mine;
        std::weak_ptr<Factory> watch;
        std::vector<std::shared_ptr<Connection>> destroyed;
        {
            // Open 0, on this thread, succeeds and open 1, on the other thread, fails, so the pool
            // holds one connection and one null.
            auto factory = std::make_shared<Factory>(&alive, 1);
            watch = factory;
            {
                auto pool = std::make_unique<Pool>(5, factory);
                mine = pool->getConnection();
                QVERIFY(!fromNewThread(*pool));
                // The pool goes first, while the local pointer still keeps the factory and its
                // list alive for the copy below.
                pool.reset();
            }
            destroyed = factory->destroyed;
        }
        QCOMPARE(destroyed.size(), std::size_t(2));
        QCOMPARE(std::count(destroyed.begin(), destroyed.end(), mine), 1);
        // The failed open's null is passed to destroy() as well, so it accounts for the second
        // entry.
        QCOMPARE(std::count(destroyed.begin(), destroyed.end(), nullptr), 1);
        // The last owner let go through the base pointer: the concrete destructor ran.
        QVERIFY(watch.expired());
        QCOMPARE(alive.load(), 0);
    }

    void factoryReleasedThroughBase()
    {
        std::atomic<int> alive { 0 };
        {
            // Deleting through the base pointer reaches Factory's destructor, and so brings the
            // counter back to 0, only because the base destructor is virtual.
            std::unique_ptr<CP::ConnectionFactory<Connection>> base(new Factory(&alive));
            QCOMPARE(alive.load(), 1);
        }
        QCOMPARE(alive.load(), 0);
    }
};

QTEST_GUILESS_MAIN(TestConnectionPool)
#include "tst_connectionpool.moc"
