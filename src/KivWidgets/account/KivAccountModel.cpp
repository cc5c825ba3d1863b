/*
 * Serves one string list to a view as display text, read through rowCount and data.
 */
#include "KivAccountModel.h"

KivAccountModel::KivAccountModel(QObject *parent) : QAbstractListModel(parent) { }

void KivAccountModel::append(const QString &item)
{
    beginResetModel();
    m_items.append(item);
    endResetModel();
}

void KivAccountModel::append(const QStringList &items)
{
    beginResetModel();
    m_items.append(items);
    endResetModel();
}

void KivAccountModel::removeItem(int row)
{
    // Checked before the reset starts, so a bad row does not make views drop their selection for
    // nothing.
    if (row < 0 || row >= m_items.size())
        return;
    beginResetModel();
    m_items.removeAt(row);
    endResetModel();
}

void KivAccountModel::removeAll()
{
    beginResetModel();
    m_items.clear();
    endResetModel();
}

int KivAccountModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : m_items.size();
}

QVariant KivAccountModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_items.size())
        return QVariant();
    return m_items.at(index.row());
}
