#pragma once

#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <queue>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace TP {

// Fixed set of standard threads running committed calls in commit order.
// Once stopped, no queued call starts any more: stop waits for the running
// calls, and the calls still queued are dropped, so their futures report a
// broken promise instead of blocking their waiters.
class TaskPool
{
public:
    explicit TaskPool(std::uint16_t size)
    {
        const std::uint16_t count = size == 0 ? 1 : size;
        m_workers.reserve(count);
        for (std::uint16_t i = 0; i < count; ++i)
            m_workers.emplace_back([this] { run(); });
    }

    ~TaskPool() { stop(); }

    TaskPool(const TaskPool &) = delete;
    TaskPool &operator=(const TaskPool &) = delete;

    // Arguments are copied into the task; the call runs later on a worker.
    template <class F, class... Args> auto commit(F &&f, Args &&...args)
    {
        auto call = [f = std::forward<F>(f), bound = std::make_tuple(std::forward<Args>(args)...)]() mutable {
            return std::apply(f, bound);
        };
        using Result = decltype(call());
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(call));
        std::future<Result> future = task->get_future();
        {
            // Tested under the lock so nothing can slip into the queue after stop has emptied it.
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_stopped) {
                m_tasks.emplace([task] { (*task)(); });
                task.reset();
            }
        }
        if (task) {
            qInfo("task pool is stoped");
            return future;
        }
        m_condition.notify_one();
        return future;
    }

    // Ends the pool for good; blocks until every worker has ended, also when
    // another thread is already stopping it. Must not run on a worker.
    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopped = true;
        }
        m_condition.notify_all();
        std::call_once(m_joined, [this] {
            for (std::thread &worker : m_workers)
                worker.join();
            std::queue<std::function<void()>, std::deque<std::function<void()>>> dropped;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                dropped.swap(m_tasks);
            }
            // Dropped outside the lock: a bound argument's destructor may commit again.
        });
    }

private:
    void run()
    {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_condition.wait(lock, [this] { return m_stopped || !m_tasks.empty(); });
                if (m_stopped)
                    return;
                task = std::move(m_tasks.front());
                m_tasks.pop();
            }
            // A packaged task keeps whatever the call throws in its future.
            task();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_condition;
    std::queue<std::function<void()>, std::deque<std::function<void()>>> m_tasks;
    std::vector<std::thread> m_workers;
    std::once_flag m_joined;
    bool m_stopped = false;
};

} // namespace TP
