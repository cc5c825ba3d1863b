#pragma once

#include "covers/CipherStore_p.h"
#include "covers/ConnectionPool.h"
#include "kivwidgets_global.h"

#include <memory>
#include <vector>

class EmotionManager;

// The sticker store's connections: one per thread, on
// "<server folder>/history/Emotions_<user id>[S].db".
class KIVWIDGETS_AUTOTEST_EXPORT EmotionManagerPrivate
{
public:
    // The settings key of the store's key; the caches' default key applies
    // when it is not set.
    static constexpr const char *kKeySetting = "EmotionDbKey";

    class KIVWIDGETS_AUTOTEST_EXPORT SqliteFactory : public KivCipherStore::CipherConnectionFactory
    {
    protected:
        QString readKey() const override;
        QString databasePath(const QString &key) const override;
    };

    // The tables in set-up order.
    static const std::vector<KivCipherStore::TableEntry> &tables();

    explicit EmotionManagerPrivate(EmotionManager *manager);

    std::shared_ptr<CP::ConnectionPool<SQLite::Database>> pool;
    EmotionManager *q_ptr;
};

// How long one sticker download may take before it counts as failed; tests
// lower it (0 or less restores the default).
namespace KivEmotionFetch {
constexpr int kDefaultTimeoutMs = 300000;
KIVWIDGETS_AUTOTEST_EXPORT void setTimeoutMs(int ms);
KIVWIDGETS_AUTOTEST_EXPORT int timeoutMs();
} // namespace KivEmotionFetch
