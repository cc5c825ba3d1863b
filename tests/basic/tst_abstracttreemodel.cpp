/*
 * Exercises a tree of owning items and the item model on top of it. Node and NodeModel supply the
 * minimum a concrete subclass needs, and most cases start from a small hand-built tree or from
 * buildTree(). Ownership is the common thread: parents delete their children, the model deletes
 * its root, and a detached child belongs to the caller. A global counter of living nodes is
 * checked after each test, so a leak or a double deletion shows up in the test that caused it.
 */
#include "basic/AbstractTreeModel.h"

#include "MessageCapture.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {

int g_alive = 0;

// Raises the counter when built and lowers it when destroyed. Passing a parent to the constructor
// also appends the node to that parent.
class Node : public AbstractTreeItem {
public:
    explicit Node(const QString &name, AbstractTreeItem *parent = nullptr) : AbstractTreeItem(parent), m_name(name)
    {
        ++g_alive;
    }
    ~Node() override { --g_alive; }

    QVariant data(int column, int role) const override
    {
        if (role != Qt::DisplayRole)
            return QVariant();
        // Column 0 shows the name and the other column the number of children, so a mixed-up
        // column is visible in the data.
        return column == 0 ? QVariant(m_name) : QVariant(childCount());
    }
    QString text() const override { return m_name; }

private:
    QString m_name;
};

class NodeModel : public AbstractTreeModel {
    Q_OBJECT

public:
    using AbstractTreeModel::AbstractTreeModel;

    int columnCount(const QModelIndex & = QModelIndex()) const override { return 2; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return QVariant();
        // The index carries an AbstractTreeItem pointer as void *, so it must be cast back to
        // exactly that type.
        return static_cast<AbstractTreeItem *>(index.internalPointer())->data(index.column(), role);
    }
};

QString nameAt(const AbstractTreeItem *parent, int row)
{
    const AbstractTreeItem *c = parent->child(row);
    // A missing row gives an empty string, so a wrong count fails a comparison instead of
    // crashing.
    return c ? c->text() : QString();
}

// root: a (a1, a2, a3), b (b1 (b11)), c
Node *buildTree()
{
    // Nine nodes in all. The caller owns the root, directly or by handing it to a model; the
    // others go with it.
    auto *root = new Node(QStringLiteral("root"));
    auto *a = new Node(QStringLiteral("a"), root);
    new Node(QStringLiteral("a1"), a);
    new Node(QStringLiteral("a2"), a);
    new Node(QStringLiteral("a3"), a);
    auto *b = new Node(QStringLiteral("b"), root);
    auto *b1 = new Node(QStringLiteral("b1"), b);
    new Node(QStringLiteral("b11"), b1);
    new Node(QStringLiteral("c"), root);
    return root;
}

} // namespace

class TestAbstractTreeModel : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void passesModelTester();
    void indexesAndParents();
    void childOutOfRangeIsNull();
    void appendMovesBetweenParents();
    void appendOwnChildMovesToEnd();
    void insertAtZeroShiftsRows();
    void removedChildIsDetached();
    void removedChildOutlivesFormerParent();
    void removeAllDeletesChildren();
    void setRowMovesWithinParent();
    void deletingNodeUnlinksIt();
    void deletingModelDeletesTree();
    void refusesCycles();
    void dumpWritesSubtree();
    void modelWithoutRootStaysEmpty();
};

void TestAbstractTreeModel::cleanup()
{
    // Runs after each test function, when its local nodes and models are already gone.
    QCOMPARE(g_alive, 0);
}

