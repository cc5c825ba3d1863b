#include "GalleryWindow.h"

#include "GalleryRegistry.h"

#include <QHBoxLayout>
#include <QHeaderView>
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
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (item && item->data(0, Qt::UserRole).isValid())
            showDemo(item->data(0, Qt::UserRole).toInt());
    });
}

void GalleryWindow::showDemo(int index)
{
    if (m_current)
        m_current->deleteLater();
    const GalleryDemo demo = GalleryRegistry::demos().at(index);
    QWidget *widget = demo.create(m_stage);
    if (!widget)
        return;
    m_current = widget;
    if (!widget->isWindow())
        m_stageLayout->addWidget(widget, 0, Qt::AlignCenter);
    widget->show();
}
