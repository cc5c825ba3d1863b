/*
 * Drives one SQLite statement through prepare, bind, exec and getNextRow, turning each failure
 * into false plus a stored message. m_stepped tells that the statement has run since its last
 * reset, m_hasRow that it stands on a row. Together they decide when a reset is due, because
 * SQLite refuses new bindings on a statement in mid-run. A later success does not clear lastError,
 * so read it only after a call has returned false.
 */
#include "KivSqlQuery.h"

#include "Database.h"

#include <sqlite3.h>

namespace KivSQLite {

namespace {

const QString kNoConnection = QStringLiteral("no database connection");
const QString kNotPrepared = QStringLiteral("no statement prepared");

} // namespace

KivSqlQuery::KivSqlQuery(std::shared_ptr<SQLite::Database> database) : m_database(std::move(database)) { }

KivSqlQuery::~KivSqlQuery()
{
    finalize();
}

void KivSqlQuery::finalize()
{
    // SQLite accepts a null statement here, so this also serves a first prepare() and the
    // destructor. The name caches go with the statement because their indexes mean nothing for the
    // next one.
    sqlite3_finalize(m_statement);
    m_statement = nullptr;
    m_parameters.clear();
    m_columns.clear();
    m_hasRow = false;
    m_stepped = false;
}

bool KivSqlQuery::fail(const QString &message)
{
    m_lastError = message;
    return false;
}

bool KivSqlQuery::failFromDatabase()
{
    // Needs a connection: callers get here only after checking the handle or with a statement
    // already prepared on it.
    return fail(QString::fromUtf8(sqlite3_errmsg(m_database->getHandle())));
}

bool KivSqlQuery::prepare(const QString &sql)
{
    finalize();
    // Set before the first check and cleared only on success, so that bind and exec calls after a
    // failed prepare return false without replacing its message.
    m_prepareFailed = true;
    if (!m_database || !m_database->getHandle())
        return fail(kNoConnection);
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(m_database->getHandle(), text.constData(), text.size(), &m_statement, nullptr)
        != SQLITE_OK) {
        // A failed prepare leaves m_statement null, so this makes no change on the connection and
        // SQLite's message can still be read afterwards.
        finalize();
        return failFromDatabase();
    }
    // Text holding only blanks or comments compiles without an error but gives no statement.
    if (!m_statement)
        return fail(QStringLiteral("empty statement"));
    m_prepareFailed = false;
    return true;
}

bool KivSqlQuery::clearBindings()
{
    if (!m_statement)
        return m_prepareFailed ? false : fail(m_database ? kNotPrepared : kNoConnection);
    // A reset keeps the bound values, hence the separate clearing below. Its return code would
    // only repeat an error of the previous run, so it is ignored.
    sqlite3_reset(m_statement);
    m_stepped = false;
    m_hasRow = false;
    return sqlite3_clear_bindings(m_statement) == SQLITE_OK || failFromDatabase();
}

int KivSqlQuery::parameterIndex(const QString &name)
{
    if (!m_statement) {
        if (!m_prepareFailed)
            fail(m_database ? kNotPrepared : kNoConnection);
        return 0;
    }
    // Binding for the next run: the statement must be reset first; the values bound so far stay.
    if (m_stepped) {
        sqlite3_reset(m_statement);
        m_stepped = false;
        m_hasRow = false;
    }
    // Unknown names are cached as 0 as well, and 0 can stand for failure because SQLite counts
    // parameters from 1. A name used twice, as in "a = :Id OR b = :Id", has one index, so a single
    // bind fills both places.
    auto found = m_parameters.constFind(name);
    if (found == m_parameters.cend())
        found = m_parameters.insert(name, sqlite3_bind_parameter_index(m_statement, name.toUtf8().constData()));
    const int index = found.value();
    if (index == 0)
        fail(QStringLiteral("no parameter %1").arg(name));
    return index;
}

bool KivSqlQuery::checkBind(int code)
{
    return code == SQLITE_OK || failFromDatabase();
}

bool KivSqlQuery::bindValue(const QString &name, int value)
{
    const int index = parameterIndex(name);
    return index > 0 && checkBind(sqlite3_bind_int(m_statement, index, value));
}

bool KivSqlQuery::bindValue(const QString &name, quint64 value)
{
    // Kept as the same 64 bits; value() reads them back through toULongLong.
    const int index = parameterIndex(name);
    // Values from 2^63 up turn negative in the file: 18446744073709551615 is stored as -1.
    // Equality still works in SQL, but ordering and range tests see the signed number.
    return index > 0 && checkBind(sqlite3_bind_int64(m_statement, index, sqlite3_int64(value)));
}