void TestAbstractTreeModel::passesModelTester()
{
    NodeModel model(buildTree(), nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The root itself has no index, so the top level is a, b and c.
    QCOMPARE(model.rowCount(), 3);
}

void TestAbstractTreeModel::indexesAndParents()
{
    NodeModel model(buildTree(), nullptr);
    const QModelIndex b = model.index(1, 0);
    QCOMPARE(b.data().toString(), QStringLiteral("b"));
    QVERIFY(!model.parent(b).isValid());
    const QModelIndex b1 = model.index(0, 1, b);
    QCOMPARE(model.index(0, 0, b).data().toString(), QStringLiteral("b1"));
    // b1 was taken in column 1, yet its parent is the index in column 0.
    QCOMPARE(model.parent(b1), b);
    const QModelIndex b11 = model.index(0, 0, model.index(0, 0, b));
    QCOMPARE(b11.data().toString(), QStringLiteral("b11"));
    QCOMPARE(model.parent(b11).row(), 0);
    QCOMPARE(model.parent(b11).column(), 0);
    // Only column 0 has children; the same row in column 1 reports none.
    QCOMPARE(model.rowCount(b.siblingAtColumn(1)), 0);
    QCOMPARE(model.rowCount(b), 1);
    QVERIFY(!model.index(3, 0).isValid());
    QVERIFY(!model.index(-1, 0).isValid());
    QVERIFY(!model.index(0, 2).isValid());
}

void TestAbstractTreeModel::childOutOfRangeIsNull()
{
    Node root(QStringLiteral("root"));
    new Node(QStringLiteral("x"), &root);
    new Node(QStringLiteral("y"), &root);
    QCOMPARE(root.child(-1), nullptr);
    QCOMPARE(root.child(root.childCount()), nullptr);
    QVERIFY(root.child(1));
    // A node that never had a parent reports row 0, unlike a removed one, which reports -1.
    QCOMPARE(root.row(), 0);
}

void TestAbstractTreeModel::appendMovesBetweenParents()
{
    Node root(QStringLiteral("root"));
    auto *p = new Node(QStringLiteral("p"), &root);
    auto *q = new Node(QStringLiteral("q"), &root);
    auto *x = new Node(QStringLiteral("x"), p);
    new Node(QStringLiteral("y"), q);
    // x must leave p before it joins q, or two parents would delete it. It lands behind y, in row
    // 1.
    q->appendChild(x);
    QCOMPARE(p->childCount(), 0);
    QCOMPARE(q->childCount(), 2);
    QCOMPARE(x->parent(), q);
    QCOMPARE(x->row(), 1);
}

void TestAbstractTreeModel::appendOwnChildMovesToEnd()
{
    Node root(QStringLiteral("root"));
    auto *a = new Node(QStringLiteral("a"), &root);
    new Node(QStringLiteral("b"), &root);
    new Node(QStringLiteral("c"), &root);
    // The order a, b, c becomes b, c, a: the child moves and is not listed twice.
    root.appendChild(a);
    QCOMPARE(root.childCount(), 3);
    QCOMPARE(a->row(), 2);
    QCOMPARE(nameAt(&root, 0), QStringLiteral("b"));
    // Setting the same parent again does the same.
    root.child(0)->setParent(&root);
    // From b, c, a the second move gives c, a, b.
    QCOMPARE(nameAt(&root, 2), QStringLiteral("b"));
}

void TestAbstractTreeModel::insertAtZeroShiftsRows()
{
    Node root(QStringLiteral("root"));
    auto *a = new Node(QStringLiteral("a"), &root);
    auto *b = new Node(QStringLiteral("b"), &root);
    auto *z = new Node(QStringLiteral("z"));
    root.insertChild(0, z);
    QCOMPARE(z->row(), 0);
    QCOMPARE(a->row(), 1);
    QCOMPARE(b->row(), 2);
    QCOMPARE(z->parent(), &root);
    // A row past the end appends rather than failing.
    auto *w = new Node(QStringLiteral("w"));
    root.insertChild(99, w);
    // Row 99 is cut to the end, behind z, a and b.
    QCOMPARE(w->row(), 3);
}

void TestAbstractTreeModel::removedChildIsDetached()
{
    Node root(QStringLiteral("root"));
    auto *a = new Node(QStringLiteral("a"), &root);
    auto *z = new Node(QStringLiteral("z"));
    root.insertChild(0, z);
    root.removeChild(z);
    // Removing a child detaches it without deleting it, so z is the caller's until it is appended
    // again.
    QCOMPARE(z->row(), -1);
    QCOMPARE(z->parent(), nullptr);
    QCOMPARE(root.childCount(), 1);
    QCOMPARE(a->row(), 0);
    // Given a parent again, it has a row again.
    root.appendChild(z);
    QCOMPARE(z->row(), 1);
    // A stranger is left alone.
    Node stranger(QStringLiteral("s"));
    root.removeChild(&stranger);
    QCOMPARE(root.childCount(), 2);
    QCOMPARE(stranger.row(), 0);
}

void TestAbstractTreeModel::removedChildOutlivesFormerParent()
{
    auto *parent = new Node(QStringLiteral("p"));
    auto *child = new Node(QStringLiteral("c"), parent);
    parent->removeChild(child);
    delete parent;
    QCOMPARE(child->parent(), nullptr);
    // Deleting it touches no freed parent.
    delete child;
}

void TestAbstractTreeModel::removeAllDeletesChildren()
{
    Node *root = buildTree();
    QCOMPARE(g_alive, 9);
    // Without an argument the call deletes all children and their subtrees, while removing a named
    // child only detaches it. Only the root is left of the nine.
    root->removeChild();
    QCOMPARE(root->childCount(), 0);
    QCOMPARE(g_alive, 1);
    delete root;
}

void TestAbstractTreeModel::setRowMovesWithinParent()
{
    Node root(QStringLiteral("root"));
    new Node(QStringLiteral("a"), &root);
    new Node(QStringLiteral("b"), &root);
    auto *c = new Node(QStringLiteral("c"), &root);
    c->setRow(0);
    QCOMPARE(nameAt(&root, 0), QStringLiteral("c"));
    QCOMPARE(nameAt(&root, 1), QStringLiteral("a"));
    QCOMPARE(nameAt(&root, 2), QStringLiteral("b"));

    MessageCapture capture;
    // Valid rows are 0 to 2; 3 and -1 each give a warning and leave the order alone.
    c->setRow(3);
    c->setRow(-1);
    QCOMPARE(nameAt(&root, 0), QStringLiteral("c"));
    QCOMPARE(capture.messages(QtWarningMsg).size(), 2);
    root.setRow(1); // no parent: nothing happens
}

void TestAbstractTreeModel::deletingNodeUnlinksIt()
{
    Node root(QStringLiteral("root"));
    auto *a = new Node(QStringLiteral("a"), &root);
    auto *b = new Node(QStringLiteral("b"), &root);
    new Node(QStringLiteral("b1"), b);
    delete b;
    QCOMPARE(root.childCount(), 1);
    QCOMPARE(root.child(0), a);
    // b takes b1 with it, leaving root and a.
    QCOMPARE(g_alive, 2);
}

void TestAbstractTreeModel::deletingModelDeletesTree()
{
    auto *model = new NodeModel(buildTree(), nullptr);
    QCOMPARE(g_alive, 9);
    delete model;
    QCOMPARE(g_alive, 0);
}

void TestAbstractTreeModel::refusesCycles()
{
    MessageCapture capture;
    Node root(QStringLiteral("root"));
    auto *a = new Node(QStringLiteral("a"), &root);
    auto *a1 = new Node(QStringLiteral("a1"), a);
    // Four calls are refused with one warning each: appending an ancestor, appending the own
    // parent, inserting a node into itself and appending null. A cycle would make recursive
    // deletion and row lookups run without end.
    a1->appendChild(&root);
    a1->appendChild(a);
    a->insertChild(0, a);
    a->appendChild(nullptr);
    QCOMPARE(root.parent(), nullptr);
    QCOMPARE(a->parent(), &root);
    QCOMPARE(a1->childCount(), 0);
    QCOMPARE(a->childCount(), 1);
    QCOMPARE(capture.messages(QtWarningMsg).size(), 4);
}

void TestAbstractTreeModel::dumpWritesSubtree()
{
    Node root(QStringLiteral("root"));
    new Node(QStringLiteral("leaf"), &root);
    MessageCapture capture;
    root.dump(2);
    const QStringList lines = capture.messages(QtDebugMsg);
    // Two nodes give an opening and a closing line each. The child is nested inside its parent and
    // indented one space deeper, 3 instead of 2.
    QCOMPARE(lines.size(), 4);
    // Only the start is compared, as the rest of the line differs between runs.
    QVERIFY(lines.at(0).startsWith(QStringLiteral("  { root this ")));
    QVERIFY(lines.at(1).startsWith(QStringLiteral("   { leaf this ")));
    QCOMPARE(lines.at(2), QStringLiteral("   }"));
    QCOMPARE(lines.at(3), QStringLiteral("  }"));
}

void TestAbstractTreeModel::modelWithoutRootStaysEmpty()
{
    MessageCapture capture;
    NodeModel model(nullptr, nullptr);
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.index(0, 0).isValid());
    // A null root is allowed but gives exactly one warning over the whole test.
    QCOMPARE(capture.messages(QtWarningMsg).size(), 1);
}

// Models need no widgets, so this test runs without a GUI application.
QTEST_GUILESS_MAIN(TestAbstractTreeModel)
#include "tst_abstracttreemodel.moc"
