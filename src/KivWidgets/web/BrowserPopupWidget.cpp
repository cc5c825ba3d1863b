#include "BrowserPopupWidget.h"

#include "BrowserPopupWebBridge.h"
#include "KivWebView.h"
#include "basic/TrId.h"

#include "FramelessManager.h"
#include "WaitingSpinnerWidget.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kCaptionHeight = 100;
constexpr int kButtonWidth = 30;
constexpr int kButtonHeight = 24;

QString windowButtonStyle(const QString &name)
{
    return QStringLiteral("QPushButton{background: transparent; border: none; image: "
                          "url(':/im/images/MainWindow/%1_normal.svg');}QPushButton:hover{image: "
                          "url(':/im/images/MainWindow/%1_hover.svg');}QPushButton:pressed{image: "
                          "url(':/im/images/MainWindow/%1_pressed.svg');}")
        .arg(name);
}

// A layout without margins or spacing on the widget.
template <typename Layout> Layout *tightLayout(QWidget *widget)
{
    auto *layout = new Layout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// A plain widget painted by its own style sheet.
QWidget *styledWidget(const QString &name, const QString &style, QWidget *parent)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(name);
    widget->setStyleSheet(style);
    widget->setAttribute(Qt::WA_StyledBackground);
    return widget;
}

QLabel *centredLabel(const QString &name, const QString &style, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setStyleSheet(style);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

BrowserPopupWidget::BrowserPopupWidget(QWidget *parent) : QWidget(parent)
{
    m_loadCheckTimer = new QTimer(this);
    m_loadCheckTimer->setSingleShot(true);
    m_loadCheckTimer->setInterval(kLoadCheckMs);
    connect(m_loadCheckTimer, &QTimer::timeout, this, &BrowserPopupWidget::checkLoadResult);
    initUi();
}

BrowserPopupWidget::~BrowserPopupWidget() = default;

void BrowserPopupWidget::initUi()
{
    setObjectName(QStringLiteral("AssistantHelpWidget"));
    setAttribute(Qt::WA_DeleteOnClose);

    m_stack = new QStackedWidget(this);
    m_stack->addWidget(createWebPage());
    m_stack->addWidget(createLoadFailedPage());
    tightLayout<QHBoxLayout>(this)->addWidget(m_stack);

    initToolbar();

    resize(1200, 800);
    setMinimumSize(1200, 800);

    FramelessManager::createWindowHandle(this);
    FramelessManager::Options options;
    options.titleHeight = 50;
    options.first = false;
    options.second = true;
    FramelessManager::addWindow(windowHandle(), options);

    setObjectName(QStringLiteral("MainWindowWindow"));
    m_webView->captureNonClientArea(kCaptionHeight, QString());
}

QWidget *BrowserPopupWidget::createWebPage()
{
    auto *page = new QWidget(this);
    auto *layout = tightLayout<QVBoxLayout>(page);

    QWidget *titleWidget = styledWidget(
        QStringLiteral("titleWidget"), QStringLiteral("QWidget#titleWidget{background: #FFFFFF;}"), page);
    titleWidget->setFixedHeight(kTitleHeight);
    auto *titleLayout = tightLayout<QHBoxLayout>(titleWidget);
    titleLayout->setContentsMargins(24, 10, 0, 10);
    m_titleLabel = new QLabel(titleWidget);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setStyleSheet(QStringLiteral(
        "QLabel#titleLabel{background:transparent; border: none; font-size: 16px; color: #242B37; text-align: "
        "left; font-weight:500;}"));
    titleLayout->addWidget(m_titleLabel);
    titleLayout->addStretch();
    layout->addWidget(titleWidget);

    auto *line = new QFrame(page);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("border: 1px solid #F2F2F2;"));
    layout->addWidget(line);

    m_webView = new KivWebView(this, true, true, false, false, 30);
    m_webView->setAttribute(Qt::WA_AcceptTouchEvents, false);
    m_webView->setTheme(KivWebView::ThemeNormal);
    m_webView->webPage()->setOpenLinkPolicy(QCefWebPage::OpenLinkInSystemBrowser);
    m_webView->webPage()->setJavaScriptOutputEnabled(true);
    m_webView->captureNonClientArea(KivWebView::kDefaultCaptionHeight, QString());
    m_webView->setEnableFullScreen(true);
    m_webView->setAllowZoom(true);
    m_webView->webPage()->setUrlVisibleInErrorPage(true);
    m_webView->setAcceptDrops(true);
    m_webView->SetBrowserType(QCefWebPage::BrowserTypeOffscreen);
    connect(m_webView->webPage(), &QCefWebPage::loadFinished, this, &BrowserPopupWidget::onLoadFinished);
    m_bridge = new BrowserPopupWebBridge(m_webView, this);
    m_webView->registerObject(m_bridge, QStringLiteral("myBrowserPopupWidget"));
    layout->addWidget(m_webView);
    return page;
}

