#pragma once

#include "kivwidgets_global.h"

#include <QAbstractItemModel>
#include <QList>
#include <QString>
#include <QVariant>

// A node of an owned tree. An item owns its children; its row is its place in
// its parent's child list, looked up on every call.
class KIVWIDGETS_EXPORT AbstractTreeItem {
public:
    explicit AbstractTreeItem(AbstractTreeItem *parent = nullptr);
    virtual ~AbstractTreeItem();

    AbstractTreeItem(const AbstractTreeItem &) = delete;
    AbstractTreeItem &operator=(const AbstractTreeItem &) = delete;

    // For the subclass's own model; nothing in this library calls it.
    virtual QVariant data(int column, int role) const = 0;
    // The item's text, as dump() writes it.
    virtual QString text() const = 0;

    // Moves the item to the end of p's children (taking it out of its former
    // parent's list first); null makes it a parentless item.
    void setParent(AbstractTreeItem *p);
    AbstractTreeItem *parent() const;

    void appendChild(AbstractTreeItem *child);
    void insertChild(int row, AbstractTreeItem *child);
    // Takes child out of this item without deleting it; the caller owns it now.
    void removeChild(AbstractTreeItem *child);
    // Deletes every child.
    void removeChild();

    AbstractTreeItem *child(int row) const;
    int childCount() const;
    QList<AbstractTreeItem *> children() const;
    QList<AbstractTreeItem *> &refChildren();

    // Position in the parent's list; 0 for a root, -1 for an item that
    // removeChild took out and that has not been given a parent again.
    int row() const;
    void setRow(int row);

    void dump(int indent = 0) const;

private:
    bool canAdopt(const AbstractTreeItem *child) const;
    // Row -1 appends.
    void adopt(int row, AbstractTreeItem *child);
    void detach();

    AbstractTreeItem *m_parent = nullptr;
    QList<AbstractTreeItem *> m_children;
    bool m_removed = false;
};

// Presents a tree of AbstractTreeItem to Qt's item views. The root item is
// owned by the model and never shown: its children are the top-level rows.
class KIVWIDGETS_EXPORT AbstractTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    AbstractTreeModel(AbstractTreeItem *root, QObject *parent);
    ~AbstractTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;

protected:
    AbstractTreeItem *root() const;

private:
    AbstractTreeItem *itemOf(const QModelIndex &index) const;

    AbstractTreeItem *m_root = nullptr;
};