bool KivSqlQuery::bindValue(const QString &name, const QString &value)
{
    const int index = parameterIndex(name);
    const QByteArray text = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call; the local array is gone by the
    // time the statement runs.
    return index > 0
        && checkBind(sqlite3_bind_text(m_statement, index, text.constData(), text.size(), SQLITE_TRANSIENT));
}

bool KivSqlQuery::bindValue(const QString &name, const QUrl &value)
{
    return bindValue(name, value.toString(QUrl::FullyEncoded));
}

bool KivSqlQuery::bindValue(const QString &name, const QByteArray &value)
{
    const int index = parameterIndex(name);
    // A null pointer would bind NULL; empty bytes stay an empty blob.
    static const char empty = 0;
    const char *data = value.isEmpty() ? &empty : value.constData();
    return index > 0 && checkBind(sqlite3_bind_blob(m_statement, index, data, value.size(), SQLITE_TRANSIENT));
}

bool KivSqlQuery::step()
{
    const int code = sqlite3_step(m_statement);
    m_stepped = true;
    // Running to the end without a row is a success too, so an exec() that returns true needs
    // hasRow() to tell whether there is anything to read.
    m_hasRow = code == SQLITE_ROW;
    if (code == SQLITE_ROW || code == SQLITE_DONE)
        return true;
    return failFromDatabase();
}

bool KivSqlQuery::exec()
{
    if (!m_database)
        return fail(kNoConnection);
    // After a failed prepare its message is the one worth telling.
    if (!m_statement)
        return m_prepareFailed ? false : fail(kNotPrepared);
    // Runs again with the same bindings.
    if (m_stepped)
        sqlite3_reset(m_statement);
    return step();
}

bool KivSqlQuery::exec(const QString &sql)
{
    return prepare(sql) && exec();
}

bool KivSqlQuery::hasRow() const
{
    return m_statement && m_hasRow;
}

int KivSqlQuery::columnIndex(const QString &column) const
{
    auto found = m_columns.constFind(column);
    if (found != m_columns.cend())
        return found.value();
    const QByteArray name = column.toUtf8();
    int index = -1;
    const int count = sqlite3_column_count(m_statement);
    for (int i = 0; i < count && index < 0; ++i) {
        // The comparison is case-sensitive and the first match wins: for "SELECT 1 AS x, 2 AS x"
        // the name x gives index 0, so value() reads 1.
        if (qstrcmp(sqlite3_column_name(m_statement, i), name.constData()) == 0)
            index = i;
    }
    m_columns.insert(column, index);
    return index;
}

QVariant KivSqlQuery::value(const QString &column) const
{
    if (!hasRow())
        return QVariant();
    const int i = columnIndex(column);
    if (i < 0)
        return QVariant();
    switch (sqlite3_column_type(m_statement, i)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(m_statement, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_statement, i));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(
            reinterpret_cast<const char *>(sqlite3_column_text(m_statement, i)), sqlite3_column_bytes(m_statement, i)));
    case SQLITE_BLOB: {
        const void *data = sqlite3_column_blob(m_statement, i);
        return QVariant(QByteArray(static_cast<const char *>(data), sqlite3_column_bytes(m_statement, i)));
    }
    default:
        return QVariant();
    }
}

bool KivSqlQuery::getNextRow()
{
    if (!m_database)
        return fail(kNoConnection);
    // Stepping a finished statement again could start it over and repeat the rows, so the end is
    // final until the next exec().
    if (!hasRow())
        return false;
    // False means either the end of the rows or an error; only an error writes lastError.
    return step() && m_hasRow;
}

bool KivSqlQuery::execDirect(const char *sql)
{
    if (!m_database || !m_database->getHandle())
        return fail(kNoConnection);
    // A statement still on a row would hold the transaction open.
    if (m_statement)
        sqlite3_reset(m_statement);
    // The reset keeps the statement and its bindings, so a batch may prepare first and then call
    // transaction(). The current row is lost, though, and value() gives nothing until the next
    // exec().
    m_hasRow = false;
    m_stepped = false;
    if (sqlite3_exec(m_database->getHandle(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        return failFromDatabase();
    return true;
}

bool KivSqlQuery::transaction()
{
    return execDirect("BEGIN;");
}

bool KivSqlQuery::commit()
{
    return execDirect("COMMIT;");
}

bool KivSqlQuery::rollback()
{
    return execDirect("ROLLBACK;");
}

QString KivSqlQuery::lastError() const
{
    return m_lastError;
}

} // namespace KivSQLite