QWidget *BrowserPopupWidget::createLoadFailedPage()
{
    QWidget *empty
        = styledWidget(QStringLiteral("emptyWidget"), QStringLiteral("QWidget#emptyWidget{background:#FFFFFF;}"), this);
    auto *layout = tightLayout<QVBoxLayout>(empty);

    m_loadFailedContent = new QWidget(empty);
    auto *content = tightLayout<QVBoxLayout>(m_loadFailedContent);

    QLabel *icon = centredLabel(QStringLiteral("loadFailIconLabel"),
        QStringLiteral("QLabel#loadFailIconLabel{background: transparent;padding:0px;margin:0px;border-image:url(':/"
                       "chat/images/chat/notice_empty@2x.png');}"),
        m_loadFailedContent);
    icon->setFixedSize(150, 150);
    content->addWidget(icon, 0, Qt::AlignHCenter);

    QLabel *failed = centredLabel(QStringLiteral("loadFaileLabel"),
        QStringLiteral("QLabel#loadFaileLabel{background:transparent;font-size: 15px;color: #252B36; text-align: "
                       "center; font-weight:500;}"),
        m_loadFailedContent);
    failed->setFixedHeight(22);
    failed->setText(trId("ID_Assistant_LoadFailed"));
    content->addWidget(failed, 0, Qt::AlignHCenter);

    QLabel *check = centredLabel(QStringLiteral("checkNetworkLabel"),
        QStringLiteral("QLabel#checkNetworkLabel{background:transparent;font-size: 13px;color: #7A7D82; text-align: "
                       "center; font-weight:400;}"),
        m_loadFailedContent);
    check->setFixedHeight(22);
    check->setText(trId("ID_Notice_CheckNetwork"));
    content->addWidget(check, 0, Qt::AlignHCenter);
    content->addSpacing(10);

    auto *refresh = new QPushButton(trId("ID_Refresh"), m_loadFailedContent);
    refresh->setObjectName(QStringLiteral("refreshBtn"));
    refresh->setFixedHeight(30);
    refresh->setMinimumWidth(78);
    refresh->setCursor(Qt::PointingHandCursor);
    refresh->setStyleSheet(QStringLiteral(
        "QPushButton#refreshBtn{background:#009265;border-radius:4px;font-size:14px;color:#FFFFFF;}"
        "QPushButton#refreshBtn:hover{background:#0C8962;}QPushButton#refreshBtn:pressed{background:#00835A;}"
        "QPushButton#refreshBtn:disabled{background:#98CBBB;}"));
    connect(refresh, &QPushButton::clicked, this, &BrowserPopupWidget::onClickedReloadBtn);
    content->addWidget(refresh, 0, Qt::AlignHCenter);

    m_loadFailedContent->hide();
    layout->addStretch(2);
    layout->addWidget(m_loadFailedContent, 0, Qt::AlignHCenter);
    layout->addStretch(3);
    return empty;
}

