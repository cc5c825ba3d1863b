/*
 * Builds a demo, shows it on the stage or as its own window, and paints it into an image. present
 * stores the demo that grabDemo and the destructor then work on. useFullHdScreen has to run before
 * a stage is built, because the constructor takes its size from the primary screen.
 */
#include "GalleryStage.h"

#include "GalleryRegistry.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>
#include <qpa/qwindowsysteminterface.h>

namespace {
constexpr QSize kFullHd(1920, 1080);
}

GalleryStage::GalleryStage() : m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("galleryStage"));
    m_layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    const QScreen *screen = QGuiApplication::primaryScreen();
    resize(screen ? screen->availableGeometry().size() : kFullHd);
}

GalleryStage::~GalleryStage()
{
    // A window demo may have been built without the stage as its parent.
    if (m_demo && m_demo->isWindow() && m_demo->parent() != this)
        delete m_demo;
}

void GalleryStage::useFullHdScreen()
{
    const QString platform = QGuiApplication::platformName();
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")))
        return;
    // The platform speaks device pixels; QT_SCALE_FACTOR keeps 1920 x 1080 logical.
    const QRect native(QPoint(0, 0), kFullHd * screen->devicePixelRatio());
    QWindowSystemInterface::handleScreenGeometryChange(screen, native, native);
    // The change may still be queued; flushing delivers it before a stage reads the screen's size.
    QWindowSystemInterface::flushWindowSystemEvents();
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
    if (m_demo->isWindow())
        return m_demo->grab().toImage();
    // Applies a pending layout first, or the geometry read next could be out of date.
    m_layout->activate();
    // A 264 x 36 demo gives a 296 x 68 picture, 16 pixels more on each side; the intersection
    // keeps the cut inside the stage.
    const QRect area = m_demo->geometry().adjusted(-kMargin, -kMargin, kMargin, kMargin).intersected(rect());
    return grab(area).toImage();
}
