/*
 * Registers demos for labels, check boxes, radio buttons, lists, trees and scroll areas that have
 * to wrap, cut or scroll their content. The tree view demo feeds a small two-column model: the
 * view asks the model, the model takes the item pointer out of the index, and the item answers
 * with its name or size. The scrolling demos pass their widget through a helper that sends it an
 * Enter event once the event loop runs, so the overlay bar can appear without a real pointer.
 */
#include "GalleryRegistry.h"

#include "basic/AbstractTreeModel.h"
#include "basic/KivListWidget.h"
#include "basic/KivPartialClickableLabel.h"
#include "basic/KivScrollArea.h"
#include "basic/KivTreeView.h"
#include "basic/KivTreeWidget.h"
#include "basic/KivWordWrapCheckBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Long enough to need several rows at the 300 pixel width used below, where it is shown once in
// full and once limited to two rows.
const QString kReminder
    = QStringLiteral("Do not remind me again about the recording of this classroom, even when the teacher opens the "
                     "same lesson tomorrow or on any later day of the term");

// The light and dark demos differ only in how they construct the label and in the background
// passed here. The label may come without a parent, since the box adopts it.
QWidget *clickableLabelDemo(QWidget *stage, KivPartialClickableLabel *label, const QString &background)
{
    auto *box = new QWidget(stage);
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("background:%1;").arg(background));
    auto *layout = new QVBoxLayout(box);
    label->setParent(box);
    label->setMouseTracking(true);
    label->setTextWidth(320);
    label->setFixedWidth(320);
    // The %1 marks where the second string, the clickable phrase, goes in the sentence.
    label->setText(QStringLiteral("No code yet? Try %1 instead, or wait 60 s before asking again."),
        QStringLiteral("a voice code"));
    auto *clicks = new QLabel(QStringLiteral("link clicked 0 times"), box);
    clicks->setStyleSheet(QStringLiteral("color:#888888;"));
    // The counter lives inside the connected lambda, which is why that is mutable, and it starts
    // anew with each demo built. The connection ends when either label is deleted.
    QObject::connect(label, &KivPartialClickableLabel::clicked, clicks,
        [clicks, n = 0]() mutable { clicks->setText(QStringLiteral("link clicked %1 times").arg(++n)); });
    layout->addWidget(label);
    layout->addWidget(clicks);
    return box;
}

// One row of the sample tree, holding a name and a ready-made size text. The parent goes to the
// base class, so a node is given its place in the tree as it is constructed.
class DemoNode : public AbstractTreeItem {
public:
    DemoNode(const QString &name, const QString &size, AbstractTreeItem *parent = nullptr)
        : AbstractTreeItem(parent), m_name(name), m_size(size)
    {
    }
    QVariant data(int column, int role) const override
    {
        // An invalid QVariant for the other roles lets the view use its defaults for font, colour,
        // icon and so on.
        if (role != Qt::DisplayRole)
            return QVariant();
        // Every column but the first yields the size; columnCount in the model keeps requests to
        // columns 0 and 1.
        return column == 0 ? m_name : m_size;
    }
    QString text() const override { return m_name; }

private:
    QString m_name;
    QString m_size;
};

// Adds the columns, headers and cell values to the base model, whose constructors it inherits.
// Rows and parents come from the base class.
class DemoTreeModel : public AbstractTreeModel {
public:
    using AbstractTreeModel::AbstractTreeModel;
    int columnCount(const QModelIndex & = QModelIndex()) const override { return 2; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QVariant();
        return section == 0 ? QStringLiteral("Name") : QStringLiteral("Size");
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // An invalid index carries no item, so it is checked before the pointer is used. The cast
        // relies on indexes storing an AbstractTreeItem pointer, and the virtual data call then
        // reaches DemoNode.
        return index.isValid() ? static_cast<AbstractTreeItem *>(index.internalPointer())->data(index.column(), role)
                               : QVariant();
    }
};

// A small folder tree such as the cloud disk would list.
AbstractTreeItem *demoFolders()
{
    // The root has no texts because it is not a row itself; its children Courses, Shared and
    // Notes.txt form the top level.
    auto *root = new DemoNode(QString(), QString());
    // The size texts are typed in, not counted. "3 items" stands for the two PDF files and the
    // Media folder, so adjust the text when changing the children.
    auto *courses = new DemoNode(QStringLiteral("Courses"), QStringLiteral("3 items"), root);
    new DemoNode(QStringLiteral("Algebra, week 1.pdf"), QStringLiteral("2.1 MB"), courses);
    new DemoNode(QStringLiteral("Algebra, week 2.pdf"), QStringLiteral("1.8 MB"), courses);
    auto *media = new DemoNode(QStringLiteral("Media"), QStringLiteral("2 items"), courses);
    new DemoNode(QStringLiteral("Intro.mp4"), QStringLiteral("84 MB"), media);
    new DemoNode(QStringLiteral("Recap.mp4"), QStringLiteral("63 MB"), media);
    auto *shared = new DemoNode(QStringLiteral("Shared with class 7B"), QStringLiteral("1 item"), root);
    new DemoNode(QStringLiteral("Homework.docx"), QStringLiteral("40 KB"), shared);
    new DemoNode(QStringLiteral("Notes.txt"), QStringLiteral("2 KB"), root);
    return root;
}