void BrowserPopupWidget::initToolbar()
{
    m_toolbar = new QWidget(this);
    m_toolbar->setObjectName(QStringLiteral("toolbarWidget"));
    m_toolbar->setAttribute(Qt::WA_TranslucentBackground);
    // Three buttons, two gaps of 2, the right margin of 14 and 60 more.
    m_toolbar->setFixedSize(168, kButtonHeight);
    auto *layout = new QHBoxLayout(m_toolbar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addStretch();
    const auto addButton = [this, layout](const char *name, const char *tip, const QString &style) {
        auto *button = new QPushButton(m_toolbar);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(trId(tip));
        button->setFixedSize(kButtonWidth, kButtonHeight);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(style);
        layout->addWidget(button);
        return button;
    };
    connect(addButton("minButton", "ID_min", windowButtonStyle(QStringLiteral("min"))), &QPushButton::clicked, this,
        &BrowserPopupWidget::onShowMinimized);
    m_maxButton = addButton("maxButton", "ID_max", windowButtonStyle(QStringLiteral("max1")));
    connect(m_maxButton, &QPushButton::clicked, this, &BrowserPopupWidget::onShowMaximized);
    connect(addButton("closeButton", "ID_Close", windowButtonStyle(QStringLiteral("close"))), &QPushButton::clicked,
        this, &BrowserPopupWidget::onCloseWidget);
    layout->addSpacing(14);
    m_toolbar->raise();
}

void BrowserPopupWidget::initUrl(const QString &url, const QString &title)
{
    stopLoading();
    startLoading(trId("ID_Requesting"), this);
    m_webView->resetLoadedFinishedFlag();
    m_webView->load(QUrl(url), QString());
    setTitle(title);
    m_loadOk = true;
    if (m_stack->currentIndex() == 1) {
        QTimer::singleShot(kFailedPageRetryMs, this, [this] {
            if (m_loadOk)
                m_stack->setCurrentIndex(0);
        });
    }
}

void BrowserPopupWidget::setTitle(const QString &title)
{
    m_title = title;
    const int room = width() - m_toolbar->width() - 40;
    m_titleLabel->setText(m_titleLabel->fontMetrics().elidedText(title, Qt::ElideRight, qMax(0, room)));
}

void BrowserPopupWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeToolbar();
    setTitle(m_title);
}

void BrowserPopupWidget::placeToolbar()
{
    m_toolbar->move(width() - m_toolbar->width(), (kTitleHeight - m_toolbar->height()) / 2);
    m_toolbar->raise();
}

void BrowserPopupWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        updateMaxButtonStyle(windowState() == Qt::WindowMaximized);
}

void BrowserPopupWidget::updateMaxButtonStyle(bool maximized)
{
    m_maxButton->setToolTip(trId(maximized ? "ID_Restore" : "ID_max"));
    m_maxButton->setStyleSheet(windowButtonStyle(maximized ? QStringLiteral("max2") : QStringLiteral("max1")));
    m_maxButton->update();
}

void BrowserPopupWidget::onShowMaximized()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void BrowserPopupWidget::onShowMinimized()
{
    showMinimized();
}

void BrowserPopupWidget::onCloseWidget()
{
    close();
}

void BrowserPopupWidget::onLoadFinished(bool ok)
{
    // Reports within one check count as one result, failed if any failed.
    if (!ok)
        m_loadOk = false;
    if (!m_loadCheckTimer->isActive())
        m_loadCheckTimer->start();
}

void BrowserPopupWidget::checkLoadResult()
{
    stopLoading();
    if (m_loadOk) {
        if (m_titleLabel->text().isEmpty())
            setTitle(m_webView->webPage()->title());
        m_stack->setCurrentIndex(0);
    } else {
        m_stack->setCurrentIndex(1);
    }
    m_loadFailedContent->setVisible(true);
}

void BrowserPopupWidget::onClickedReloadBtn()
{
    m_loadOk = true;
    stopLoading();
    startLoading(trId("ID_Requesting"), this);
    m_loadFailedContent->hide();
    m_webView->reload();
}

void BrowserPopupWidget::startLoading(const QString &text, QWidget *parent)
{
    m_spinner = new WaitingSpinnerWidget(parent, true, false);
    m_spinner->setInnerRadius(4);
    m_spinner->setLineLength(15);
    m_spinner->setLineWidth(6);
    m_spinner->setRoundness(4.0);
    m_spinner->setMinimumTrailOpacity(0.5);
    m_loadingTimer = new QTimer(this);
    m_loadingTimer->setSingleShot(true);
    m_loadingTimer->setInterval(kLoadingTimeoutMs);
    connect(m_loadingTimer, &QTimer::timeout, this, &BrowserPopupWidget::stopLoading);
    m_spinner->setText(text, false);
    m_spinner->start();
    m_loadingTimer->start();
}

void BrowserPopupWidget::stopLoading()
{
    if (m_loadingTimer) {
        m_loadingTimer->stop();
        m_loadingTimer->deleteLater();
        m_loadingTimer = nullptr;
    }
    if (m_spinner) {
        m_spinner->stop();
        m_spinner->hide();
        m_spinner->deleteLater();
        m_spinner = nullptr;
    }
}
