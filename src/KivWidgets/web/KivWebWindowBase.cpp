#include "KivWebWindowBase.h"

#include "KivWebWidgetBase.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

const QMargins KivWebWindowBase::SHADOW_MARGINS(50, 50, 50, 50);

KivWebWindowBase::KivWebWindowBase() : KivWebWindowBase(nullptr, Qt::WindowFlags()) { }

KivWebWindowBase::KivWebWindowBase(QWidget *parent, Qt::WindowFlags flags) : QFrame(parent, flags) { }

KivWebWindowBase::KivWebWindowBase(QFramePrivate &dd, QWidget *parent, Qt::WindowFlags flags)
    : QFrame(dd, parent, flags)
{ }

void KivWebWindowBase::init()
{
    setAttribute(Qt::WA_TranslucentBackground);
    createShadow();
    m_titleBar = createTitleBar();
    m_bottomBar = createBottomBar();
    m_webWidget = createWebWidget();
    if (m_webWidget) {
        m_webWidget->hide();
        // Window and page appear together once the page has loaded.
        connect(m_webWidget, &KivWebWidgetBase::sigPageLoadFinish, m_webWidget, &QWidget::show);
        connect(m_webWidget, &KivWebWidgetBase::sigPageLoadFinish, this, [this] { show(); });
    }
    initWindowFlags();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (m_titleBar)
        layout->addWidget(m_titleBar);
    if (m_webWidget)
        layout->addWidget(m_webWidget, 0, Qt::AlignCenter);
    if (m_bottomBar)
        layout->addWidget(m_bottomBar);
}

void KivWebWindowBase::show()
{
    QWidget::show();
    QApplication::setActiveWindow(this);
}

QWidget *KivWebWindowBase::createTitleBar()
{
    return nullptr;
}

QWidget *KivWebWindowBase::createBottomBar()
{
    return nullptr;
}

KivWebWidgetBase *KivWebWindowBase::createWebWidget()
{
    return new KivWebWidgetBase(this, Qt::WindowFlags());
}

void KivWebWindowBase::initWindowFlags()
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::Tool);
}

void KivWebWindowBase::createShadow()
{
    if (!m_shadowEnabled)
        return;
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 0, 0, 50));
    shadow->setBlurRadius(50);
    setGraphicsEffect(shadow);
}

void KivWebWindowBase::setWebWidgetSize(int width, int height)
{
    if (!m_webWidget)
        return;
    const int bars = (m_titleBar ? m_titleBar->height() : 0) + (m_bottomBar ? m_bottomBar->height() : 0);
    if (m_shadowEnabled) {
        const QMargins &m = SHADOW_MARGINS;
        setFixedSize(width + m.left() + m.right(), height + m.top() + m.bottom() + bars);
    } else {
        setFixedSize(width, height + bars);
    }
    m_webWidget->setFixedSize(width, height);
}

void KivWebWindowBase::moveToCenter(QWidget *reference)
{
    if (!reference)
        return;
    const QPoint origin = reference->mapToGlobal(QPoint(0, 0));
    move(origin.x() + (reference->width() - width()) / 2, origin.y() + (reference->height() - height()) / 2);
}

void KivWebWindowBase::setRadius(int radius)
{
    m_radius = radius;
}

void KivWebWindowBase::setShadowEanbel(bool enable)
{
    m_shadowEnabled = enable;
}

void KivWebWindowBase::paintEvent(QPaintEvent *event)
{
    const int r = m_radius;
    const QMargins &m = SHADOW_MARGINS;
    const QRect body = rect().adjusted(m.left() - r, m.top() - r, r - m.right(), r - m.bottom());
    QPainterPath path;
    path.addRoundedRect(body, r, r, Qt::AbsoluteSize);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillPath(path, Qt::white);
    painter.end();
    QFrame::paintEvent(event);
}

void KivWebWindowBase::closeEvent(QCloseEvent *event)
{
    emit sigClose();
    QFrame::closeEvent(event);
}
