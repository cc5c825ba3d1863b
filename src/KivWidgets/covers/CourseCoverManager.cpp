/*
 * Brings the stored course covers in line with the server's catalogue and announces packages and
 * pictures by signals on the way. The constructor starts a pass on the manager's own task pool,
 * where downloadCatalogue fetches the JSON and chooses updatePass for a newer catalogue or
 * repairPass for stored covers with defects. Both passes hand the picture downloads to a
 * FetchBatch, wait for it and only then write to the store. The signal of each picture leads to a
 * slot that flags it in m_pending, from which downLoadItemFinished is emitted with the small and
 * the large picture together.
 */
#include "CourseCoverManager.h"

#include "CatalogueFetch_p.h"
#include "CourseCoverManager_p.h"
#include "KivLogging_p.h"
#include "PendingDownloads_p.h"
#include "TaskPool"

#include "CoreEngine.h"
#include "KivSettings.h"
#include "KivUtilsWeb.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>

// Turns true during construction, after upgradeByTableVersion(). It is static so that it can be
// asked without instance(), which would create the manager and start a download.
bool CourseCoverManager::isInited_ = false;

namespace {

const QString kCataloguePath = QStringLiteral("/sysshare/custom/clientCourseCover.json");

// Empty when the interface language is neither Chinese nor English, or when the package has no
// name in that language; the other language is not tried instead.
QString nameForUi(CourseCoverPackage &package)
{
    const QLocale::Language language = KivSettings::instance(QString())->getUiLocaleLang().language();
    if (language != QLocale::Chinese && language != QLocale::English)
        return QString();
    const auto it = package.names.find(language);
    return it == package.names.end() ? QString() : it->second;
}

} // namespace

CourseCoverManager *CourseCoverManager::instance()
{
    // Built by the first call, whose thread becomes the object's own and so the one its queued
    // slots run on.
    static CourseCoverManager manager;
    return &manager;
}

bool CourseCoverManager::isInited()
{
    return isInited_;
}

CourseCoverManager::CourseCoverManager(QObject *parent)
    : QObject(parent), m_pool(std::make_shared<TP::TaskPool>(1)), m_pending(std::make_unique<PendingDownloadTable>()),
      d_ptr(std::make_unique<CourseCoverManagerPrivate>(this))
{
    qRegisterMetaType<PCourseCoverItem>("PCourseCoverItem");
    upgradeByTableVersion();
    isInited_ = true;
    // The picture signals are emitted on download threads, so these automatic connections queue
    // the slots to the manager's thread. They are made before requestPackages() so that no early
    // picture is missed.
    connect(this, &CourseCoverManager::downLoadItemIconFinished, this, &CourseCoverManager::onDownLoadItemIconFinished);
    connect(this, &CourseCoverManager::downLoadItemSIconFinised, this, &CourseCoverManager::onDownLoadItemSIconFinised);
    requestPackages();
}

CourseCoverManager::~CourseCoverManager()
{
    // The worker may still be writing through the connections.
    release();
}

bool CourseCoverManager::isLoaded() const
{
    return m_loaded;
}

void CourseCoverManager::release()
{
    if (m_pool)
        m_pool->stop();
}

void CourseCoverManager::requestPackages()
{
    // Without a stored snapshot time the pass compares with 0, so a catalogue with an updateTime
    // above 0 leads to a full update.
    quint64 snapTime = 0;
    if (!querySnapTime(snapTime))
        snapTime = 0;
    const QString baseAddress = KivEngine::CoreEngine::instance()->serverBaseAddress();
    // Queued, so the signal goes out only once the event loop runs. During construction nobody can
    // be connected yet, and this gives the creator time to do so.
    QMetaObject::invokeMethod(
        this, [this] { emit startGetPackInfo(); }, Qt::QueuedConnection);
    m_pool->commit(&CourseCoverManager::downloadCatalogue, this, baseAddress, snapTime);
}

int CourseCoverManager::downloadCatalogue(const QString &baseAddress, quint64 snapTime)
{
    emit startGetPackInfo();
    const KivCatalogueFetch::Result reply
        = KivCatalogueFetch::get(KivCatalogueFetch::staticUrl(baseAddress, kCataloguePath), KivReplyLimits::Catalogue);
    const QJsonDocument document = QJsonDocument::fromJson(reply.body);
    const QJsonObject catalogue = document.object();
    // A body that is no catalogue says nothing about the store: it stays.
    if (reply.error != 0 || !document.isObject() || !catalogue.value(QStringLiteral("groups")).isArray()) {
        // Also true when the download failed, so a true result does not prove that a catalogue was
        // read.
        finishPass(true);
        return reply.error;
    }
    const QJsonArray groups = catalogue.value(QStringLiteral("groups")).toArray();
    // Accepts a number or a numeric string. An absent time reads as 0, which is never above
    // snapTime and so leads to the repair branch.
    const quint64 catalogueTime = catalogue.value(QStringLiteral("updateTime")).toVariant().toULongLong();
    // With a stored time of 100, a catalogue of 101 is a full update, while 100 or 99 only repairs
    // defects.
    if (catalogueTime > snapTime) {
        updatePass(groups, catalogueTime, baseAddress);
        finishPass(true);
        return 0;
    }
    qCInfo(lcKivCovers).noquote() << QStringLiteral("no need update course cover:") << catalogueTime << snapTime;
    std::vector<std::shared_ptr<CourseCoverItem>> defects;
    queryCourseCoverItemsWidhtdefect(defects);
    // Without defects repairPass is not called, so no package is announced and the result is
    // false. Otherwise it tells whether the catalogue still lists at least one of the defects.
    finishPass(!defects.empty() && repairPass(groups, catalogueTime, baseAddress, std::move(defects)));
    return 0;
}

