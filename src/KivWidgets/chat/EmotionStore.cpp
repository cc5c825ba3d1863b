#include "EmotionManager.h"
#include "EmotionManager_p.h"

#include "covers/CipherStore_p.h"

#include "CoreEngine.h"
#include "Database.h"
#include "KivBaseUtils.h"
#include "KivSqlQuery.h"

#include <iterator>

namespace {

using KivCipherStore::DatabasePtr;
using KivCipherStore::PooledConnection;

std::shared_ptr<EmotionPackage> packageFromRow(const KivSQLite::KivSqlQuery &query)
{
    EmotionPackage package;
    package.id = query.value(QStringLiteral("Id")).toInt();
    package.pos = query.value(QStringLiteral("Pos")).toInt();
    package.timeTag = query.value(QStringLiteral("TimeTag")).toULongLong();
    package.isDel = query.value(QStringLiteral("IsDel")).toBool();
    package.version = query.value(QStringLiteral("Version")).toString();
    package.iconUrl = QUrl(query.value(QStringLiteral("IconURL")).toString());
    package.icon = KivCipherStore::pixmapFromBytes(query.value(QStringLiteral("Icon")).toByteArray());
    package.names[QLocale::Chinese] = query.value(QStringLiteral("Reserverd1")).toString();
    package.names[QLocale::English] = query.value(QStringLiteral("Reserverd2")).toString();
    return std::make_shared<EmotionPackage>(package);
}

PEmotionItem itemFromRow(const KivSQLite::KivSqlQuery &query)
{
    EmotionItem item;
    item.id = query.value(QStringLiteral("Id")).toInt();
    item.pos = query.value(QStringLiteral("Pos")).toInt();
    item.pkgId = query.value(QStringLiteral("PkgID")).toInt();
    item.timeTag = query.value(QStringLiteral("TimeTag")).toULongLong();
    item.isDel = query.value(QStringLiteral("IsDel")).toBool();
    item.version = query.value(QStringLiteral("Version")).toString();
    item.dataUrl = QUrl(query.value(QStringLiteral("DataURL")).toString());
    item.iconUrl = QUrl(query.value(QStringLiteral("IconURL")).toString());
    item.data.setData(query.value(QStringLiteral("Data")).toByteArray());
    item.icon = KivCipherStore::pixmapFromBytes(query.value(QStringLiteral("Icon")).toByteArray());
    item.names[QLocale::Chinese] = query.value(QStringLiteral("Reserverd1")).toString();
    item.names[QLocale::English] = query.value(QStringLiteral("Reserverd2")).toString();
    return std::make_shared<EmotionItem>(item);
}

// The binds both record kinds share, in the order of their columns.
template <typename Record> void bindCommon(KivSQLite::KivSqlQuery &query, Record &record)
{
    query.bindValue(QStringLiteral(":TimeTag"), record.timeTag);
    query.bindValue(QStringLiteral(":IsDel"), record.isDel ? 1 : 0);
    query.bindValue(QStringLiteral(":Version"), record.version);
}

template <typename Record> void bindPictureAndNames(KivSQLite::KivSqlQuery &query, Record &record)
{
    // An unbound picture leaves the column NULL (bindings are cleared per row).
    if (!record.icon.isNull())
        query.bindValue(QStringLiteral(":Icon"), KivCipherStore::pngBytes(record.icon));
    query.bindValue(QStringLiteral(":Reserverd1"), record.names[QLocale::Chinese]);
    query.bindValue(QStringLiteral(":Reserverd2"), record.names[QLocale::English]);
}

} // namespace

QString EmotionManagerPrivate::SqliteFactory::readKey() const
{
    return KivCipherStore::keyFromSettings(kKeySetting);
}

QString EmotionManagerPrivate::SqliteFactory::databasePath(const QString &key) const
{
    return QStringLiteral("%1/history/Emotions_%2%3.db")
        .arg(KivBaseUtils::getServer2path())
        .arg(KivEngine::CoreEngine::instance()->currentUserId())
        .arg(key.isEmpty() ? QString() : QStringLiteral("S"));
}

