/*
 * Creates, reads and writes the tables of the cover store. Each public query borrows a connection
 * from the pool, runs one prepared statement and turns rows into shared objects through
 * packageFromRow or itemFromRow. The package and cover updates bind the same columns back inside a
 * transaction guarded by m_writeMutex. Errors are logged here and reach callers at most as a false
 * result. The tables must have been set up by upgradeByTableVersion before the other methods can
 * find them.
 */
#include "CourseCoverManager.h"

#include "CipherStore_p.h"
#include "CourseCoverManager_p.h"
#include "KivLogging_p.h"

#include "Database.h"
#include "KivSqlQuery.h"

#include <QDebug>

namespace {

using KivCipherStore::DatabasePtr;
using KivCipherStore::PooledConnection;

// The three creations that run on the database itself.
void execGuarded(const DatabasePtr &db, std::initializer_list<const char *> statements)
{
    // A statement that throws ends the list: those after it don't run. The exception stops here,
    // so the creating method returns normally and only the log shows the failure.
    try {
        for (const char *sql : statements)
            db->exec(sql);
    } catch (const std::exception &e) {
        qCInfo(lcKivCovers).noquote() << QStringLiteral("exception: ") + QString::fromUtf8(e.what());
    }
}

// The queries select on IsEnable=1, so true has to be stored as exactly 1.
int flag(bool value)
{
    return value ? 1 : 0;
}

// The two names live in the columns Reserverd1 (Chinese) and Reserverd2 (English). Both map
// entries are always created, so a lookup for either language succeeds even when the stored name
// is empty.
std::shared_ptr<CourseCoverPackage> packageFromRow(const KivSQLite::KivSqlQuery &query)
{
    auto package = std::make_shared<CourseCoverPackage>();
    package->id = query.value(QStringLiteral("Id")).toInt();
    package->pos = query.value(QStringLiteral("Pos")).toInt();
    package->timeTag = query.value(QStringLiteral("TimeTag")).toULongLong();
    package->enable = query.value(QStringLiteral("IsEnable")).toInt() != 0;
    package->isSaved = query.value(QStringLiteral("IsSaved")).toInt() != 0;
    package->names[QLocale::Chinese] = query.value(QStringLiteral("Reserverd1")).toString();
    package->names[QLocale::English] = query.value(QStringLiteral("Reserverd2")).toString();
    return package;
}

// Columns are read by name, so their order in the table doesn't matter. A column renamed in the
// create statement must be renamed here and in updateCourseCoverItems too.
std::shared_ptr<CourseCoverItem> itemFromRow(const KivSQLite::KivSqlQuery &query)
{
    auto item = std::make_shared<CourseCoverItem>();
    item->id = query.value(QStringLiteral("Id")).toInt();
    item->pos = query.value(QStringLiteral("Pos")).toInt();
    item->pkgId = query.value(QStringLiteral("PkgID")).toInt();
    item->enable = query.value(QStringLiteral("IsEnable")).toInt() != 0;
    item->recommend = query.value(QStringLiteral("IsRecommend")).toInt() != 0;
    item->isSaved = query.value(QStringLiteral("IsSaved")).toInt() != 0;
    item->icon = KivCipherStore::pixmapFromBytes(query.value(QStringLiteral("Icon")).toByteArray());
    item->sIcon = KivCipherStore::pixmapFromBytes(query.value(QStringLiteral("SIcon")).toByteArray());
    item->iconUrl = QUrl(query.value(QStringLiteral("IconURL")).toString());
    item->sIconUrl = QUrl(query.value(QStringLiteral("SIconURL")).toString());
    item->mIconUrl = QUrl(query.value(QStringLiteral("MIconURL")).toString());
    item->lIconUrl = QUrl(query.value(QStringLiteral("LIconURL")).toString());
    return item;
}

// Runs a prepared query and hands every row to the reader.
template <typename Reader> void readRows(KivSQLite::KivSqlQuery &query, Reader read)
{
    // On failure the reader is never called, and the caller's container stays as it was.
    if (!query.exec()) {
        KivCipherStore::logSqlError(query);
        return;
    }
    // After exec the query already stands on the first row, so the row is read before stepping.
    // With two rows this reads, steps, reads, steps and then stops; stepping first would lose row
    // one.
    while (query.hasRow()) {
        read(query);
        query.getNextRow();
    }
}

} // namespace

