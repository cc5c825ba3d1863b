/*
 * Opens the encrypted SQLite files of the caches and runs their statements on pooled connections.
 * A pool asks CipherConnectionFactory for a connection; the factory reads the key once, opens the
 * file through openFile and, on its first open alone, replaces a damaged file. Reads and writes
 * then go through selectRows, execStatement or writeInTransaction, which borrow the calling
 * thread's connection for the length of the call. The table-version helpers take a connection
 * directly, and setUpTables creates the missing tables before it rewrites the version rows.
 */
#include "CipherStore_p.h"

#include "Database.h"
#include "KivLogging_p.h"
#include "KivPixmapHelper.h"
#include "KivSettings.h"
#include "KivSqlQuery.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace KivCipherStore {

namespace {

// What a statement on a store that could not be opened reports.
void logNoConnection()
{
    qCWarning(lcKivCovers, "sql error:no database connection");
}

// Why opening stopped, when it did.
struct OpenFailure {
    int code = SQLITE_OK;
    QString message;

    // What a damaged file answers, as opposed to a busy or unwritable one.
    bool isDamage() const
    {
        // SQLite keeps the primary result code in the low byte of an extended one:
        // SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff gives 11, which is SQLITE_CORRUPT.
        const int primary = code & 0xff;
        return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
    }
};

// The connection in the state it reached; the failure tells where it stopped.
DatabasePtr openFile(const QString &path, const QString &key, OpenFailure &failure)
{
    // create() passes the same object to a second open, so an earlier failure must not outlive a
    // success.
    failure = OpenFailure();
    DatabasePtr db;
    try {
        // When this throws, db stays empty; when a later statement throws, db is open but only set
        // up as far as that statement.
        db = std::make_shared<SQLite::Database>(
            path.toUtf8().constData(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs, nullptr);
        db->exec(keyStatement(key).toUtf8().constData());
        // Like the key, this must be set before the first page is read, or an existing file would
        // be decrypted with other parameters.
        db->exec("PRAGMA cipher_compatibility = 3;");
        db->exec("PRAGMA journal_mode=WAL;");
        // WAL mode is remembered in the file, but this setting and foreign_keys belong to the
        // connection, so they are repeated at each open.
        db->exec("PRAGMA synchronous=FULL;");
        db->exec("PRAGMA foreign_keys=ON;");
        // The first read of the schema finds a wrong key or a damaged file.
        db->exec("SELECT count(*) FROM sqlite_master;");
    } catch (const SQLite::Exception &e) {
        failure.code = e.getErrorCode();
        failure.message = QString::fromUtf8(e.what());
    } catch (const std::exception &e) {
        // An exception without an SQLite code counts as a plain error, which isDamage() does not
        // accept, so the file stays where it is.
        failure.code = SQLITE_ERROR;
        failure.message = QString::fromUtf8(e.what());
    }
    return db;
}

// Keeps one copy of a damaged file, with its journal, under damagedPath so
// that a new file can take its place.
void moveAside(const QString &path, const QString &reason)
{
    const QString aside = damagedPath(path);
    const QString wal = QStringLiteral("-wal");
    // QFile::rename does not overwrite, so the previous copy has to go first or the move would
    // fail.
    QFile::remove(aside);
    QFile::remove(aside + wal);
    if (!QFile::rename(path, aside)) {
        qCWarning(lcKivCovers).noquote()
            << QStringLiteral("damaged store %1 (%2) could not be moved aside").arg(path, reason);
        // The journal is left alone as well, since it belongs to the file that stayed.
        return;
    }
    // Left under the old name, the journal would lie beside the new file and be taken for its own.
    if (QFile::exists(path + wal))
        QFile::rename(path + wal, aside + wal);
    // SQLite rebuilds the shared-memory index from the journal, so it is not worth keeping.
    QFile::remove(path + QStringLiteral("-shm"));
    qCWarning(lcKivCovers).noquote()
        << QStringLiteral("damaged store %1 (%2) moved to %3, starting a new one").arg(path, reason, aside);
}

} // namespace

QString damagedPath(const QString &path)
{
    // cache.db becomes cache.db.damaged, and moveAside names its journal cache.db.damaged-wal,
    // which is where SQLite looks when the copy is opened.
    return path + QStringLiteral(".damaged");
}

const char kDefaultKey[] = "Zm9yZXN0UmFpbk1vdW50YWluUml2ZXJMYWtlU3RvbmU=";

QString keyStatement(const QString &key)
{
    QString quoted = key;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QStringLiteral("PRAGMA key='%1';").arg(quoted);
}

QString keyFromSettings(const char *settingName)
{
    return KivSettings::instance()->getSetting(QLatin1String(settingName), QString::fromLatin1(kDefaultKey)).toString();
}

QString CipherConnectionFactory::key()
{
    // Threads that open at the same moment wait for one readKey(). After that m_key is not written
    // again, so it can be returned without a lock.
    std::call_once(m_keyRead, [this] { m_key = readKey(); });
    return m_key;
}

DatabasePtr CipherConnectionFactory::create(int openCount)
{
    Q_UNUSED(openCount)
    const QString path = databasePath(key());
    // Without its folder the file cannot be created, and the pool would keep
    // an empty connection for the thread's whole life.
    QDir().mkpath(QFileInfo(path).absolutePath());
    OpenFailure failure;
    DatabasePtr db = openFile(path, key(), failure);
    // The exchange lets a single call see true, whether or not its open succeeded; a file found
    // damaged later is left in place.
    if (m_firstOpen.exchange(false) && failure.isDamage()) {
        // Closes the handle openFile may have left on the damaged file, because Windows does not
        // rename a file that SQLite holds open.
        db.reset();
        moveAside(path, failure.message);
        db = openFile(path, key(), failure);
    }
    return db;
}

void CipherConnectionFactory::destroy(DatabasePtr connection)
{
    connection.reset();
}

bool queryTableVersion(const DatabasePtr &db, int tableId, int &version, QString &desc)
{
    KivSQLite::KivSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT * FROM TableVersion WHERE ID=:id;"));
    query.bindValue(QStringLiteral(":id"), tableId);
    if (!query.exec()) {
        qCWarning(lcKivCovers).noquote() << QStringLiteral("sql fail: ") + query.lastError();
        return false;
    }
    if (!query.hasRow())
        return false;
    // The outputs are written only when a row was found, so the caller's values survive a false.
    version = query.value(QStringLiteral("Version")).toInt();
    desc = query.value(QStringLiteral("Desc")).toString();
    return true;
}

void createTableVersionTable(const DatabasePtr &db)
{
    KivSQLite::KivSqlQuery query(db);
    // There is no IF NOT EXISTS, so a second call fails and is logged. The primary key on ID is
    // what lets INSERT OR REPLACE overwrite a table's row.
    if (!query.exec(QStringLiteral(
            "CREATE TABLE TableVersion(ID INTEGER PRIMARY KEY,Version INTEGER default 0,Desc VARCHAR(1024));")))
        logSqlFail(query);
}

QString tableVersionStatement(const std::vector<TableEntry> &tables)
{
    // Entries {1, 2, "a"} and {2, 1, "b"} give one INSERT OR REPLACE with SELECT 1 AS 'ID', 2 AS
    // 'Version', 'a' AS 'Desc' UNION SELECT 2,1,'b'. Only the first SELECT names the columns; an
    // empty list gives just ";".
    QString sql;
    for (const TableEntry &entry : tables) {
        const QString part = sql.isEmpty()
            ? QStringLiteral("INSERT OR REPLACE INTO TableVersion SELECT %1 AS 'ID', %2 AS "
                             "'Version', '%3' AS 'Desc' ")
            : QStringLiteral("UNION SELECT %1,%2,'%3' ");
        sql += part.arg(entry.id).arg(entry.version).arg(QLatin1String(entry.name));
    }
    return sql + QLatin1Char(';');
}

bool updateTableVersion(const DatabasePtr &db, const std::vector<TableEntry> &tables)
{
    KivSQLite::KivSqlQuery query(db);
    query.prepare(tableVersionStatement(tables));
    if (!query.exec()) {
        qCWarning(lcKivCovers).noquote() << QStringLiteral("sql fail: ") + query.lastError();
        return false;
    }
    return true;
}

void setUpTables(const DatabasePtr &db, const std::vector<TableEntry> &tables,
    const std::function<bool(const DatabasePtr &, int)> &hasRow,
    const std::function<void(const DatabasePtr &, int)> &create)
{
    if (!db)
        return;
    for (const TableEntry &entry : tables) {
        if (!hasRow(db, entry.id))
            create(db, entry.id);
    }
    // This writes into TableVersion, so that table must exist by the end of the loop.
    updateTableVersion(db, tables);
}

bool writeInTransaction(std::mutex &writeMutex, CP::ConnectionPool<SQLite::Database> &pool,
    const std::function<void(KivSQLite::KivSqlQuery &)> &writes)
{
    // Held until the commit or rollback is done, so writers sharing the mutex take turns. The
    // mutex is not recursive: writes must not call writeInTransaction with the same one, or the
    // thread blocks itself.
    std::lock_guard<std::mutex> lock(writeMutex);
    PooledConnection db(pool);
    if (!db) {
        logNoConnection();
        return false;
    }
    // Declared after db so that the query is destroyed before the connection is given back.
    KivSQLite::KivSqlQuery query(db.get());
    query.transaction();
    writes(query);
    if (query.commit())
        return true;
    query.rollback();
    return false;
}

QByteArray pngBytes(const QPixmap &pixmap)
{
    QByteArray bytes;
    if (pixmap.isNull())
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pixmap.save(&buffer, "png");
    return bytes;
}

QPixmap pixmapFromBytes(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QPixmap();
    return QPixmap::fromImage(KivPixmapHelper::imageFromData(bytes, KivPixmapHelper::getMaxDownloadPixSize()));
}

void logSqlFail(const KivSQLite::KivSqlQuery &query)
{
    qCWarning(lcKivCovers).noquote() << QStringLiteral("sql fail: ") + query.lastError();
}

void logSqlError(const KivSQLite::KivSqlQuery &query)
{
    qCWarning(lcKivCovers).noquote() << QStringLiteral("sql error:") + query.lastError();
}

void selectRows(CP::ConnectionPool<SQLite::Database> &pool, const QString &sql,
    const std::vector<std::pair<QString, int>> &params, const std::function<void(const KivSQLite::KivSqlQuery &)> &read,
    int maxRows)
{
    PooledConnection db(pool);
    if (!db) {
        logNoConnection();
        return;
    }
    KivSQLite::KivSqlQuery query(db.get());
    query.prepare(sql);
    for (const auto &param : params)
        query.bindValue(param.first, param.second);
    if (!query.exec()) {
        logSqlError(query);
        return;
    }
    // exec() already stands on the first row, so each row is read before stepping on. With maxRows
    // 1 and three rows, read runs once and the loop ends at rows = 1; with 0 the statement runs
    // but nothing is read.
    for (int rows = 0; query.hasRow() && (maxRows < 0 || rows < maxRows); ++rows) {
        read(query);
        query.getNextRow();
    }
}

bool execStatement(CP::ConnectionPool<SQLite::Database> &pool, const QString &sql)
{
    PooledConnection db(pool);
    if (!db) {
        logNoConnection();
        return false;
    }
    KivSQLite::KivSqlQuery query(db.get());
    query.prepare(sql);
    if (query.exec())
        return true;
    logSqlError(query);
    return false;
}

} // namespace KivCipherStore