const std::vector<KivCipherStore::TableEntry> &EmotionManagerPrivate::tables()
{
    static const std::vector<KivCipherStore::TableEntry> list { { 0, 0, "TableVersion" }, { 1, 0, "EmotionPackages" },
        { 2, 0, "EmotionItems" } };
    return list;
}

EmotionManagerPrivate::EmotionManagerPrivate(EmotionManager *manager)
    : pool(std::make_shared<CP::ConnectionPool<SQLite::Database>>(5, std::make_shared<SqliteFactory>())), q_ptr(manager)
{ }

void EmotionManager::upgradeByTableVersion()
{
    Q_D(EmotionManager);
    // In the order of the table list.
    using Creation = void (EmotionManager::*)(std::shared_ptr<SQLite::Database>);
    static const Creation creations[] = { &EmotionManager::createTableVersionTable,
        &EmotionManager::createEmotionPackageTable, &EmotionManager::createEmotionItemTable };
    PooledConnection db(*d->pool);
    KivCipherStore::setUpTables(
        db.get(), EmotionManagerPrivate::tables(),
        [this](const DatabasePtr &connection, int tableId) {
            TableVersionItem item;
            return queryTableVersion(connection, tableId, item);
        },
        [this](const DatabasePtr &connection, int tableId) {
            const auto index = static_cast<std::size_t>(tableId);
            if (index < std::size(creations))
                (this->*creations[index])(connection);
        });
}

bool EmotionManager::queryTableVersion(std::shared_ptr<SQLite::Database> db, int tableId, TableVersionItem &item)
{
    return KivCipherStore::readTableVersion(db, tableId, item);
}

bool EmotionManager::updateTableVersion(std::shared_ptr<SQLite::Database> db)
{
    return KivCipherStore::updateTableVersion(db, EmotionManagerPrivate::tables());
}

void EmotionManager::createTableVersionTable(std::shared_ptr<SQLite::Database> db)
{
    KivCipherStore::createTableVersionTable(db);
}

void EmotionManager::createEmotionPackageTable(std::shared_ptr<SQLite::Database> db)
{
    KivSQLite::KivSqlQuery query(db);
    if (!query.exec(QStringLiteral(
            "create table if not exists EmotionPackages(Id INTEGER PRIMARY KEY,Pos INTEGER,TimeTag INTEGER,IsDel "
            "INTEGER,Version TEXT,IconURL TEXT,Icon BLOB,Reserverd1 TEXT,Reserverd2 TEXT,Reserverd3 TEXT,Reserverd4 "
            "TEXT,Reserverd5 TEXT,Reserverd6 TEXT,Reserverd7 TEXT,Reserverd8 TEXT)")))
        KivCipherStore::logSqlError(query);
}

void EmotionManager::createEmotionItemTable(std::shared_ptr<SQLite::Database> db)
{
    KivSQLite::KivSqlQuery query(db);
    if (!query.exec(QStringLiteral(
            "create table if not exists EmotionItems(Id INTEGER,Pos INTEGER,PkgID INTEGER,TimeTag INTEGER,IsDel "
            "INTEGER,Version TEXT,DataURL TEXT,IconURL TEXT,Data BLOB,Icon BLOB,Reserverd1 TEXT,Reserverd2 "
            "TEXT,Reserverd3 TEXT,Reserverd4 TEXT,Reserverd5 TEXT,Reserverd6 TEXT,Reserverd7 TEXT,Reserverd8 "
            "TEXT,PRIMARY KEY (Id,PkgID))")))
        KivCipherStore::logSqlError(query);
    if (!query.exec(QStringLiteral("create index if not exists pkgID_index on EmotionItems (PkgID);")))
        KivCipherStore::logSqlError(query);
}

void EmotionManager::queryEmotionPackages(std::vector<std::shared_ptr<EmotionPackage>> &packages)
{
    Q_D(EmotionManager);
    KivCipherStore::selectRows(*d->pool, QStringLiteral("select * from EmotionPackages where IsDel=0 order by Pos"), {},
        [&](const KivSQLite::KivSqlQuery &row) { packages.push_back(packageFromRow(row)); });
}

