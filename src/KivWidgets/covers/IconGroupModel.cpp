/*
 * Presents one package's covers as a flat, single-column model. The cells are looked up in the
 * data manager at each call, so only the chosen cover's id and the rounded pictures are kept here.
 * After the manager's cells or the choice change, refresh has to run for the views to notice.
 */
#include "IconGroupModel.h"

#include "IconGroupDataManager.h"

#include "ImageOp.h"
#include "KivUtils.h"

#include <QGuiApplication>
#include <QListView>
#include <QSet>

IconGroupModel::IconGroupModel(int logicIndex, IconGroupDataManager *dataManager, QObject *parent)
    : QAbstractItemModel(parent), m_logicIndex(logicIndex), m_dataManager(dataManager)
{ }

QModelIndex IconGroupModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    const QSharedPointer<IconGroupCells> cells = m_dataManager->packageItems(m_logicIndex);
    if (!cells || row >= cells->size())
        return QModelIndex();
    // The index carries a raw pointer that keeps no cell alive, so once cells are replaced the
    // model must be reset before old indexes are used.
    return createIndex(row, column, cells->at(row).data());
}

QModelIndex IconGroupModel::parent(const QModelIndex &child) const
{
    Q_UNUSED(child)
    return QModelIndex();
}

int IconGroupModel::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    const QSharedPointer<IconGroupCells> cells = m_dataManager->packageItems(m_logicIndex);
    return cells ? cells->size() : 0;
}

int IconGroupModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return 1;
}

QVariant IconGroupModel::data(const QModelIndex &index, int role) const
{
    const auto *cell = static_cast<const IconGroupData *>(index.internalPointer());
    if (!index.isValid() || !cell)
        return QVariant();
    if (role == kPixmapRole)
        return QVariant::fromValue(cell->pixmap().isNull() ? QPixmap() : rounded(cell->pixmap()));
    if (role == Qt::CheckStateRole && cell->id() == m_selectedId)
        return int(Qt::Checked);
    return QVariant();
}

QPixmap IconGroupModel::rounded(const QPixmap &source) const
{
    const qreal ratio = m_view ? KivUtils::screenDeviceRatio(m_view) : qApp->devicePixelRatio();
    // The ratio is part of the key, so a move to a screen with another ratio gets a picture of its
    // own.
    const QPair<qint64, qreal> key(source.cacheKey(), ratio);
    auto it = m_rounded.find(key);
    if (it == m_rounded.end())
        it = m_rounded.insert(key, ImageOp::roundedRectCoursePixmap(source, QSizeF(kPictureSize, kPictureSize), ratio));
    return *it;
}

void IconGroupModel::selectItem(const QModelIndex &index)
{
    const auto *cell = static_cast<const IconGroupData *>(index.internalPointer());
    // Placeholders are not ready and cannot be chosen.
    if (!index.isValid() || !cell || !cell->isReady())
        return;
    // A second press on the chosen cover emits nothing but still refreshes.
    if (m_selectedId != cell->id()) {
        m_selectedId = cell->id();
        emit currentSelectedIndexChanged(m_logicIndex, m_selectedId);
    }
    refresh();
}

// Emits no signal, unlike selectItem; the caller has to announce the choice itself.
void IconGroupModel::setSelectedId(int id)
{
    m_selectedId = id;
    refresh();
}

void IconGroupModel::clearSelection()
{
    m_selectedId = -1;
    refresh();
}

void IconGroupModel::refresh()
{
    beginResetModel();
    // Only the pictures the package still shows stay cached.
    QSet<qint64> shown;
    if (const QSharedPointer<IconGroupCells> cells = m_dataManager->packageItems(m_logicIndex)) {
        for (const auto &cell : *cells)
            shown.insert(cell->pixmap().cacheKey());
    }
    // Erasing returns the next iterator, so the loop advances by hand only past the entries it
    // keeps.
    for (auto it = m_rounded.begin(); it != m_rounded.end();) {
        if (shown.contains(it.key().first))
            ++it;
        else
            it = m_rounded.erase(it);
    }
    endResetModel();
}

void IconGroupModel::setView(QListView *view)
{
    m_view = view;
}
