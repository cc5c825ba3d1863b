/*
 * Keeps the local sticker store in step with the server's catalogue and fetches single stickers on
 * demand. Both jobs are queued on a pool with one worker, away from the calling thread. A
 * catalogue pass fetches the JSON, compares its groups with what is stored, downloads changed
 * parts as a batch, waits for them, then writes the records and signals the end. Downloads go
 * through downloadStep(), which checks the address and uses the blocking fetch().
 */
#include "EmotionManager.h"
#include "EmotionManager_p.h"
#include "KivLogging_p.h"

#include "covers/CatalogueFetch_p.h"
#include "covers/CipherStore_p.h"
#include "covers/TaskPool"

#include "CoreEngine.h"
#include "KivNetworkUtil.h"
#include "KivReplyLimits.h"
#include "KivUtilsWeb.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>

#include <atomic>

namespace {

using Guard = QPointer<EmotionManager>;

std::atomic<int> g_timeoutMs { KivEmotionFetch::kDefaultTimeoutMs };

// code stays -1 when there was no result, is 0 on success and otherwise holds the network error;
// body is filled only on 0.
struct Fetched {
    int code = -1;
    QByteArray body;
};

// Blocks the calling worker on its own event loop until the request ends or
// the time-out passes; the body is bounded by its kind.
Fetched fetch(const Guard &guard, const QString &url, KivReplyLimits::Kind kind)
{
    const int timeout = KivEmotionFetch::timeoutMs();
    KivNetworkTaskPtr task = KivNetworkUtil::instance()->get(url, RequestParams(QMap<QString, QVariant>()));
    task->setTimeout(timeout);
    task->setMaxBodyBytes(KivReplyLimits::maxBytes(kind));
    QEventLoop loop;
    KivNetworkResultPtr result;
    // Connected before run(), because the task may finish inside it. The lambda writes to locals
    // of this call, and having loop as its context ends the connection when the loop is destroyed.
    QObject::connect(task.get(), &KivNetworkTask::sigTaskOver, &loop, [&](KivNetworkResultPtr over) {
        result = std::move(over);
        loop.quit();
    });
    task->run();
    // If this fires first, the loop ends with result still null and the caller gets code -1.
    QTimer::singleShot(timeout, Qt::CoarseTimer, &loop, &QEventLoop::quit);
    // A task that ends inside run() has already quit a loop not yet running.
    if (!result)
        loop.exec();
    // This worker runs no event loop between fetches: the finished reply's
    // deferred deletion would otherwise wait for the next fetch, or forever.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Fetched fetched;
    if (!result || !guard)
        return fetched;
    fetched.code = result->qtNetworkError();
    if (fetched.code == 0)
        fetched.body = result->getBytesData();
    return fetched;
}

constexpr int kInvalidAddress = 499;

// "<base>/<path>", or "<base><path>" when the path has its slash already.
QString joined(const QString &base, const QUrl &address, bool keepLeadingSlash)
{
    // With base B and keepLeadingSlash set, both "a.png" and "/a.png" give "B/a.png"; without the
    // flag a slash is put in whatever the path starts with.
    const QString path = address.toString();
    const bool slash = !(keepLeadingSlash && path.startsWith(QLatin1Char('/')));
    return QStringLiteral("%1%2%3").arg(base, slash ? QStringLiteral("/") : QString(), path);
}

// One download step: fetches the address and hands a successful body to
// take. A failed step leaves its record as it was.
template <typename Take>
int downloadStep(const Guard &guard, const QUrl &address, const QString &base, bool keepLeadingSlash, Take take)
{
    if (!guard)
        return -1;
    // An empty address is invalid too, so a record without one costs no request.
    if (!address.isValid())
        return kInvalidAddress;
    const Fetched fetched = fetch(guard, joined(base, address, keepLeadingSlash), KivReplyLimits::Picture);
    if (fetched.code == 0)
        take(fetched.body);
    return fetched.code;
}

} // namespace

namespace KivEmotionFetch {

void setTimeoutMs(int ms)
{
    g_timeoutMs = ms > 0 ? ms : kDefaultTimeoutMs;
}

int timeoutMs()
{
    return g_timeoutMs;
}

} // namespace KivEmotionFetch

bool EmotionManager::isInited_ = false;

EmotionManager &EmotionManager::instance()
{
    static EmotionManager manager;
    // The worker's network objects belong to the application: the worker is
    // stopped while the application still exists.
    static const bool stoppedWithTheApplication = [] {
        // Post routines run as the application object is destroyed. The static flag registers this
        // one a single time, and manager needs no capture because it is static.
        qAddPostRoutine([] { manager.release(); });
        return true;
    }();
    Q_UNUSED(stoppedWithTheApplication)
    return manager;
}

bool EmotionManager::isInited()
{
    return isInited_;
}

EmotionManager::EmotionManager(QObject *parent)
    : QObject(parent), pool(std::make_shared<TP::TaskPool>(1)), d_ptr(std::make_unique<EmotionManagerPrivate>(this))
{
    // Signals carrying a PEmotionItem are emitted on the worker, and queued delivery to another
    // thread needs the type registered.
    qRegisterMetaType<PEmotionItem>("PEmotionItem");
    upgradeByTableVersion();
    isInited_ = true;
    // Comes last because the worker may start at once and use what was set up above.
    requestPackages();
}

EmotionManager::~EmotionManager()
{
    // The worker may be inside a pass that uses this object.
    if (pool)
        pool->stop();
}

void EmotionManager::release()
{
    // The pool object is kept, so the destructor calls stop() a second time.
    if (pool)
        pool->stop();
}

