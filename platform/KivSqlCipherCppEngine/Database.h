#pragma once

#include <stdexcept>
#include <string>

struct sqlite3;

namespace SQLite {

// Open flags, combined with "|".
constexpr int OPEN_READONLY = 0x00000001;
constexpr int OPEN_READWRITE = 0x00000002;
constexpr int OPEN_CREATE = 0x00000004;

// A failed open or statement; the text is SQLite's message, never the SQL.
class Exception : public std::runtime_error
{
public:
    Exception(const std::string &message, int errorCode);

    int getErrorCode() const noexcept { return m_errorCode; }

private:
    int m_errorCode;
};

// One connection to an SQLCipher file. Used by one thread at a time; the
// destructor closes the file.
class Database
{
public:
    // Throws Exception when the file cannot be opened or the library linked
    // in is not SQLCipher.
    explicit Database(
        const char *fileName, int flags = OPEN_READONLY, int busyTimeoutMs = 0, const char *vfs = nullptr);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Runs the statements at once; throws Exception on failure. Returns the
    // number of rows the last one changed.
    int exec(const char *sql);

    sqlite3 *getHandle() const noexcept { return m_handle; }

private:
    sqlite3 *m_handle = nullptr;
};

} // namespace SQLite
