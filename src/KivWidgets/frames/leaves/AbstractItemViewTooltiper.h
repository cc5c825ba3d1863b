#pragma once

#include "kivwidgets_global.h"

#include <QModelIndex>
#include <QObject>
#include <QRect>
#include <QString>

#include <map>
#include <tuple>
#include <vector>

// Tooltips that depend on where inside an item the pointer rests: per model
// index a list of areas (viewport coordinates), each with its own text.
// Install it as event filter on the viewport of an item view.
class KIVWIDGETS_EXPORT AbstractItemViewTooltiper : public QObject
{
    Q_OBJECT

public:
    using Entry = std::tuple<QRect, QString>;

    explicit AbstractItemViewTooltiper(QObject *parent = nullptr);

    void addTooltip(const QModelIndex &index, const Entry &entry);
    // The index keeps no areas afterwards.
    void resetTooltip(const QModelIndex &index);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::map<QModelIndex, std::vector<Entry>> m_tooltips;
};
