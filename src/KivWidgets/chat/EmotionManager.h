#pragma once

#include "EmotionItem.h"
#include "kivwidgets_global.h"

#include <QObject>
#include <QString>

#include <memory>
#include <mutex>
#include <vector>

namespace SQLite {
class Database;
}
namespace TP {
class TaskPool;
}
class EmotionManagerPrivate;

// The process-wide sticker cache. On first use it prepares the user's
// encrypted sticker store and fetches the server's sticker catalogue; the
// host reads what is stored through the queries and learns of new content
// through the two signals, which come from the manager's worker thread.
class KIVWIDGETS_EXPORT EmotionManager : public QObject
{
    Q_OBJECT
    Q_DECLARE_PRIVATE(EmotionManager)

public:
    struct TableVersionItem {
        int id = 0;
        int version = 0;
        QString desc;
    };

    static EmotionManager &instance();
    static bool isInited();

    // Stops the worker after the task it is running; queued and later
    // requests are dropped.
    void release();
    // Queues one catalogue pass.
    void requestPackages();
    // Queues the download of one sticker's thumbnail and content; the host
    // leaves the record alone until downloadEmotionItemFinished brings it back.
    void downloadEmotionItem(const PEmotionItem &item);

    // The stored, not withdrawn packages by position, appended.
    void queryEmotionPackages(std::vector<std::shared_ptr<EmotionPackage>> &packages);
    // The stored package, withdrawn or not; the pointer is left as it was without one.
    void queryEmotionPackage(int pkgId, std::shared_ptr<EmotionPackage> &package);
    // The stored, not withdrawn stickers of a package by position, appended.
    void queryEmotionItems(int pkgId, std::vector<PEmotionItem> &items);
    // The stored sticker, withdrawn or not; the pointer is left as it was without one.
    void queryEmotionItem(int pkgId, int id, PEmotionItem &item);

signals:
    void requestPackagesFinished();
    void downloadEmotionItemFinished(PEmotionItem item);

protected:
    explicit EmotionManager(QObject *parent = nullptr);
    ~EmotionManager() override;

    void upgradeByTableVersion();
    bool queryTableVersion(std::shared_ptr<SQLite::Database> db, int tableId, TableVersionItem &item);
    bool updateTableVersion(std::shared_ptr<SQLite::Database> db);
    void createTableVersionTable(std::shared_ptr<SQLite::Database> db);
    void createEmotionPackageTable(std::shared_ptr<SQLite::Database> db);
    void createEmotionItemTable(std::shared_ptr<SQLite::Database> db);

    void updateEmotionPackages(const std::vector<std::shared_ptr<EmotionPackage>> &packages);
    void updateEmotionItems(const std::vector<PEmotionItem> &items);
    void clearEmotionPackages();

private:
    int runCataloguePass(const QString &baseAddress);
    void runItemTask(const PEmotionItem &item, const QString &baseAddress);

    std::mutex m_writeMutex;
    std::shared_ptr<TP::TaskPool> pool;
    std::unique_ptr<EmotionManagerPrivate> d_ptr;
    static bool isInited_;
};
