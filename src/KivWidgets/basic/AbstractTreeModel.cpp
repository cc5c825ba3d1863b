#include "AbstractTreeModel.h"

#include "KivLogging_p.h"
#include <QDebug>

#include <utility>

AbstractTreeItem::AbstractTreeItem(AbstractTreeItem *parent)
{
    setParent(parent);
}

AbstractTreeItem::~AbstractTreeItem()
{
    removeChild();
    detach();
}

bool AbstractTreeItem::canAdopt(const AbstractTreeItem *child) const
{
    if (!child) {
        qCWarning(lcKivBasic) << "AbstractTreeItem: null child ignored";
        return false;
    }
    for (const AbstractTreeItem *p = this; p; p = p->m_parent) {
        if (p == child) {
            qCWarning(lcKivBasic) << "AbstractTreeItem: an item cannot become a child of itself or of its own subtree";
            return false;
        }
    }
    return true;
}

void AbstractTreeItem::detach()
{
    if (m_parent)
        m_parent->m_children.removeOne(this);
    m_parent = nullptr;
}

void AbstractTreeItem::setParent(AbstractTreeItem *p)
{
    if (p) {
        p->appendChild(this);
        return;
    }
    detach();
    m_removed = false;
}

AbstractTreeItem *AbstractTreeItem::parent() const
{
    return m_parent;
}

void AbstractTreeItem::appendChild(AbstractTreeItem *child)
{
    adopt(-1, child);
}

void AbstractTreeItem::insertChild(int row, AbstractTreeItem *child)
{
    adopt(qMax(0, row), child);
}

void AbstractTreeItem::adopt(int row, AbstractTreeItem *child)
{
    if (!canAdopt(child))
        return;
    child->detach();
    child->m_parent = this;
    child->m_removed = false;
    m_children.insert(row < 0 ? m_children.size() : qMin(row, m_children.size()), child);
}

void AbstractTreeItem::removeChild(AbstractTreeItem *child)
{
    if (!child || !m_children.removeOne(child))
        return;
    // The caller owns it now; a pointer back to this item would dangle once
    // this item is gone.
    child->m_parent = nullptr;
    child->m_removed = true;
}

void AbstractTreeItem::removeChild()
{
    // Take the list first: each child would otherwise unlink itself from the
    // list being walked.
    const QList<AbstractTreeItem *> children = std::exchange(m_children, {});
    for (AbstractTreeItem *child : children) {
        child->m_parent = nullptr;
        delete child;
    }
}

AbstractTreeItem *AbstractTreeItem::child(int row) const
{
    return row >= 0 && row < m_children.size() ? m_children.at(row) : nullptr;
}

int AbstractTreeItem::childCount() const
{
    return m_children.size();
}

QList<AbstractTreeItem *> AbstractTreeItem::children() const
{
    return m_children;
}

QList<AbstractTreeItem *> &AbstractTreeItem::refChildren()
{
    return m_children;
}

int AbstractTreeItem::row() const
{
    if (m_parent)
        return m_parent->m_children.indexOf(const_cast<AbstractTreeItem *>(this));
    return m_removed ? -1 : 0;
}

void AbstractTreeItem::setRow(int row)
{
    if (!m_parent)
        return;
    QList<AbstractTreeItem *> &siblings = m_parent->m_children;
    const int from = siblings.indexOf(this);
    if (from < 0 || row < 0 || row >= siblings.size()) {
        qCWarning(lcKivBasic) << "AbstractTreeItem::setRow: row" << row << "out of range";
        return;
    }
    siblings.move(from, row);
}

void AbstractTreeItem::dump(int indent) const
{
    const QString pad(indent, QLatin1Char(' '));
    qCDebug(lcKivBasic).noquote() << pad + QLatin1Char('{') << text() << "this" << static_cast<const void *>(this)
                                  << "parent" << static_cast<const void *>(m_parent) << "children" << m_children;
    for (const AbstractTreeItem *child : m_children)
        child->dump(indent + 1);
    qCDebug(lcKivBasic).noquote() << pad + QLatin1Char('}');
}

AbstractTreeModel::AbstractTreeModel(AbstractTreeItem *root, QObject *parent) : QAbstractItemModel(parent), m_root(root)
{
    if (!m_root)
        qCWarning(lcKivBasic) << "AbstractTreeModel: built without a root item; the model stays empty";
}

AbstractTreeModel::~AbstractTreeModel()
{
    delete m_root;
}

AbstractTreeItem *AbstractTreeModel::root() const
{
    return m_root;
}

AbstractTreeItem *AbstractTreeModel::itemOf(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<AbstractTreeItem *>(index.internalPointer()) : m_root;
}

QModelIndex AbstractTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    AbstractTreeItem *item = itemOf(parent)->child(row);
    return item ? createIndex(row, column, item) : QModelIndex();
}

QModelIndex AbstractTreeModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    AbstractTreeItem *parentItem = itemOf(index)->parent();
    if (!parentItem || parentItem == m_root)
        return QModelIndex();
    return createIndex(qMax(0, parentItem->row()), 0, parentItem);
}

int AbstractTreeModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    const AbstractTreeItem *item = itemOf(parent);
    return item ? item->childCount() : 0;
}
