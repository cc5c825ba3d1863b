#pragma once

#include "kivwidgets_global.h"

#include <QAbstractListModel>
#include <QStringList>

// The accounts used before, one string a row. Every change is a full reset.
class KIVWIDGETS_EXPORT KivAccountModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit KivAccountModel(QObject *parent = nullptr);

    void append(const QString &item);
    void append(const QStringList &items);
    // A row outside the list is ignored.
    void removeItem(int row);
    void removeAll();
    QStringList items() const { return m_items; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QStringList m_items;
};
