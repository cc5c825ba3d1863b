#include "KivWebWidgetBase.h"

#include "KivWebBridge.h"
#include "KivWebView.h"

#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

KivWebWidgetBase::KivWebWidgetBase() : KivWebWidgetBase(nullptr, Qt::WindowFlags()) { }

KivWebWidgetBase::KivWebWidgetBase(QWidget *parent, Qt::WindowFlags flags) : QFrame(parent, flags) { }

KivWebWidgetBase::KivWebWidgetBase(QFramePrivate &dd, QWidget *parent, Qt::WindowFlags flags)
    : QFrame(dd, parent, flags)
{ }

KivWebWidgetBase::~KivWebWidgetBase()
{
    if (m_webView && m_bridge)
        m_webView->deregisterObject(m_bridge.get());
    m_bridge.reset();
}

void KivWebWidgetBase::init(const QString &url, const QString &bridgeName)
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_webView = new KivWebView(this, true, true, false, false, 30);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_webView);

    createCloseButton();

    m_bridge = createWebBridge();
    m_webView->registerObject(m_bridge.get(), bridgeName);

    if (m_bridge)
        connect(m_bridge.get(), &KivWebBridge::sigClose, this, &KivWebWidgetBase::sigClose);
    connect(m_webView, &KivWebView::signalPageLoadFinished, this, [this] {
        m_pageLoaded = true;
        emit sigPageLoadFinish();
    });
    m_webView->webPage()->load(QUrl(url), QString());
}

std::shared_ptr<KivWebBridge> KivWebWidgetBase::createWebBridge()
{
    return std::make_shared<KivWebBridge>(m_webView);
}

void KivWebWidgetBase::createCloseButton()
{
    if (!m_closeButtonEnabled)
        return;
    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("btn_close"));
    m_closeButton->setFixedSize(30, 24);
    m_closeButton->setStyleSheet(
        QStringLiteral("QPushButton#btn_close{ background: transparent; border: none;image: "
                       "url(:/im/images/MainWindow/close_normal.svg); }QPushButton#btn_close:hover { image: "
                       "url(:/im/images/MainWindow/close_hover.svg); }QPushButton#btn_close:pressed { image: "
                       "url(:/im/images/MainWindow/close_pressed.svg); }"));
    connect(m_closeButton, &QPushButton::clicked, this, &KivWebWidgetBase::sigClose);
    connect(m_webView, &KivWebView::signalPageLoadFinished, m_closeButton, &QPushButton::hide);
    m_closeButton->hide();
    // A slow page still gets a window, and a way to close it.
    QTimer::singleShot(kCloseButtonDelayMs, this, [this] {
        if (m_pageLoaded)
            return;
        emit sigPageLoadFinish();
        m_closeButton->show();
    });
}

void KivWebWidgetBase::setCloseButtonEnable(bool enable)
{
    m_closeButtonEnabled = enable;
}

void KivWebWidgetBase::setCloseButtonVisible(bool visible)
{
    if (m_closeButton)
        m_closeButton->setVisible(visible);
}

void KivWebWidgetBase::setWebCornerRadius(int radius)
{
    m_webCornerRadius = radius;
}

void KivWebWidgetBase::resizeEvent(QResizeEvent *event)
{
    if (m_closeButton) {
        m_closeButton->setGeometry(width() - m_closeButton->width() - 11, 12, 30, 24);
        if (!m_closeButton->isHidden())
            m_closeButton->raise();
    }
    QFrame::resizeEvent(event);
}
