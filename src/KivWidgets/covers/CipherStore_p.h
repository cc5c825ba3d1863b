#pragma once

#include "ConnectionPool.h"
#include "kivwidgets_global.h"

#include <QString>

#include <memory>
#include <mutex>
#include <vector>

namespace SQLite {
class Database;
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

// Opens a cache file: creates its folder, then, in one group that stops at
// the first failure, opens the file and runs the key, compatibility, WAL,
// synchronous and foreign-key statements. Hands back what it reached: an
// empty connection when the file cannot be opened. Logs nothing.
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
};

// Reads the row of a table; false, with a "sql fail: " warning, when the
// statement fails, and false without a row.
KIVWIDGETS_AUTOTEST_EXPORT bool queryTableVersion(const DatabasePtr &db, int tableId, int &version, QString &desc);
// One statement writing every entry of the list.
KIVWIDGETS_AUTOTEST_EXPORT QString tableVersionStatement(const std::vector<TableEntry> &tables);
KIVWIDGETS_AUTOTEST_EXPORT bool updateTableVersion(const DatabasePtr &db, const std::vector<TableEntry> &tables);

} // namespace KivCipherStore