// Hands the shared set-up helper two callbacks: one looks up a table's recorded version, the other
// creates the table with a given id. A new table needs an entry in tables() and a case here, with
// the same id in both.
void CourseCoverManager::upgradeByTableVersion()
{
    Q_D(CourseCoverManager);
    PooledConnection db(*d->pool);
    KivCipherStore::setUpTables(
        db.get(), CourseCoverManagerPrivate::tables(),
        [this](const DatabasePtr &connection, int tableId) {
            // The item is only a place for the lookup to write to; the helper gets just the bool.
            TableVersionItem item;
            return queryTableVersion(connection, tableId, item);
        },
        [this](const DatabasePtr &connection, int tableId) {
            switch (tableId) {
            case 0:
                createTableVersionTable(connection);
                break;
            case 1:
                createSnapTimeTable(connection);
                break;
            case 2:
                createCourseCoverPackageTable(connection);
                break;
            case 3:
                createCourseCoverItemTable(connection);
                break;
            // An id without a case creates nothing and gives no error.
            default:
                break;
            }
        });
}

bool CourseCoverManager::queryTableVersion(std::shared_ptr<SQLite::Database> db, int tableId, TableVersionItem &item)
{
    return KivCipherStore::readTableVersion(db, tableId, item);
}

bool CourseCoverManager::updateTableVersion(std::shared_ptr<SQLite::Database> db)
{
    return KivCipherStore::updateTableVersion(db, CourseCoverManagerPrivate::tables());
}

void CourseCoverManager::createTableVersionTable(std::shared_ptr<SQLite::Database> db)
{
    KivCipherStore::createTableVersionTable(db);
}

void CourseCoverManager::createSnapTimeTable(std::shared_ptr<SQLite::Database> db)
{
    // The create has no "if not exists" on purpose of the pair: when it throws because the table
    // is there, the insert is skipped, so the stored time survives and no second row appears. The
    // one seeded row is what updateSnapTime later changes.
    execGuarded(db, { "CREATE TABLE SnapTime(Time INTEGER)", "INSERT INTO SnapTime VALUES(0)" });
}

void CourseCoverManager::createCourseCoverPackageTable(std::shared_ptr<SQLite::Database> db)
{
    execGuarded(db,
        { "create table if not exists CourseCoverPackages(Id INTEGER PRIMARY KEY,Pos INTEGER,TimeTag "
          "INTEGER,IsEnable INTEGER,IsSaved INTEGER,Reserverd1 TEXT,Reserverd2 TEXT,Reserverd3 TEXT,Reserverd4 "
          "TEXT,Reserverd5 TEXT,Reserverd6 TEXT,Reserverd7 TEXT,Reserverd8 TEXT)" });
}

void CourseCoverManager::createCourseCoverItemTable(std::shared_ptr<SQLite::Database> db)
{
    // The primary key is the pair (Id, PkgID), so cover 5 may sit in packages 1 and 2 as two
    // separate rows. The index on PkgID is required, not just a speed-up, because
    // queryCourseCoverItems names it.
    execGuarded(db,
        { "create table if not exists CourseCoverItems(Id INTEGER,Pos INTEGER,PkgID INTEGER,IsEnable "
          "INTEGER,IsSaved INTEGER,IsRecommend INTEGER,Icon BLOB,SIcon BLOB,IconURL TEXT,SIconURL TEXT,MIconURL "
          "TEXT,LIconURL TEXT,Reserverd1 TEXT,Reserverd2 TEXT,Reserverd3 TEXT,Reserverd4 TEXT,Reserverd5 "
          "TEXT,Reserverd6 TEXT,Reserverd7 TEXT,Reserverd8 TEXT,PRIMARY KEY (Id,PkgID))",
            "create index if not exists pkgID_index on CourseCoverItems (PkgID);" });
}

void CourseCoverManager::queryCourseCoverPackages(std::vector<std::shared_ptr<CourseCoverPackage>> &packages)
{
    Q_D(CourseCoverManager);
    PooledConnection db(*d->pool);
    if (!db)
        return;
    // Declared after the connection, so it is destroyed first and never outlives the connection it
    // runs on. The other methods here keep the same order.
    KivSQLite::KivSqlQuery query(db.get());
    // Only enabled packages are returned, in ascending Pos.
    query.prepare(QStringLiteral("select * from CourseCoverPackages where IsEnable=1 order by Pos"));
    readRows(query, [&](const KivSQLite::KivSqlQuery &row) { packages.push_back(packageFromRow(row)); });
}

void CourseCoverManager::queryCourseCoverPackage(int pkgId, std::shared_ptr<CourseCoverPackage> &package)
{
    Q_D(CourseCoverManager);
    PooledConnection db(*d->pool);
    if (!db)
        return;
    KivSQLite::KivSqlQuery query(db.get());
    query.prepare(QStringLiteral("select * from CourseCoverPackages where Id=:Id"));
    query.bindValue(QStringLiteral(":Id"), pkgId);
    if (!query.exec()) {
        KivCipherStore::logSqlError(query);
        return;
    }
    // Id is the primary key, so there is at most one row and no loop is needed.
    if (query.hasRow())
        package = packageFromRow(query);
}

