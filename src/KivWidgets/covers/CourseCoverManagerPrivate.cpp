/*
 * Supplies what is particular to the cover store: its key setting, its file path and its table
 * list.
 */
#include "CourseCoverManager_p.h"

#include "KivBaseUtils.h"

#include "Database.h"

QString CourseCoverManagerPrivate::SqliteFactory::readKey() const
{
    return KivCipherStore::keyFromSettings(kKeySetting);
}

QString CourseCoverManagerPrivate::SqliteFactory::databasePath(const QString &key) const
{
    // With a key the file is CourseCoverS.db, without one CourseCover.db, so the two kinds never
    // share a file.
    return QStringLiteral("%1/history/CourseCover%2.db")
        .arg(KivBaseUtils::getServer2path(), key.isEmpty() ? QString() : QStringLiteral("S"));
}

// The first number of each entry is the id that upgradeByTableVersion switches on.
const std::vector<KivCipherStore::TableEntry> &CourseCoverManagerPrivate::tables()
{
    static const std::vector<KivCipherStore::TableEntry> list { { 0, 0, "TableVersion" }, { 1, 0, "SnapTime" },
        { 2, 0, "CourseCoverPackages" }, { 3, 0, "CourseCoverItems" } };
    return list;
}

CourseCoverManagerPrivate::CourseCoverManagerPrivate(CourseCoverManager *manager)
    : pool(std::make_shared<CP::ConnectionPool<SQLite::Database>>(5, std::make_shared<SqliteFactory>())), q_ptr(manager)
{ }