// The overlay bar shows while the pointer is inside; act as if it were.
QWidget *withPointerInside(QWidget *view)
{
    // The zero delay lets the demo return its widget first. The view is the timer's context, so
    // nothing is sent if it has been deleted. sendEvent delivers before it returns, which is why
    // the event can live on the stack.
    QTimer::singleShot(0, view, [view] {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(view, &enter);
    });
    return view;
}

} // namespace

KIV_GALLERY_DEMO("basic", "KivPartialClickableLabel (light)", [](QWidget *stage) -> QWidget * {
    return clickableLabelDemo(stage, new KivPartialClickableLabel(nullptr), QStringLiteral("#FFFFFF"));
});

KIV_GALLERY_DEMO("basic", "KivPartialClickableLabel (dark)", [](QWidget *stage) -> QWidget * {
    return clickableLabelDemo(stage, new KivPartialClickableLabel(nullptr, 1.0), QStringLiteral("#1F2126"));
});

KIV_GALLERY_DEMO("basic", "KivWordWrapCheckBox", [](QWidget *stage) -> QWidget * {
    auto *box = new QWidget(stage);
    auto *layout = new QVBoxLayout(box);
    auto *wrapped = new KivWordWrapCheckBox(box);
    wrapped->setFixedWidth(300);
    wrapped->setText(kReminder);
    wrapped->setChecked(true);
    auto *cut = new KivWordWrapCheckBox(box);
    cut->setFixedWidth(300);
    // Same text and width as the box above, so the effect of the two-row limit can be compared
    // directly.
    cut->setRowCount(2);
    cut->setText(kReminder);
    auto *right = new RightWordWrapCheckBox(box);
    right->setFixedWidth(300);
    right->setText(QStringLiteral("Mute every student's microphone when they join the classroom"));
    layout->addWidget(wrapped);
    layout->addWidget(cut);
    layout->addWidget(right);
    return box;
});

KIV_GALLERY_DEMO("basic", "KivWordWrapRadioButton", [](QWidget *stage) -> QWidget * {
    auto *box = new QWidget(stage);
    auto *layout = new QVBoxLayout(box);
    const QStringList choices { QStringLiteral("Everyone in the classroom, teachers and students alike, may draw"),
        QStringLiteral("Only the teacher and the assistants chosen for this lesson may draw"),
        QStringLiteral("Nobody") };
    for (const QString &choice : choices) {
        auto *button = new KivWordWrapRadioButton(box);
        button->setFixedWidth(280);
        button->setText(choice);
        // The choices are compared by text. They all differ, so only the second button is checked.
        button->setChecked(choice == choices.at(1));
        layout->addWidget(button);
    }
    return box;
});

KIV_GALLERY_DEMO("basic", "KivTreeView (AbstractTreeModel)", [](QWidget *stage) -> QWidget * {
    auto *view = new KivTreeView(stage);
    // The flag is set before the model arrives, so it is already on when the first rows load.
    view->setIsAutoExpandAll(true);
    view->setModel(new DemoTreeModel(demoFolders(), view));
    // A column can be sized only once the model has supplied it, hence after setModel. Of the 360
    // pixel view this leaves at most 140 for the size column.
    view->setColumnWidth(0, 220);
    view->setFixedSize(360, 150);
    return withPointerInside(view);
});

KIV_GALLERY_DEMO("basic", "KivListWidget", [](QWidget *stage) -> QWidget * {
    auto *list = new KivListWidget(stage);
    for (int i = 1; i <= 40; ++i)
        list->addItem(QStringLiteral("Lesson %1: fractions and decimals").arg(i));
    // Rows count from zero, so row 2 is "Lesson 3". Forty rows cannot fit legibly into 220 pixels,
    // which gives the list something to scroll.
    list->setCurrentRow(2);
    list->setFixedSize(280, 220);
    return withPointerInside(list);
});

KIV_GALLERY_DEMO("basic", "KivScrollArea", [](QWidget *stage) -> QWidget * {
    auto *area = new KivScrollArea(stage);
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    for (int i = 1; i <= 12; ++i) {
        auto *option = new KivWordWrapCheckBox(content);
        option->setFixedWidth(220);
        option->setText(QStringLiteral("Option %1: let students see each other's answers after they hand in").arg(i));
        layout->addWidget(option);
    }
    // The layout is complete before the content is handed over, because a scroll area that does
    // not resize its widget would otherwise show it at the wrong size. The area takes ownership,
    // so the content was created without a parent.
    area->setWidget(content);
    area->setFixedHeight(220);
    return withPointerInside(area);
});

KIV_GALLERY_DEMO("basic", "KivTreeWidget", [](QWidget *stage) -> QWidget * {
    auto *tree = new KivTreeWidget(stage);
    tree->setHeaderLabel(QStringLiteral("Choose a folder"));
    for (const QString &disk :
        { QStringLiteral("My cloud disk"), QStringLiteral("School"), QStringLiteral("Class 7B") }) {
        // An item built with a tree or another item as parent adds itself there and is owned by
        // it, so the child items below need no variable.
        auto *top = new QTreeWidgetItem(tree, { disk });
        for (int i = 1; i <= 6; ++i)
            new QTreeWidgetItem(top, { QStringLiteral("Term %1 material").arg(i) });
        // Expansion is a state of the view, so the item must already belong to the tree. With
        // three folders open there are 3 + 18 = 21 rows, more than 220 pixels can show
        // comfortably.
        top->setExpanded(true);
    }
    tree->setFixedSize(280, 220);
    return withPointerInside(tree);
});
