#pragma once

#include "kivwidgets_global.h"

#include <QSortFilterProxyModel>

// Filters calling-code rows and keeps a group header while any row of its
// group (the rows up to the next header) passes.
class KIVWIDGETS_EXPORT KivZoneFilterProxyModel : public QSortFilterProxyModel
{
public:
    explicit KivZoneFilterProxyModel(QObject *parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};