void EmotionManager::queryEmotionPackage(int pkgId, std::shared_ptr<EmotionPackage> &package)
{
    Q_D(EmotionManager);
    KivCipherStore::selectRows(
        *d->pool, QStringLiteral("select * from EmotionPackages where Id=:Id"), { { QStringLiteral(":Id"), pkgId } },
        [&](const KivSQLite::KivSqlQuery &row) { package = packageFromRow(row); }, 1);
}

void EmotionManager::queryEmotionItems(int pkgId, std::vector<PEmotionItem> &items)
{
    Q_D(EmotionManager);
    KivCipherStore::selectRows(*d->pool,
        QStringLiteral("select * from EmotionItems indexed by pkgID_index where PkgID=:pkgID and IsDel=0 order by Pos"),
        { { QStringLiteral(":pkgID"), pkgId } },
        [&](const KivSQLite::KivSqlQuery &row) { items.push_back(itemFromRow(row)); });
}

void EmotionManager::queryEmotionItem(int pkgId, int id, PEmotionItem &item)
{
    Q_D(EmotionManager);
    KivCipherStore::selectRows(
        *d->pool, QStringLiteral("select * from EmotionItems where PkgID=:pkgID and Id=:Id"),
        { { QStringLiteral(":pkgID"), pkgId }, { QStringLiteral(":Id"), id } },
        [&](const KivSQLite::KivSqlQuery &row) { item = itemFromRow(row); }, 1);
}

void EmotionManager::updateEmotionPackages(const std::vector<std::shared_ptr<EmotionPackage>> &packages)
{
    if (packages.empty())
        return;
    Q_D(EmotionManager);
    KivCipherStore::writeInTransaction(m_writeMutex, *d->pool, [&](KivSQLite::KivSqlQuery &query) {
        query.prepare(QStringLiteral("insert or replace into EmotionPackages (Id, Pos, TimeTag, IsDel, Version, "
                                     "IconURL, Icon, Reserverd1, Reserverd2) VALUES(:Id, :Pos, :TimeTag, :IsDel, "
                                     ":Version, :IconURL, :Icon, :Reserverd1, :Reserverd2)"));
        for (const auto &package : packages) {
            query.clearBindings();
            query.bindValue(QStringLiteral(":Id"), package->id);
            query.bindValue(QStringLiteral(":Pos"), package->pos);
            bindCommon(query, *package);
            query.bindValue(QStringLiteral(":IconURL"), package->iconUrl);
            bindPictureAndNames(query, *package);
            if (!query.exec())
                KivCipherStore::logSqlError(query);
        }
    });
}

void EmotionManager::updateEmotionItems(const std::vector<PEmotionItem> &items)
{
    if (items.empty())
        return;
    Q_D(EmotionManager);
    KivCipherStore::writeInTransaction(m_writeMutex, *d->pool, [&](KivSQLite::KivSqlQuery &query) {
        query.prepare(QStringLiteral(
            "insert or replace into EmotionItems (Id, Pos, PkgID, TimeTag, IsDel, Version, DataURL, IconURL, "
            "Data, Icon, Reserverd1, Reserverd2) VALUES(:Id, :Pos, :PkgID, :TimeTag, :IsDel, :Version, "
            ":DataURL, :IconURL, :Data, :Icon, :Reserverd1, :Reserverd2)"));
        for (const auto &item : items) {
            query.clearBindings();
            query.bindValue(QStringLiteral(":Id"), item->id);
            query.bindValue(QStringLiteral(":Pos"), item->pos);
            query.bindValue(QStringLiteral(":PkgID"), item->pkgId);
            bindCommon(query, *item);
            query.bindValue(QStringLiteral(":DataURL"), item->dataUrl);
            query.bindValue(QStringLiteral(":IconURL"), item->iconUrl);
            // Empty content stays NULL.
            if (!item->data.data().isEmpty())
                query.bindValue(QStringLiteral(":Data"), item->data.data());
            bindPictureAndNames(query, *item);
            if (!query.exec())
                KivCipherStore::logSqlError(query);
        }
    });
}

void EmotionManager::clearEmotionPackages()
{
    Q_D(EmotionManager);
    KivCipherStore::execStatement(*d->pool, QStringLiteral("DELETE FROM EmotionPackages"));
}
