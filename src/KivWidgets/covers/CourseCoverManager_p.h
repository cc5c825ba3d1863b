#pragma once

#include "CipherStore_p.h"
#include "ConnectionPool.h"
#include "kivwidgets_global.h"

#include <memory>
#include <vector>

class CourseCoverManager;

// The cover store's connections: one per thread, on
// "<server folder>/history/CourseCover[S].db".
class KIVWIDGETS_AUTOTEST_EXPORT CourseCoverManagerPrivate
{
public:
    // The settings key of the store's key; the caches' default key applies
    // when it is not set.
    static constexpr const char *kKeySetting = "CourseCoverDbKey";

    class KIVWIDGETS_AUTOTEST_EXPORT SqliteFactory : public KivCipherStore::CipherConnectionFactory
    {
    protected:
        QString readKey() const override;
        QString databasePath(const QString &key) const override;
    };

    // The tables in set-up order.
    static const std::vector<KivCipherStore::TableEntry> &tables();

    explicit CourseCoverManagerPrivate(CourseCoverManager *manager);

    std::shared_ptr<CP::ConnectionPool<SQLite::Database>> pool;
    CourseCoverManager *q_ptr;
};
