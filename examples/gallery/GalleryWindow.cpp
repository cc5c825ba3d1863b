#include "GalleryWindow.h"

#include "GalleryPlacement.h"
#include "GalleryRegistry.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

GalleryWindow::GalleryWindow(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("KivWidgets gallery"));
    resize(1100, 720);

    auto *layout = new QHBoxLayout(this);
    m_list = new QTreeWidget(this);
    m_list->setHeaderHidden(true);
    m_list->setFixedWidth(280);
    layout->addWidget(m_list);

    m_stage = new QWidget(this);
    m_stage->setObjectName(QStringLiteral("galleryStage"));
    m_stageLayout = new QVBoxLayout(m_stage);
    layout->addWidget(m_stage, 1);

    const QVector<GalleryDemo> demos = GalleryRegistry::demos();
    QTreeWidgetItem *group = nullptr;
    for (int i = 0; i < demos.size(); ++i) {
        if (!group || group->text(0) != demos[i].subsystem) {
            group = new QTreeWidgetItem(m_list, { demos[i].subsystem });
            group->setFlags(Qt::ItemIsEnabled);
            group->setExpanded(true);
        }
        auto *item = new QTreeWidgetItem(group, { demos[i].name });
        item->setData(0, Qt::UserRole, i);
    }
    // A click or Enter opens a demo; moving through the list (arrows, typing
    // a name) does not, so that no demo on the way is built.
    const auto open = [this](QTreeWidgetItem *item) {
        if (item && item->data(0, Qt::UserRole).isValid())
            showDemo(item->data(0, Qt::UserRole).toInt());
    };
    connect(m_list, &QTreeWidget::itemClicked, this, open);
    connect(m_list, &QTreeWidget::itemActivated, this, open);
}

void GalleryWindow::showDemo(int index)
{
    // A double click both clicks and activates: the demo on show stays.
    if (m_current && m_current->isVisible() && index == m_currentIndex)
        return;
    if (m_current)
        m_current->deleteLater();
    m_currentIndex = index;
    const GalleryDemo demo = GalleryRegistry::demos().at(index);
    QWidget *widget = demo.create(m_stage);
    if (!widget)
        return;
    m_current = widget;
    if (widget->isWindow()) {
        widget->move(galleryBesideStage(m_stage, widget->frameGeometry().size()));
        // Frameless windows and pop-ups have no title bar to close them by.
        auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), widget);
        connect(escape, &QShortcut::activated, widget, &QWidget::close);
    } else {
        m_stageLayout->addWidget(widget, 0, Qt::AlignCenter);
    }
    widget->show();
}
