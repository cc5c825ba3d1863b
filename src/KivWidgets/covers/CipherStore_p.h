#pragma once

#include "ConnectionPool.h"
#include "kivwidgets_global.h"

#include <QByteArray>
#include <QPixmap>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace SQLite {
class Database;
}
namespace KivSQLite {
class KivSqlQuery;
}

// What the encrypted caches (covers, stickers) share: how a connection is
// opened and how the table-version table is read and written.
namespace KivCipherStore {

using DatabasePtr = std::shared_ptr<SQLite::Database>;

// The key of the caches when the settings hold none; files written with it
// must keep opening.
KIVWIDGETS_AUTOTEST_EXPORT extern const char kDefaultKey[];

// One entry of a store's table list.
struct TableEntry {
    int id;
    int version;
    const char *name;
};

// "PRAGMA key='...';" with every quote in the key doubled.
KIVWIDGETS_AUTOTEST_EXPORT QString keyStatement(const QString &key);

// How long a connection waits for another one (of this or another process)
// to end its write before a statement fails as locked.
constexpr int kBusyTimeoutMs = 5000;

// The name a damaged cache file is moved to; only the last one is kept.
KIVWIDGETS_AUTOTEST_EXPORT QString damagedPath(const QString &path);

// Opens a cache file: creates its folder, then, in one group that stops at
// the first failure, opens the file and runs the key, compatibility, WAL,
// synchronous and foreign-key statements and a first read. Hands back what it
// reached: an empty connection when the file cannot be opened.
// The caches are refilled by the server, so when the first connection finds
// the file corrupt or not a database (truncated, another key, unencrypted),
// the file is moved to damagedPath, a new one is opened and that is logged.
class KIVWIDGETS_AUTOTEST_EXPORT CipherConnectionFactory : public CP::ConnectionFactory<SQLite::Database>
{
public:
    DatabasePtr create(int openCount) override;
    void destroy(DatabasePtr connection) override;

    // The key, read once at the first open.
    QString key();

protected:
    virtual QString readKey() const = 0;
    virtual QString databasePath(const QString &key) const = 0;

private:
    std::once_flag m_keyRead;
    QString m_key;
    // Later connections must not move the file away from under those of
    // other threads.
    std::atomic_bool m_firstOpen { true };
};

// Reads the row of a table; false, with a "sql fail: " warning, when the
// statement fails, and false without a row.
KIVWIDGETS_AUTOTEST_EXPORT bool queryTableVersion(const DatabasePtr &db, int tableId, int &version, QString &desc);
// queryTableVersion into a store's own table-version record.
template <typename Item> bool readTableVersion(const DatabasePtr &db, int tableId, Item &item)
{
    int version = 0;
    QString desc;
    if (!queryTableVersion(db, tableId, version, desc))
        return false;
    item.id = tableId;
    item.version = version;
    item.desc = desc;
    return true;
}
// "CREATE TABLE TableVersion(...)"; a failure logs "sql fail: ".
KIVWIDGETS_AUTOTEST_EXPORT void createTableVersionTable(const DatabasePtr &db);
// The store key kept in the settings under the name; the caches' default
// key when it is not set.
KIVWIDGETS_AUTOTEST_EXPORT QString keyFromSettings(const char *settingName);
// One statement writing every entry of the list.
KIVWIDGETS_AUTOTEST_EXPORT QString tableVersionStatement(const std::vector<TableEntry> &tables);
KIVWIDGETS_AUTOTEST_EXPORT bool updateTableVersion(const DatabasePtr &db, const std::vector<TableEntry> &tables);

// The calling thread's connection of a pool, given back when this goes.
class PooledConnection
{
public:
    explicit PooledConnection(CP::ConnectionPool<SQLite::Database> &pool) : m_pool(pool), m_db(pool.getConnection()) { }
    ~PooledConnection() { m_pool.releaseConnection(std::move(m_db)); }
    PooledConnection(const PooledConnection &) = delete;
    PooledConnection &operator=(const PooledConnection &) = delete;

    const DatabasePtr &get() const { return m_db; }
    explicit operator bool() const { return bool(m_db); }

private:
    CP::ConnectionPool<SQLite::Database> &m_pool;
    DatabasePtr m_db;
};

// Runs the creation of every table of the list whose table-version row is
// missing, then rewrites the rows. The versions are not compared.
KIVWIDGETS_AUTOTEST_EXPORT void setUpTables(const DatabasePtr &db, const std::vector<TableEntry> &tables,
    const std::function<bool(const DatabasePtr &, int tableId)> &hasRow,
    const std::function<void(const DatabasePtr &, int tableId)> &create);

// Runs the writes under the store's write lock, in one transaction on one
// query object of the thread's connection; rolls back when the commit fails.
// True when it committed.
KIVWIDGETS_AUTOTEST_EXPORT bool writeInTransaction(std::mutex &writeMutex, CP::ConnectionPool<SQLite::Database> &pool,
    const std::function<void(KivSQLite::KivSqlQuery &)> &writes);

// Pictures are kept as PNG bytes; a null picture has no bytes.
KIVWIDGETS_AUTOTEST_EXPORT QByteArray pngBytes(const QPixmap &pixmap);
// The format is found from the bytes; empty or undecodable bytes, and a
// picture larger than a download may be, give null.
KIVWIDGETS_AUTOTEST_EXPORT QPixmap pixmapFromBytes(const QByteArray &bytes);

// The two warnings of failed statements: "sql fail: " and "sql error:", each
// followed by the query's last error.
KIVWIDGETS_AUTOTEST_EXPORT void logSqlFail(const KivSQLite::KivSqlQuery &query);
KIVWIDGETS_AUTOTEST_EXPORT void logSqlError(const KivSQLite::KivSqlQuery &query);

// Runs a query with int parameters on the calling thread's connection and
// hands each row to read, at most maxRows of them (all when negative). A
// failed statement, or no connection, logs "sql error:" and reads nothing.
KIVWIDGETS_AUTOTEST_EXPORT void selectRows(CP::ConnectionPool<SQLite::Database> &pool, const QString &sql,
    const std::vector<std::pair<QString, int>> &params, const std::function<void(const KivSQLite::KivSqlQuery &)> &read,
    int maxRows = -1);
// Runs one statement on the calling thread's connection; a failure logs
// "sql error:". True when it ran.
KIVWIDGETS_AUTOTEST_EXPORT bool execStatement(CP::ConnectionPool<SQLite::Database> &pool, const QString &sql);

} // namespace KivCipherStore
