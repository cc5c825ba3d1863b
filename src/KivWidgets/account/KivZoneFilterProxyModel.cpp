/*
 * Accepts a row when the base filter does, and otherwise keeps a header by searching forward
 * through its group for a passing row.
 */
#include "KivZoneFilterProxyModel.h"

KivZoneFilterProxyModel::KivZoneFilterProxyModel(QObject *parent) : QSortFilterProxyModel(parent) { }

bool KivZoneFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent))
        return true;
    const QAbstractItemModel *source = sourceModel();
    auto isHeader
        = [&](int row) { return source->index(row, 0, sourceParent).data(Qt::DisplayRole).toString().isEmpty(); };
    if (!isHeader(sourceRow))
        return false;
    const int rows = source->rowCount(sourceParent);
    // With headers at rows 5 and 9, rows 6 to 8 decide row 5; a header directly followed by
    // another finds nothing.
    for (int row = sourceRow + 1; row < rows && !isHeader(row); ++row) {
        if (QSortFilterProxyModel::filterAcceptsRow(row, sourceParent))
            return true;
    }
    return false;
}