void EmotionManager::requestPackages()
{
    // Read on the calling thread and passed by value, so the worker does not have to ask the
    // engine.
    const QString base = KivEngine::CoreEngine::instance()->serverBaseAddress();
    pool->commit([this, base] { return runCataloguePass(base); });
}

void EmotionManager::downloadEmotionItem(const PEmotionItem &item)
{
    // Both addresses are required; otherwise nothing is queued and no finished signal follows.
    if (!item || item->iconUrl.isEmpty() || item->dataUrl.isEmpty())
        return;
    const QString base = KivEngine::CoreEngine::instance()->serverBaseAddress();
    pool->commit([this, item, base] { runItemTask(item, base); });
}

int EmotionManager::runCataloguePass(const QString &base)
{
    const Guard guard(this);
    if (!guard)
        return -1;
    const Fetched catalogue
        = fetch(guard, base + QStringLiteral("/sysshare/custom/clientEmotions.json"), KivReplyLimits::Catalogue);
    if (!guard)
        return -1;
    if (catalogue.code != 0) {
        // The end is signalled after a failure as well, so receivers must not take it as proof of
        // new data.
        emit requestPackagesFinished();
        return catalogue.code;
    }
    const QJsonObject root = QJsonDocument::fromJson(catalogue.body).object();
    if (!root.value(QStringLiteral("groups")).isArray()) {
        // Emptying the store for an unreadable answer would hide every sticker.
        qCWarning(lcKivChat, "sticker catalogue without groups, stored stickers kept");
        emit requestPackagesFinished();
        return 0;
    }
    const QJsonArray groups = root.value(QStringLiteral("groups")).toArray();
    const QString version = root.value(QStringLiteral("version")).toString();
    const quint64 updateTime = root.value(QStringLiteral("updateTime")).toVariant().toULongLong();

    clearEmotionPackages();
    std::vector<std::shared_ptr<EmotionPackage>> packages;
    std::vector<PEmotionItem> items;
    {
        KivCatalogueFetch::FetchBatch downloads;
        for (const QJsonValue &group : groups) {
            const QJsonObject groupObject = group.toObject();
            std::shared_ptr<EmotionPackage> package = EmotionPackage::fromJsonObject(groupObject);
            package->timeTag = updateTime;
            package->version = version;
            std::shared_ptr<EmotionPackage> stored;
            queryEmotionPackage(package->id, stored);
            // Skips the group and its items when the stored package is at least as recent: with an
            // updateTime of 200, a stored 200 or 201 is skipped and 199 goes on.
            if (stored && stored->timeTag >= updateTime)
                continue;
            packages.push_back(package);
            if (!stored || stored->iconUrl != package->iconUrl || stored->icon.isNull()) {
                // The task holds its own reference to the record and fills it in place; a failed
                // download leaves the icon null.
                downloads.commit([guard, package, base] {
                    return downloadStep(guard, package->iconUrl, base, true,
                        [&](const QByteArray &body) { package->icon = KivCipherStore::pixmapFromBytes(body); });
                });
            } else {
                package->icon = stored->icon;
            }
            for (const QJsonValue &element : groupObject.value(QStringLiteral("items")).toArray()) {
                PEmotionItem item = EmotionItem::fromJsonObject(element.toObject());
                // The enclosing group and the catalogue decide these fields, replacing what the
                // item's own JSON gave.
                item->pkgId = package->id;
                item->timeTag = updateTime;
                item->version = version;
                PEmotionItem old;
                queryEmotionItem(package->id, item->id, old);
                // Listed before its downloads are done, so it is stored even if they fail; an
                // empty part then counts as missing when a later pass reaches the item.
                items.push_back(item);
                // A part whose address is unchanged comes from the store;
                // only a changed or missing part is fetched.
                if (old && old->iconUrl == item->iconUrl && !old->icon.isNull()) {
                    item->icon = old->icon;
                } else {
                    downloads.commit([guard, item, base] {
                        return downloadStep(guard, item->iconUrl, base, true,
                            [&](const QByteArray &body) { item->icon = KivCipherStore::pixmapFromBytes(body); });
                    });
                }
                if (old && old->dataUrl == item->dataUrl && !old->data.data().isEmpty()) {
                    item->data.setData(old->data.data());
                } else {
                    downloads.commit([guard, item, base] {
                        return downloadStep(guard, item->dataUrl, base, false,
                            [&](const QByteArray &body) { item->data.setData(body); });
                    });
                }
            }
        }
        // The tasks write into the records listed above, so the store update must wait for them.
        // Their result codes are not examined here.
        downloads.wait();
    }
    updateEmotionPackages(packages);
    updateEmotionItems(items);
    emit requestPackagesFinished();
    return 0;
}

void EmotionManager::runItemTask(const PEmotionItem &item, const QString &base)
{
    const Guard guard(this);
    const auto logFailure = [&](int code) {
        if (code != 0)
            qCWarning(lcKivChat).noquote()
                << "downlaodGif error:" << code << item->pkgId << item->id << KivUtils::loggableAddress(item->dataUrl);
    };
    // The two steps run in sequence, and the second is tried even if the first failed.
    logFailure(downloadStep(guard, item->iconUrl, base, false,
        [&](const QByteArray &body) { item->icon = KivCipherStore::pixmapFromBytes(body); }));
    logFailure(
        downloadStep(guard, item->dataUrl, base, false, [&](const QByteArray &body) { item->data.setData(body); }));
    // Stored and signalled whatever the outcome; a failed part keeps the content the item came
    // with.
    updateEmotionItems({ item });
    emit downloadEmotionItemFinished(item);
}