void CourseCoverManager::finishPass(bool result)
{
    // Set before the signal so that a slot asking isLoaded() gets true. It means that a pass has
    // ended, not that it succeeded.
    m_loaded = true;
    emit requestPackagesFinished(result);
}

std::shared_ptr<CourseCoverPackage> CourseCoverManager::announcePackage(
    const QJsonObject &group, int groupCount, quint64 catalogueTime)
{
    auto package = CourseCoverPackage::fromJsonObject(group);
    package->timeTag = catalogueTime;
    // Only enabled covers are announced, although the passes store and download disabled ones too.
    QVector<int> announced;
    const QJsonArray covers = group.value(QStringLiteral("items")).toArray();
    for (const QJsonValue &value : covers) {
        const auto cover = CourseCoverItem::fromJsonObject(value.toObject());
        if (cover->enable)
            announced.append(cover->id);
    }
    emit sendPkgInfo(package->id, groupCount, announced.size(), announced, nameForUi(*package));
    return package;
}

// The writes come after every download, so a pass cut short leaves the
// stored catalogue and its snapshot time as they were.
void CourseCoverManager::updatePass(const QJsonArray &groups, quint64 catalogueTime, const QString &baseAddress)
{
    KivCatalogueFetch::FetchBatch batch;
    std::vector<std::shared_ptr<CourseCoverPackage>> packages;
    std::vector<std::shared_ptr<CourseCoverItem>> covers;
    std::vector<std::vector<std::shared_ptr<CourseCoverItem>>> removals;
    // Drops what an earlier pass left pending before this one adds its own ids.
    clearItem();
    for (const QJsonValue &groupValue : groups) {
        const QJsonObject group = groupValue.toObject();
        const int pkgId = CourseCoverPackage::fromJsonObject(group)->id;
        // Starts as everything stored for the package and loses each cover the catalogue still
        // lists. With 1, 2, 3 stored and 2, 3, 4 listed, 1 remains to be removed and 4 is new.
        std::vector<std::shared_ptr<CourseCoverItem>> stale;
        queryCourseCoverItems(pkgId, stale);
        packages.push_back(announcePackage(group, groups.size(), catalogueTime));
        const QJsonArray items = group.value(QStringLiteral("items")).toArray();
        for (const QJsonValue &value : items) {
            auto cover = CourseCoverItem::fromJsonObject(value.toObject());
            cover->pkgId = pkgId;
            stale.erase(
                std::remove_if(stale.begin(), stale.end(), [&](const auto &old) { return old->id == cover->id; }),
                stale.end());
            std::shared_ptr<CourseCoverItem> stored;
            queryCourseCoverItem(pkgId, cover->id, stored);
            // Listed before its pictures are there: the downloads fill them in through the shared
            // pointer, so covers may be written only after batch.wait().
            covers.push_back(cover);
            // Pictures are reused only when both are stored and the cover's main address is
            // unchanged. Such a cover is not added to the pending table and sends no picture
            // signals.
            if (stored && stored->iconUrl == cover->iconUrl && !stored->icon.isNull() && !stored->sIcon.isNull()) {
                cover->icon = stored->icon;
                cover->sIcon = stored->sIcon;
            } else {
                downloadPictures(batch, cover, baseAddress);
            }
        }
        removals.push_back(std::move(stale));
    }
    batch.wait();
    bool written = clearCourseCoverPackages() && updateCourseCoverPackages(packages);
    // The call stands left of && so that each removal runs even after an earlier failure. For the
    // packages above it is the reverse: new ones are written only if the old ones were cleared.
    for (const auto &stale : removals)
        written = removeCourseCoverItems(stale) && written;
    written = updateCourseCoverItems(covers) && written;
    // The snapshot time marks the pass as complete. After a failed write it stays old, so the next
    // pass finds the same catalogue newer and repeats the work. A failed download does not hold it
    // back.
    if (written)
        updateSnapTime(catalogueTime);
}