void CourseCoverManager::queryCourseCoverItems(int pkgId, std::vector<std::shared_ptr<CourseCoverItem>> &items)
{
    Q_D(CourseCoverManager);
    PooledConnection db(*d->pool);
    if (!db)
        return;
    KivSQLite::KivSqlQuery query(db.get());
    // "indexed by" makes SQLite refuse the statement when pkgID_index is missing, rather than fall
    // back to another plan. Dropping or renaming the index would therefore leave this query
    // without results.
    query.prepare(QStringLiteral(
        "select * from CourseCoverItems indexed by pkgID_index where PkgID=:pkgID and IsEnable=1 order by Pos"));
    query.bindValue(QStringLiteral(":pkgID"), pkgId);
    readRows(query, [&](const KivSQLite::KivSqlQuery &row) { items.push_back(itemFromRow(row)); });
}

void CourseCoverManager::queryCourseCoverItem(int pkgId, int id, std::shared_ptr<CourseCoverItem> &item)
{
    Q_D(CourseCoverManager);
    PooledConnection db(*d->pool);
    if (!db)
        return;
    KivSQLite::KivSqlQuery query(db.get());
    // Matches the full primary key, so at most one row comes back; a disabled cover is found as
    // well.
    query.prepare(QStringLiteral("select * from CourseCoverItems where PkgID=:pkgID and Id=:Id"));
    query.bindValue(QStringLiteral(":pkgID"), pkgId);
    query.bindValue(QStringLiteral(":Id"), id);
    if (!query.exec()) {
        KivCipherStore::logSqlError(query);
        return;
    }
    if (query.hasRow())
        item = itemFromRow(query);
}

void CourseCoverManager::queryCourseCoverItemsWidhtdefect(std::vector<std::shared_ptr<CourseCoverItem>> &items)
{
    Q_D(CourseCoverManager);
    PooledConnection db(*d->pool);
    if (!db)
        return;
    KivSQLite::KivSqlQuery query(db.get());
    // One missing picture is enough: a cover with Icon set and SIcon NULL is returned. This relies
    // on updateCourseCoverItems leaving the column NULL for a null pixmap instead of storing an
    // empty blob.
    query.prepare(QStringLiteral("select * from CourseCoverItems where SIcon is NULL Or Icon is NULL;"));
    readRows(query, [&](const KivSQLite::KivSqlQuery &row) { items.push_back(itemFromRow(row)); });
}

bool CourseCoverManager::updateCourseCoverPackages(const std::vector<std::shared_ptr<CourseCoverPackage>> &packages)
{
    // Returns before the mutex is touched, so an empty update never waits for another writer.
    if (packages.empty())
        return true;
    Q_D(CourseCoverManager);
    return KivCipherStore::writeInTransaction(m_writeMutex, *d->pool, [&](KivSQLite::KivSqlQuery &query) {
        // A package whose Id already exists is replaced as a whole row, not merged: columns not
        // listed here, Reserverd3 to Reserverd8, become NULL again.
        query.prepare(QStringLiteral(
            "insert or replace into CourseCoverPackages (Id, Pos, TimeTag, IsEnable, IsSaved, Reserverd1, "
            "Reserverd2) VALUES(:Id, :Pos, :TimeTag, :IsEnable, :IsSaved, :Reserverd1, :Reserverd2)"));
        // The statement is prepared once and run per package. All seven placeholders are bound
        // anew each round, so nothing carries over from the package before.
        for (const auto &package : packages) {
            query.bindValue(QStringLiteral(":Id"), package->id);
            query.bindValue(QStringLiteral(":Pos"), package->pos);
            query.bindValue(QStringLiteral(":TimeTag"), package->timeTag);
            query.bindValue(QStringLiteral(":IsEnable"), flag(package->enable));
            query.bindValue(QStringLiteral(":IsSaved"), flag(package->isSaved));
            // operator[] adds an empty entry when the language is missing, so the caller's package
            // object may gain entries here.
            query.bindValue(QStringLiteral(":Reserverd1"), package->names[QLocale::Chinese]);
            query.bindValue(QStringLiteral(":Reserverd2"), package->names[QLocale::English]);
            query.exec();
        }
    });
}

