#include "Database.h"

#include <sqlite3.h>

namespace SQLite {

namespace {

std::string messageOf(sqlite3 *handle, int code)
{
    const char *text = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(code);
    return text ? std::string(text) : std::string("unknown error");
}

// A plain SQLite library answers no row here; keys would then be ignored and
// the file written in clear.
bool isSqlCipher(sqlite3 *handle)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(handle, "PRAGMA cipher_version;", -1, &statement, nullptr) != SQLITE_OK)
        return false;
    const bool hasRow = sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr;
    sqlite3_finalize(statement);
    return hasRow;
}

} // namespace

Exception::Exception(const std::string &message, int errorCode)
    : std::runtime_error(message), m_errorCode(errorCode) { }

Database::Database(const char *fileName, int flags, int busyTimeoutMs, const char *vfs)
{
    const int code = sqlite3_open_v2(fileName ? fileName : "", &m_handle, flags, vfs);
    if (code != SQLITE_OK) {
        const std::string message = messageOf(m_handle, code);
        sqlite3_close(m_handle);
        m_handle = nullptr;
        throw Exception(message, code);
    }
    if (!isSqlCipher(m_handle)) {
        sqlite3_close(m_handle);
        m_handle = nullptr;
        throw Exception("the linked SQLite library has no encryption", SQLITE_MISUSE);
    }
    if (busyTimeoutMs > 0)
        sqlite3_busy_timeout(m_handle, busyTimeoutMs);
}

Database::~Database()
{
    // Statements left open by a query keep the file; close it once they go.
    sqlite3_close_v2(m_handle);
}

int Database::exec(const char *sql)
{
    const int code = sqlite3_exec(m_handle, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        throw Exception(messageOf(m_handle, code), code);
    return sqlite3_changes(m_handle);
}

} // namespace SQLite
