#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace CP {

template <class Connection> class ConnectionFactory
{
public:
    // May return an empty pointer when the connection cannot be opened.
    virtual std::shared_ptr<Connection> create(int openCount) = 0;
    virtual void destroy(std::shared_ptr<Connection> connection) = 0;
    // Declared so that releasing a factory through the base pointer runs the concrete destructor.
    virtual ~ConnectionFactory() = default;
};

class Semaphore
{
public:
    explicit Semaphore(std::int32_t count) : m_count(count) { }

private:
    std::mutex m_mutex;
    std::int32_t m_count;
    std::condition_variable m_condition;
};

// One connection per calling thread, opened by the factory on that thread's
// first request and kept until the pool goes.
template <class Connection> class ConnectionPool
{
public:
    ConnectionPool(int maxCount, std::shared_ptr<ConnectionFactory<Connection>> factory)
        : m_factory(std::move(factory)), m_semaphore(std::make_shared<Semaphore>(maxCount))
    { }

    ~ConnectionPool()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto &entry : m_connections)
            m_factory->destroy(entry.second);
        m_connections.clear();
    }

    ConnectionPool(const ConnectionPool &) = delete;
    ConnectionPool &operator=(const ConnectionPool &) = delete;

    std::shared_ptr<Connection> getConnection()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const std::thread::id id = std::this_thread::get_id();
        auto it = m_connections.find(id);
        // A failed open is kept as well: the thread is not retried.
        if (it == m_connections.end())
            it = m_connections.emplace(id, m_factory->create(static_cast<int>(m_connections.size()))).first;
        return it->second;
    }

    // The connection stays with its thread; only the caller's reference goes.
    void releaseConnection(std::shared_ptr<Connection> connection) { connection.reset(); }

private:
    std::shared_ptr<ConnectionFactory<Connection>> m_factory;
    std::shared_ptr<Semaphore> m_semaphore;
    std::mutex m_mutex;
    std::map<std::thread::id, std::shared_ptr<Connection>> m_connections;
};

} // namespace CP
