/*
 * Declares the object that owns the cover catalogue and is the entry point to its store. The
 * queries fill the caller's out parameters, the protected methods set up and write the tables, and
 * the signals carry a pass's progress to listeners such as the picker. A listener that rereads the
 * store on requestPackagesFinished sees only what is committed by then, so the writes of a pass
 * belong before that signal.
 */
#pragma once

#include "CourseCoverItem.h"
#include "kivwidgets_global.h"

#include <QObject>
#include <QPixmap>
#include <QString>
#include <QVector>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

class CourseCoverManagerPrivate;
class PendingDownloadTable;
class QJsonArray;
class QJsonObject;

namespace SQLite {
class Database;
}
namespace TP {
class TaskPool;
}
namespace KivCatalogueFetch {
class FetchBatch;
}

// The course-cover catalogue: fetched from the static server on a worker
// thread, kept in an encrypted store that survives restarts, and announced
// through the signals while a pass runs.
class KIVWIDGETS_EXPORT CourseCoverManager : public QObject
{
    Q_OBJECT
    Q_DECLARE_PRIVATE_D(d_ptr, CourseCoverManager)

public:
    // Filled by queryTableVersion. The table set-up uses only the bool which that method returns
    // and drops the item.
    struct TableVersionItem {
        int id = 0;
        int version = 0;
        QString desc;
    };

    static CourseCoverManager *instance();
    static bool isInited();

    // Declared here and defined where the forward-declared types are complete, because the
    // unique_ptr members need the full types to delete them.
    ~CourseCoverManager() override;

    bool isLoaded() const;
    // Stops the worker: a running pass ends first, later requests are refused.
    void release();
    // Queues a catalogue pass.
    void requestPackages();

    // Appends to the vector without clearing it. A missing connection or a failed query adds
    // nothing, so the caller can't tell that from an empty store.
    void queryCourseCoverPackages(std::vector<std::shared_ptr<CourseCoverPackage>> &packages);
    // Finds disabled packages as well. The pointer keeps its old value when no row matches, so
    // pass in a null one to detect a miss.
    void queryCourseCoverPackage(int pkgId, std::shared_ptr<CourseCoverPackage> &package);
    void queryCourseCoverItems(int pkgId, std::vector<std::shared_ptr<CourseCoverItem>> &items);
    // Needs both ids, because a cover id is unique only within its package.
    void queryCourseCoverItem(int pkgId, int id, std::shared_ptr<CourseCoverItem> &item);
    // The covers that lack a picture, enabled or not.
    void queryCourseCoverItemsWidhtdefect(std::vector<std::shared_ptr<CourseCoverItem>> &items);

signals:
    // The picker rebuilds from the store whatever the flag says.
    void requestPackagesFinished(bool bRequestPackagesFinished);
    void startGetPackInfo();
    // The picker shows placeholders for itemIds only when both pkgSize and itemSize are at least
    // 1; otherwise it goes empty.
    void sendPkgInfo(int pkgId, int pkgSize, int itemSize, QVector<int> itemIds, QString name);
    void downLoadItemFinished(int itemId, QPixmap spixmap, QString surl, QPixmap pixmap, QString url);
    void downLoadItemIconFinished(int itemId, QPixmap pixmap, QString url);
    void downLoadItemSIconFinised(int itemId, QPixmap pixmap, QString url);

protected:
    explicit CourseCoverManager(QObject *parent = nullptr);

    // True when the transaction committed.
    bool updateCourseCoverPackages(const std::vector<std::shared_ptr<CourseCoverPackage>> &packages);
    // An empty list counts as success and opens no transaction.
    bool updateCourseCoverItems(const std::vector<std::shared_ptr<CourseCoverItem>> &items);
    bool removeCourseCoverItems(const std::vector<std::shared_ptr<CourseCoverItem>> &items);
    bool clearCourseCoverPackages();
    // Returns true even when the table has no row, and then leaves snapTime as it was, so
    // initialise it before the call.
    bool querySnapTime(quint64 &snapTime);
    bool updateSnapTime(quint64 snapTime);

    void createTableVersionTable(std::shared_ptr<SQLite::Database> db);
    void createSnapTimeTable(std::shared_ptr<SQLite::Database> db);
    void createCourseCoverPackageTable(std::shared_ptr<SQLite::Database> db);
    void createCourseCoverItemTable(std::shared_ptr<SQLite::Database> db);
    bool queryTableVersion(std::shared_ptr<SQLite::Database> db, int tableId, TableVersionItem &item);
    bool updateTableVersion(std::shared_ptr<SQLite::Database> db);
    void upgradeByTableVersion();

    int downloadCatalogue(const QString &baseAddress, quint64 snapTime);
    int downloadItemIcon(std::shared_ptr<CourseCoverItem> item, const QString &baseAddress);
    int downloadItemSIcon(std::shared_ptr<CourseCoverItem> item, const QString &baseAddress);

private slots:
    void onDownLoadItemIconFinished(int itemId, QPixmap pixmap, QString url);
    void onDownLoadItemSIconFinised(int itemId, QPixmap pixmap, QString url);

private:
    void addItem(int id);
    void removeItem(int id);
    void clearItem();
    void flagDownloadIcon(int id, QPixmap pixmap, const QString &url, bool isSmall);

    void updatePass(const QJsonArray &groups, quint64 catalogueTime, const QString &baseAddress);
    bool repairPass(const QJsonArray &groups, quint64 catalogueTime, const QString &baseAddress,
        std::vector<std::shared_ptr<CourseCoverItem>> defects);
    // Reads a group's package and sends its announcement.
    std::shared_ptr<CourseCoverPackage> announcePackage(
        const QJsonObject &group, int groupCount, quint64 catalogueTime);
    void downloadPictures(KivCatalogueFetch::FetchBatch &batch, const std::shared_ptr<CourseCoverItem> &cover,
        const QString &baseAddress);
    int downloadPicture(const std::shared_ptr<CourseCoverItem> &item, const QString &baseAddress, bool isSmall);
    void finishPass(bool result);

    // Held by updateSnapTime and handed to the transaction helper by the row updates, which keeps
    // these writers from overlapping. The queries don't take it.
    std::mutex m_writeMutex;
    std::shared_ptr<TP::TaskPool> m_pool;
    std::atomic<bool> m_loaded { false };
    std::unique_ptr<PendingDownloadTable> m_pending;
    // Members are destroyed in reverse order, so the store's connections go before m_pool. A task
    // that still uses the store must have ended by then.
    std::unique_ptr<CourseCoverManagerPrivate> d_ptr;

    static bool isInited_;
};
