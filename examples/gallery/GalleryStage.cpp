#include "GalleryStage.h"

#include "GalleryRegistry.h"

#include <QPixmap>
#include <QVBoxLayout>

GalleryStage::GalleryStage() : m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("galleryStage"));
    resize(820, 620);
}

GalleryStage::~GalleryStage()
{
    // A window demo may have been built without the stage as its parent.
    if (m_demo && m_demo->isWindow() && m_demo->parent() != this)
        delete m_demo;
}

QWidget *GalleryStage::present(const GalleryDemo &demo)
{
    m_demo = demo.create(this);
    if (!m_demo)
        return nullptr;
    if (m_demo->isWindow()) {
        m_demo->show();
    } else {
        m_layout->addWidget(m_demo, 0, Qt::AlignCenter);
        show();
    }
    return m_demo;
}

QImage GalleryStage::grabDemo()
{
    if (!m_demo)
        return QImage();
    return (m_demo->isWindow() ? m_demo->grab() : grab()).toImage();
}