// Announces every package but downloads and writes only the covers found among the defects, and
// leaves the snapshot time alone. The result is true as soon as one defect matched, even if its
// download then fails.
bool CourseCoverManager::repairPass(const QJsonArray &groups, quint64 catalogueTime, const QString &baseAddress,
    std::vector<std::shared_ptr<CourseCoverItem>> defects)
{
    KivCatalogueFetch::FetchBatch batch;
    std::vector<std::shared_ptr<CourseCoverPackage>> packages;
    std::vector<std::shared_ptr<CourseCoverItem>> covers;
    bool matched = false;
    clearItem();
    for (const QJsonValue &groupValue : groups) {
        const QJsonObject group = groupValue.toObject();
        const auto package = announcePackage(group, groups.size(), catalogueTime);
        packages.push_back(package);
        const QJsonArray items = group.value(QStringLiteral("items")).toArray();
        for (const QJsonValue &value : items) {
            auto cover = CourseCoverItem::fromJsonObject(value.toObject());
            cover->pkgId = package->id;
            const auto defect = std::find_if(defects.begin(), defects.end(),
                [&](const auto &stored) { return stored->pkgId == cover->pkgId && stored->id == cover->id; });
            if (defect == defects.end())
                continue;
            covers.push_back(cover);
            downloadPictures(batch, cover, baseAddress);
            // Each defect answers one catalogue entry, so a cover listed twice is not downloaded
            // again for the same defect.
            defects.erase(defect);
            matched = true;
        }
    }
    batch.wait();
    if (clearCourseCoverPackages())
        updateCourseCoverPackages(packages);
    updateCourseCoverItems(covers);
    return matched;
}

void CourseCoverManager::downloadPictures(
    KivCatalogueFetch::FetchBatch &batch, const std::shared_ptr<CourseCoverItem> &cover, const QString &baseAddress)
{
    // Comes before the commits, so the id is in the table before a fast download can report its
    // picture.
    addItem(cover->id);
    // The two tasks share the cover without a lock: they only read its addresses, and one writes
    // icon, the other sIcon.
    batch.commit(&CourseCoverManager::downloadItemIcon, this, cover, baseAddress);
    batch.commit(&CourseCoverManager::downloadItemSIcon, this, cover, baseAddress);
}

int CourseCoverManager::downloadItemIcon(std::shared_ptr<CourseCoverItem> item, const QString &baseAddress)
{
    return downloadPicture(item, baseAddress, false);
}

int CourseCoverManager::downloadItemSIcon(std::shared_ptr<CourseCoverItem> item, const QString &baseAddress)
{
    return downloadPicture(item, baseAddress, true);
}

int CourseCoverManager::downloadPicture(
    const std::shared_ptr<CourseCoverItem> &item, const QString &baseAddress, bool isSmall)
{
    const auto arrived = [&](const QPixmap &pixmap) {
        // The cover's own address goes with the picture, so a chosen cell
        // hands out what the stored cells hand out.
        const QString url = item->iconUrl.toString();
        if (isSmall)
            emit downLoadItemSIconFinised(item->id, pixmap, url);
        else
            emit downLoadItemIconFinished(item->id, pixmap, url);
    };
    // The large picture comes from the "src_300" address, not from iconUrl, which is only passed
    // along in the signal.
    const QUrl source = isSmall ? item->sIconUrl : item->mIconUrl;
    if (!source.isValid()) {
        // A missing address is still announced, with a null picture, so that this half of the pair
        // is flagged too.
        arrived(QPixmap());
        return 499;
    }
    // Used as a path below the base address: a/b.png is fetched from the base followed by
    // /a/b.png.
    const QString path = source.toString();
    const KivCatalogueFetch::Result reply
        = KivCatalogueFetch::get(KivCatalogueFetch::staticUrl(baseAddress, path), KivReplyLimits::Picture);
    if (reply.error != 0) {
        qCWarning(lcKivCovers).noquote() << QStringLiteral("downlaod error") << KivUtils::loggableAddress(source);
        // A failed download emits no picture signal and leaves the item's picture null.
        return reply.error;
    }
    // A body that cannot be decoded gives a null picture, which is still announced and counts as
    // success.
    const QPixmap pixmap = KivCipherStore::pixmapFromBytes(reply.body);
    (isSmall ? item->sIcon : item->icon) = pixmap;
    arrived(pixmap);
    return 0;
}

void CourseCoverManager::onDownLoadItemIconFinished(int itemId, QPixmap pixmap, QString url)
{
    flagDownloadIcon(itemId, pixmap, url, false);
}

void CourseCoverManager::onDownLoadItemSIconFinised(int itemId, QPixmap pixmap, QString url)
{
    flagDownloadIcon(itemId, pixmap, url, true);
}

void CourseCoverManager::addItem(int id)
{
    m_pending->add(id);
}

void CourseCoverManager::removeItem(int id)
{
    m_pending->remove(id);
}

void CourseCoverManager::clearItem()
{
    m_pending->clear();
}

void CourseCoverManager::flagDownloadIcon(int id, QPixmap pixmap, const QString &url, bool isSmall)
{
    // Read only when flag() returns true; the signal then carries both pictures with their
    // addresses, the small one first.
    PendingDownload entry;
    if (m_pending->flag(id, pixmap, url, isSmall, entry))
        emit downLoadItemFinished(id, entry.smallPixmap, entry.smallUrl, entry.largePixmap, entry.largeUrl);
}
