/*
 * Keeps the picker's map of packages to cells in step with the cover manager. While a pass runs,
 * the map holds placeholders that are filled in as pictures arrive; when it finishes, the map is
 * rebuilt from the store. Changes made by the slots are announced through recvedSize, after which
 * callers read the map again by index.
 */
#include "IconGroupDataManager.h"

#include "CourseCoverManager.h"

#include "KivSettings.h"

namespace {

QSharedPointer<IconGroupData> placeholder(int id)
{
    auto cell = QSharedPointer<IconGroupData>::create();
    cell->setId(id);
    // A new cell counts as ready by default, so a placeholder must be marked otherwise or it could
    // be chosen without a picture.
    cell->setReady(false);
    return cell;
}

} // namespace

IconGroupDataManager *IconGroupDataManager::instance()
{
    static IconGroupDataManager manager;
    return &manager;
}

IconGroupDataManager::IconGroupDataManager()
{
    CourseCoverManager *covers = CourseCoverManager::instance();
    m_loaded = covers->isLoaded();
    connect(
        covers, &CourseCoverManager::requestPackagesFinished, this, &IconGroupDataManager::onRequestPackagesFinished);
    // After the map is rebuilt, so listeners see the new packages.
    connect(covers, &CourseCoverManager::requestPackagesFinished, this, &IconGroupDataManager::packagesLoadedFinised);
    connect(covers, &CourseCoverManager::startGetPackInfo, this, &IconGroupDataManager::onStartGetPackInfo);
    connect(covers, &CourseCoverManager::sendPkgInfo, this, &IconGroupDataManager::onRecvPkgInfo);
    connect(covers, &CourseCoverManager::downLoadItemFinished, this, &IconGroupDataManager::onDownLoadItemFinished);
    // A pass that finished before this object existed won't signal again, so its result is read
    // from the store now.
    if (m_loaded)
        rebuildFromStore();
}

void IconGroupDataManager::requestData()
{
    CourseCoverManager::instance()->requestPackages();
}

// The index is a position in key order, not a package id. It is valid only until the map next
// changes, since each slot that starts or ends a pass rebuilds the map. On false, key is
// untouched.
bool IconGroupDataManager::packageKeyAt(int index, IconGroupKey &key) const
{
    if (index < 0 || index >= m_packages.size())
        return false;
    key = (m_packages.constBegin() + index).key();
    return true;
}

QSharedPointer<IconGroupCells> IconGroupDataManager::packageItems(int index) const
{
    if (index < 0 || index >= m_packages.size())
        return nullptr;
    // The caller shares the cells. They outlive a rebuild of the map, but a list held from before
    // it gets no further updates.
    return (m_packages.constBegin() + index).value();
}

QSharedPointer<IconGroupData> IconGroupDataManager::findItem(int index, int id) const
{
    const QSharedPointer<IconGroupCells> cells = packageItems(index);
    if (!cells)
        return nullptr;
    for (const auto &cell : *cells) {
        if (cell->id() == id)
            return cell;
    }
    return nullptr;
}

// Sends no signal itself; the slot that calls it does so once the map is complete.
void IconGroupDataManager::rebuildFromStore()
{
    m_packages.clear();
    CourseCoverManager *covers = CourseCoverManager::instance();
    std::vector<std::shared_ptr<CourseCoverPackage>> packages;
    covers->queryCourseCoverPackages(packages);
    for (const auto &package : packages) {
        IconGroupKey key;
        key.id = package->id;
        // Stored packages carry Chinese and English names only. Under any other interface language
        // the lookup fails and the key's name stays empty.
        const auto name = package->names.find(KivSettings::instance(QString())->getUiLocaleLang().language());
        if (name != package->names.end())
            key.name = name->second;
        std::vector<std::shared_ptr<CourseCoverItem>> items;
        covers->queryCourseCoverItems(package->id, items);
        // A package without enabled covers gets no entry, so positions in the map can differ from
        // those in the query result.
        if (items.empty())
            continue;
        auto cells = QSharedPointer<IconGroupCells>::create();
        for (const auto &item : items) {
            auto cell = QSharedPointer<IconGroupData>::create();
            cell->setId(item->id);
            cell->setPixmap(item->icon);
            cell->setUrl(item->iconUrl);
            cells->append(cell);
        }
        m_packages.insert(key, cells);
    }
}

void IconGroupDataManager::onRequestPackagesFinished(bool needUpdate)
{
    Q_UNUSED(needUpdate)
    m_loaded = true;
    rebuildFromStore();
    emit recvedSize();
}

void IconGroupDataManager::onStartGetPackInfo()
{
    m_packages.clear();
    // Until the first package is announced, one unnamed package with id 0 holds cells numbered
    // from 0 to kPlaceholderCount - 1.
    auto cells = QSharedPointer<IconGroupCells>::create();
    for (int id = 0; id < kPlaceholderCount; ++id)
        cells->append(placeholder(id));
    m_packages.insert(IconGroupKey(), cells);
    emit recvedSize();
}

void IconGroupDataManager::onRecvPkgInfo(int pkgId, int pkgSize, int itemSize, QVector<int> itemIds, QString name)
{
    // Each announcement replaces the previous one, so the map shows at most one package during a
    // pass. If either size is below 1 it stays empty, and listeners are still told.
    m_packages.clear();
    if (pkgSize >= 1 && itemSize >= 1) {
        auto cells = QSharedPointer<IconGroupCells>::create();
        for (int id : itemIds)
            cells->append(placeholder(id));
        m_packages.insert(IconGroupKey { pkgId, name }, cells);
    }
    emit recvedSize();
}

void IconGroupDataManager::onDownLoadItemFinished(
    int itemId, QPixmap spixmap, QString surl, QPixmap pixmap, QString url)
{
    Q_UNUSED(pixmap)
    Q_UNUSED(url)
    for (const auto &cells : qAsConst(m_packages)) {
        for (const auto &cell : *cells) {
            if (cell->id() != itemId)
                continue;
            // While a pass runs the cell shows the small picture with its address; the rebuild at
            // the end puts the stored icon in its place.
            cell->setPixmap(spixmap);
            cell->setUrl(QUrl(surl, QUrl::TolerantMode));
            cell->setReady(true);
            emit recvedSize();
            // Leaves only the inner loop: the search goes on in the other packages, since the same
            // cover id may occur in several. A picture for an id that isn't in the map is ignored.
            break;
        }
    }
}