bool CourseCoverManager::updateCourseCoverItems(const std::vector<std::shared_ptr<CourseCoverItem>> &items)
{
    if (items.empty())
        return true;
    Q_D(CourseCoverManager);
    return KivCipherStore::writeInTransaction(m_writeMutex, *d->pool, [&](KivSQLite::KivSqlQuery &query) {
        // Replaces the whole row with the same Id and PkgID. Saving a cover whose icon isn't
        // loaded therefore erases the stored Icon, so callers must pass the pictures they want to
        // keep, even when only Pos or a flag has changed.
        query.prepare(QStringLiteral(
            "insert or replace into CourseCoverItems (Id, Pos, PkgID, IsEnable, IsRecommend, IsSaved, Icon, "
            "SIcon, IconURL, SIconURL, MIconURL, LIconURL) VALUES(:Id, :Pos, :PkgID, :IsEnable, "
            ":IsRecommend, :IsSaved, :Icon, :SIcon, :IconURL, :SIconURL, :MIconURL, :LIconURL)"));
        for (const auto &item : items) {
            // A picture left unbound stays NULL, as on a new statement.
            query.clearBindings();
            query.bindValue(QStringLiteral(":Id"), item->id);
            query.bindValue(QStringLiteral(":Pos"), item->pos);
            query.bindValue(QStringLiteral(":PkgID"), item->pkgId);
            query.bindValue(QStringLiteral(":IsEnable"), flag(item->enable));
            query.bindValue(QStringLiteral(":IsRecommend"), flag(item->recommend));
            query.bindValue(QStringLiteral(":IsSaved"), flag(item->isSaved));
            query.bindValue(QStringLiteral(":IconURL"), item->iconUrl);
            query.bindValue(QStringLiteral(":SIconURL"), item->sIconUrl);
            query.bindValue(QStringLiteral(":MIconURL"), item->mIconUrl);
            query.bindValue(QStringLiteral(":LIconURL"), item->lIconUrl);
            // Pictures are stored as PNG bytes. For a cover with only a small picture, SIcon is
            // bound and Icon stays NULL, so the defect query lists it again.
            if (!item->icon.isNull())
                query.bindValue(QStringLiteral(":Icon"), KivCipherStore::pngBytes(item->icon));
            if (!item->sIcon.isNull())
                query.bindValue(QStringLiteral(":SIcon"), KivCipherStore::pngBytes(item->sIcon));
            // A row that fails is logged and the loop goes on with the next cover.
            if (!query.exec())
                KivCipherStore::logSqlError(query);
        }
    });
}

bool CourseCoverManager::removeCourseCoverItems(const std::vector<std::shared_ptr<CourseCoverItem>> &items)
{
    Q_D(CourseCoverManager);
    // Unlike the two updates, this has no early return, so an empty list still goes through the
    // transaction helper.
    return KivCipherStore::writeInTransaction(m_writeMutex, *d->pool, [&](KivSQLite::KivSqlQuery &query) {
        query.prepare(QStringLiteral("DELETE FROM CourseCoverItems WHERE Id=:id OR PkgID=:pkgID"));
        for (const auto &item : items) {
            query.bindValue(QStringLiteral(":id"), item->id);
            query.bindValue(QStringLiteral(":pkgID"), item->pkgId);
            if (!query.exec())
                KivCipherStore::logSqlFail(query);
        }
    });
}

bool CourseCoverManager::clearCourseCoverPackages()
{
    Q_D(CourseCoverManager);
    PooledConnection db(*d->pool);
    if (!db)
        return false;
    KivSQLite::KivSqlQuery query(db.get());
    // Empties the package table only; the cover rows and the snapshot time stay.
    query.prepare(QStringLiteral("DELETE FROM CourseCoverPackages"));
    if (query.exec())
        return true;
    KivCipherStore::logSqlError(query);
    return false;
}

bool CourseCoverManager::querySnapTime(quint64 &snapTime)
{
    Q_D(CourseCoverManager);
    PooledConnection db(*d->pool);
    if (!db)
        return false;
    KivSQLite::KivSqlQuery query(db.get());
    query.prepare(QStringLiteral("SELECT * FROM SnapTime"));
    if (!query.exec()) {
        KivCipherStore::logSqlFail(query);
        return false;
    }
    // With no row the caller's value is left alone and the result is still true: false means that
    // the connection or the query failed.
    if (query.hasRow())
        snapTime = query.value(QStringLiteral("Time")).toULongLong();
    return true;
}

bool CourseCoverManager::updateSnapTime(quint64 snapTime)
{
    Q_D(CourseCoverManager);
    // Taken before the connection is borrowed and released after it is given back, so a waiting
    // writer holds no connection from the pool.
    std::lock_guard<std::mutex> lock(m_writeMutex);
    PooledConnection db(*d->pool);
    if (!db)
        return false;
    KivSQLite::KivSqlQuery query(db.get());
    // There is no WHERE because the table is meant to hold one row. The statement never inserts:
    // on an empty table it succeeds and stores nothing, so the row seeded by createSnapTimeTable
    // has to exist.
    query.prepare(QStringLiteral("update SnapTime set Time=:Time"));
    query.bindValue(QStringLiteral(":Time"), snapTime);
    if (query.exec())
        return true;
    KivCipherStore::logSqlFail(query);
    return false;
}
