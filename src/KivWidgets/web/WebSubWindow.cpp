#include "WebSubWindow.h"

#include "KivLogging_p.h"
#include "KivWebBridge.h"
#include "WebSubWindowBridge.h"
#include "WebSubWindowManger.h"

#include "FramelessManager.h"
#include "GlobalStyle.h"
#include "KivUtilsWeb.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QStackedLayout>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char kLightLineStyle[] = "QLabel#separateLineTitle{background-color: #E6E8EB;}";

// Style sheets of the title bar's buttons: light look, then classroom look.
struct ButtonStyle {
    const char *light;
    const char *classroom;
};

const ButtonStyle kReloadStyle {
    "QPushButton#reloadBtn{ background: transparent; border: none;image: "
    "url(:/common/images/common/clouddisk_reload.svg);}QPushButton#reloadBtn:hover { image: "
    "url(:/common/images/common/clouddisk_reload_hover.svg); }QPushButton#reloadBtn:pressed{ image: "
    "url(:/common/images/common/clouddisk_reload_pressed.svg); }QPushButton#reloadBtn:disabled "
    "{image:url(:/common/images/common/clouddisk_reload_disabled.svg);}",
    "QPushButton#reloadBtn {border:none;image:url(:/WebShareWidget/images/WebShareWidget/reload.svg);}"
    "QPushButton#reloadBtn:hover{image:url(:/WebShareWidget/images/WebShareWidget/reload_hover.svg);}"
    "QPushButton#reloadBtn:pressed {image:url(:/WebShareWidget/images/WebShareWidget/reload.svg);}"
    "QPushButton#reloadBtn:disabled {image:url(:/common/images/common/clouddisk_reload_disabled.svg);}",
};

const ButtonStyle kMinStyle {
    "QPushButton#btn_min{ background: transparent; border: none;image: "
    "url(:/im/images/MainWindow/min_normal.svg);}QPushButton#btn_min:hover { image: "
    "url(:/im/images/MainWindow/min_hover.svg); }QPushButton#btn_min:pressed{ image: "
    "url(:/im/images/MainWindow/min_pressed.svg); }",
    "QPushButton#btn_min{border: none; margin: 4px; image:url(:/images/TitleBar/widget_minimize.svg);}"
    "QPushButton#btn_min:hover {image: url(:/images/TitleBar/widget_minimize_hover.svg);}"
    "QPushButton#btn_min:disabled {image: url(:/images/TitleBar/widget_minimize_disabled.svg);}",
};

const ButtonStyle kMaxStyle {
    "QPushButton#btn_max{ background: transparent; border: none;image: "
    "url(:/im/images/MainWindow/max1_normal.svg); }QPushButton#btn_max:hover { image: "
    "url(:/im/images/MainWindow/max1_hover.svg); }QPushButton#btn_max:pressed { image: "
    "url(:/im/images/MainWindow/max1_hover.svg); }QPushButton#btn_max[maxed=true]       { background: "
    "transparent; border: none;image: url(:/im/images/MainWindow/max2_normal.svg); "
    "}QPushButton#btn_max[maxed=true]:hover { image: url(:/im/images/MainWindow/max2_hover.svg); "
    "}QPushButton#btn_max[maxed=true]:pressed { image: url(:/im/images/MainWindow/max2_pressed.svg); }",
    "QPushButton#btn_max{border: none; margin: 4px; image:url(:/images/TitleBar/widget_maximize.svg);}"
    "QPushButton#btn_max:hover {image: url(:/images/TitleBar/widget_maximize_hover.svg);}"
    "QPushButton#btn_max:disabled {image: url(:/images/TitleBar/widget_maximize_disabled.svg);}"
    "QPushButton#btn_max:checked {image: url(:/images/TitleBar/widget_window.svg);}"
    "QPushButton#btn_max:checked:hover {image: url(:/images/TitleBar/widget_window_hover.svg);}"
    "QPushButton#btn_max:checked:disabled {image: url(:/images/TitleBar/widget_window_disabled.svg);}",
};

const ButtonStyle kCloseStyle {
    "QPushButton#btn_close{ background: transparent; border: none;image: "
    "url(:/im/images/MainWindow/close_normal.svg); }QPushButton#btn_close:hover { image: "
    "url(:/im/images/MainWindow/close_hover.svg); }QPushButton#btn_close:pressed { image: "
    "url(:/im/images/MainWindow/close_pressed.svg); }",
    "QPushButton#btn_close{border: none; margin: 4px; image:url(:/images/TitleBar/widget_close.svg);}"
    "QPushButton#btn_close:hover {image: url(:/images/TitleBar/widget_close_hover.svg);}"
    "QPushButton#btn_close:disabled {image: url(:/images/TitleBar/widget_close_disabled.svg);}",
};

QTextEdit *plainTextLine(QWidget *parent)
{
    auto *edit = new QTextEdit(parent);
    edit->setReadOnly(true);
    edit->setLineWrapMode(QTextEdit::NoWrap);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return edit;
}

QPushButton *titleButton(const char *name, const ButtonStyle &style, bool classroom, QSize size, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(size);
    button->setStyleSheet(QString::fromLatin1(classroom ? style.classroom : style.light));
    return button;
}

bool jsonBool(const QJsonObject &object, const QString &key, bool fallback)
{
    return object.contains(key) ? object.value(key).toVariant().toBool() : fallback;
}

int jsonInt(const QJsonObject &object, const QString &key, int fallback)
{
    return object.contains(key) ? object.value(key).toInt() : fallback;
}

} // namespace

WebSubWindow::WebSubWindow(const QJsonObject &config, const QString &cbKey, KivWebView::Theme theme, QWidget *parent)
    : QWidget(parent), m_cbKey(cbKey), m_theme(theme)
{
    m_loadTimer = new QTimer(this);
    m_loadTimer->setSingleShot(true);
    parseJsonData(config);
    const bool classroom = theme == KivWebView::ThemeClassroom;

    WebSubWindowManger::instance()->addWebSubWindow(m_url, this, QString());
    setAttribute(Qt::WA_DeleteOnClose);

    if (m_dialog) {
        setWindowFlags(Qt::Dialog);
    } else if (!classroom) {
        QWidget *formerParent = parentWidget();
        setParent(nullptr);
        if (formerParent)
            connect(formerParent, &QObject::destroyed, this, &QWidget::close);
    } else {
        setWindowFlags(windowFlags() | Qt::Tool);
    }

    resize(m_size);
    if (m_minimumSize.isValid())
        setMinimumSize(m_minimumSize);

    auto *background = new QWidget(this);
    background->setStyleSheet(classroom ? QStringLiteral("background:#2C2C2C") : QStringLiteral("background:#FFFFFF"));

    m_webView = new KivWebView(this, true, true, false, false, 30);
    connect(m_webView, &KivWebView::urlChanged, this, [this](const QUrl &url) {
        if (m_urlBar)
            m_urlBar->setText(url.toString());
    });
    m_webView->setEnableFullScreen(true);
    m_webView->setTheme(theme);
    if (classroom)
        m_webView->webPage()->setBackgroundColor(QColor(QStringLiteral("#2c2c2c")));
    const QJsonValue policy = config.value(QStringLiteral("openLinkPolicy"));
    m_webView->webPage()->setOpenLinkPolicy(
        static_cast<QCefWebPage::OpenLinkPolicy>(policy.isDouble() ? policy.toInt() : kDefaultOpenLinkPolicy));

    static const QRegularExpression courseIdPattern(QStringLiteral(".*[&?](courseId)=(?<courseId>[0-9]+)"));
    const QRegularExpressionMatch courseId = courseIdPattern.match(m_url);
    if (courseId.hasMatch())
        m_webView->setCourseId(courseId.captured(QStringLiteral("courseId")));

    QWidget *content = nullptr;
    if (m_settings.showTitleBar) {
        initTitleBar();
        auto *line = new QLabel(this);
        line->setObjectName(QStringLiteral("separateLineTitle"));
        line->setFixedHeight(1);
        line->setStyleSheet(classroom ? QStringLiteral("QLabel#separateLineTitle{background-color: #2C2C2C;}")
                                      : QString::fromLatin1(kLightLineStyle));
        m_urlBar = plainTextLine(this);
        m_urlBar->setText(m_url);
        m_urlBar->setFixedHeight(30);
        m_urlBar->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_urlBar->setStyleSheet(
            QStringLiteral("padding-left:10px;padding-right:10px;background-color:#E1E1E2;border:0px;"));
        content = new QWidget(this);
        auto *column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(m_titleBar);
        column->addWidget(line);
        column->addWidget(m_urlBar);
        column->addWidget(m_webView);
    }

    m_stackedLayout = new QStackedLayout(this);
    m_stackedLayout->setSpacing(0);
    m_stackedLayout->setContentsMargins(0, 0, 0, 0);
    m_stackedLayout->addWidget(background);
    m_stackedLayout->addWidget(content ? content : m_webView);
    m_webView->setAcceptDrops(m_acceptDrops);

    connect(m_webView, &KivWebView::signalPageLoadFinished, this, [this] {
        m_loadTimer->stop();
        m_pageLoaded = true;
        m_closeBtn->hide();
    });

    m_titleArea = new QWidget(this);
    m_titleArea->setObjectName(QStringLiteral("titleDragArea"));
    adjustTitleArea();

    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, this, &QWidget::close);

    m_closeBtn = new QToolButton(this);
    GlobalStyle::getInstance()->applyCurrentStyle(m_closeBtn, QStringLiteral("QToolButton_SameMainWindowClose"), false);
    connect(m_closeBtn, &QToolButton::clicked, this, &QWidget::close);
    m_closeBtn->hide();

    FramelessManager::createWindowHandle(this);
    FramelessManager::Options options;
    options.titleHeight = m_titleHeight;
    options.first = false;
    options.second = m_stretchable;
    options.secondPointTest = [this](const QPoint &point) {
        return QRect(m_titleArea->width(), 0, width() - m_titleArea->width(), m_titleHeight).contains(point);
    };
    FramelessManager::addWindow(windowHandle(), options);
    m_webView->captureNonClientArea(m_titleHeight, QString());

    connect(m_loadTimer, &QTimer::timeout, this, [this] {
        if (m_pageLoaded)
            return;
        // Without a title bar the slow page still offers a way out.
        m_closeBtn->setVisible(!m_settings.showTitleBar);
        adjustCloseBtn();
    });
    m_loadTimer->start(kLoadWatchdogMs);

    m_stackedLayout->setCurrentWidget(content ? content : m_webView);
    loadUrl(m_url);
    if (m_urlBar)
        m_urlBar->setVisible(m_settings.urlVisible);
    show();
    m_webView->setFocus();
}

WebSubWindow::~WebSubWindow()
{
    if (m_loadTimer->isActive())
        m_loadTimer->stop();
    WebSubWindowManger::instance()->removeWebSubWindow(m_url, QString());
}

void WebSubWindow::parseJsonData(const QJsonObject &config)
{
    m_url = config.value(QStringLiteral("url")).toVariant().toString();
    QString size = config.value(QStringLiteral("size")).toVariant().toString();
    if (size.isEmpty())
        size = QStringLiteral("740*600");
    // Whatever the configuration says, the window and its title strip fit
    // on the screen.
    const QSize available = availableScreenSize(this);
    m_size = clampedWindowSize("size", webSubWindowSize(size), available);
    const QString minimum = config.value(QStringLiteral("minimumSize")).toVariant().toString();
    if (minimum.contains(QLatin1Char('*')))
        m_minimumSize = clampedWindowSize("minimumSize", webSubWindowSize(minimum), available, 0);
    const QJsonValue expand = config.value(QStringLiteral("expand"));
    m_expand = QString::fromUtf8(
        QJsonDocument(expand.isObject() ? expand.toObject() : QJsonObject()).toJson(QJsonDocument::Compact));
    m_dialog = jsonBool(config, QStringLiteral("windowModality"), false);
    m_acceptDrops = jsonBool(config, QStringLiteral("isAcceptDrops"), false);
    m_stretchable = jsonBool(config, QStringLiteral("windowStretchable"), false);
    m_titleHeight = jsonInt(config, QStringLiteral("titleHeight"), kDefaultTitleHeight);
    if (m_titleHeight == 0)
        m_titleHeight = kDefaultTitleHeight;
    // Room is left for the line and the URL bar under the title bar.
    m_titleHeight = clampedWindowNumber("titleHeight", m_titleHeight, 1, available.height() - kRowsBelowTitle);
    const int width = available.width();
    if (config.contains(QStringLiteral("titleWidthCuts"))) {
        m_titleWidthCut = config.value(QStringLiteral("titleWidthCuts")).toInt();
        if (m_titleWidthCut == 0)
            m_titleWidthCut = kDefaultTitleWidthCut;
        m_titleWidthCut = clampedWindowNumber("titleWidthCuts", m_titleWidthCut, 0, width);
        m_titleMargins = QMargins(0, 0, m_titleWidthCut, 0);
    }
    const QStringList margins
        = config.value(QStringLiteral("titleMargins")).toVariant().toString().split(QLatin1Char(','));
    if (config.contains(QStringLiteral("titleMargins")) && margins.size() == 2)
        m_titleMargins = QMargins(clampedWindowNumber("titleMargins", margins.at(0).toInt(), 0, width), 0,
            clampedWindowNumber("titleMargins", margins.at(1).toInt(), 0, width), 0);
    if (config.contains(QStringLiteral("orVantaTitleBar")))
        parseTitleBar(config.value(QStringLiteral("orVantaTitleBar")).toObject(), width);
    else if (config.contains(QStringLiteral("titleBarInfo")))
        parseTitleBar(config.value(QStringLiteral("titleBarInfo")).toObject(), width);
}

void WebSubWindow::parseTitleBar(const QJsonObject &titleBar, int availableWidth)
{
    WebSubWindowSettings &s = m_settings;
    s.showTitleBar = true;
    if (titleBar.contains(QStringLiteral("title")))
        s.title = titleBar.value(QStringLiteral("title")).toVariant().toString();
    s.marginLeft = jsonInt(titleBar, QStringLiteral("margin-left"), s.marginLeft);
    s.marginLeft = jsonInt(titleBar, QStringLiteral("marginLeft"), s.marginLeft);
    s.marginRight = jsonInt(titleBar, QStringLiteral("margin-right"), s.marginRight);
    s.marginRight = jsonInt(titleBar, QStringLiteral("marginRight"), s.marginRight);
    // A quarter each leaves room for the title and the buttons between them.
    s.marginLeft = clampedWindowNumber("marginLeft", s.marginLeft, 0, availableWidth / 4);
    s.marginRight = clampedWindowNumber("marginRight", s.marginRight, 0, availableWidth / 4);
    s.maxBtnVisible = jsonBool(titleBar, QStringLiteral("maxBtnVisible"), s.maxBtnVisible);
    s.minBtnVisible = jsonBool(titleBar, QStringLiteral("minBtnVisible"), s.minBtnVisible);
    s.closeBtnVisible = jsonBool(titleBar, QStringLiteral("closeBtnVisible"), s.closeBtnVisible);
    s.urlVisible = jsonBool(titleBar, QStringLiteral("urlVisible"), s.urlVisible);
}

void WebSubWindow::initTitleBar()
{
    const bool classroom = m_theme == KivWebView::ThemeClassroom;
    m_titleBar = new QWidget(this);
    m_titleBar->setFixedHeight(m_titleHeight);
    auto *row = new QHBoxLayout(m_titleBar);
    row->setContentsMargins(m_settings.marginLeft, 0, m_settings.marginRight, 0);
    row->setSpacing(10);

    m_titleText = plainTextLine(m_titleBar);
    m_titleText->setFocusPolicy(Qt::NoFocus);
    m_titleText->setStyleSheet(classroom
            ? QStringLiteral("background-color:#2C2C2C;color: white; font-size:16px;font-weight:500;border:0px;")
            : QStringLiteral("background: transparent;color: #232323; font-size:16px;font-weight:500;border:0px;"));
    elideTitle();
    row->addWidget(m_titleText);

    QPushButton *reload = titleButton("reloadBtn", kReloadStyle, classroom, QSize(18, 18), m_titleBar);
    if (QAction *action = m_webView->pageAction(QCefWebPage::Reload)) {
        reload->addAction(action);
        connect(reload, &QPushButton::clicked, action, &QAction::trigger);
    }
    row->addWidget(reload);

    auto *separator = new QLabel(m_titleBar);
    separator->setObjectName(QStringLiteral("separateLineTitle"));
    separator->setFixedSize(1, 16);
    separator->setStyleSheet(QString::fromLatin1(kLightLineStyle));
    row->addWidget(separator);

    QPushButton *min = titleButton("btn_min", kMinStyle, classroom, QSize(30, 24), m_titleBar);
    connect(min, &QPushButton::clicked, this, &QWidget::showMinimized);
    min->setVisible(m_settings.minBtnVisible && !classroom);
    row->addWidget(min);

    m_maxBtn = titleButton("btn_max", kMaxStyle, classroom, QSize(30, 24), m_titleBar);
    connect(m_maxBtn, &QPushButton::clicked, this, [this] {
        if (isMaximized())
            showNormal();
        else
            showMaximized();
    });
    m_maxBtn->setVisible(m_settings.maxBtnVisible);
    row->addWidget(m_maxBtn);

    QPushButton *close = titleButton("btn_close", kCloseStyle, classroom, QSize(30, 24), m_titleBar);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    close->setVisible(m_settings.closeBtnVisible);
    row->addWidget(close);
    row->addSpacing(10);
}

void WebSubWindow::elideTitle()
{
    m_titleText->setText(
        m_titleText->fontMetrics().elidedText(m_settings.title, Qt::ElideRight, qMax(0, width() - kTitleTextCut)));
}

void WebSubWindow::initWebBridge(KivWebBridge *bridge, const QString &name)
{
    m_webView->registerObject(bridge, name);
}

void WebSubWindow::addWebBridge(KivWebBridge *bridge, const QString &name)
{
    initWebBridge(bridge, name);
}

QString WebSubWindow::cbKey() const
{
    return m_cbKey;
}

KivWebView::Theme WebSubWindow::theme() const
{
    return m_theme;
}

KivWebView *WebSubWindow::webView() const
{
    return m_webView;
}

void WebSubWindow::passiveCloseWindow(const QString &cbKey)
{
    if (cbKey == m_cbKey)
        close();
}

void WebSubWindow::closeWindow()
{
    close();
}

void WebSubWindow::setCbKeyData(const QString &cbKeyData)
{
    m_cbKeyData = cbKeyData;
    emit signalCbKeyData(m_cbKey, cbKeyData, m_expand);
}

void WebSubWindow::loadUrl(const QString &url)
{
    m_url = url;
    qCInfo(lcKivWeb).noquote() << QStringLiteral("===homework sub widget print:")
            + KivUtils::loggableAddress(QUrl(url));
    if (m_urlBar)
        m_urlBar->setText(url);
    m_webView->load(QUrl(url), QString());
}

void WebSubWindow::adjustCloseBtn()
{
    m_closeBtn->setGeometry(width() - m_closeBtn->width() - 15, 15, 30, 24);
    if (!m_closeBtn->isHidden())
        m_closeBtn->raise();
}

void WebSubWindow::adjustTitleArea()
{
    const int left = m_titleMargins.left();
    m_titleArea->setGeometry(left, 0, width() - left - m_titleMargins.right(), m_titleHeight);
    m_titleArea->raise();
}

void WebSubWindow::updateMaxBtnState()
{
    if (!m_maxBtn)
        return;
    m_maxBtn->setProperty("maxed", isMaximized());
    m_maxBtn->style()->unpolish(m_maxBtn);
    m_maxBtn->style()->polish(m_maxBtn);
    m_maxBtn->update();
}

void WebSubWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(m_theme == KivWebView::ThemeClassroom ? "#2C2C2C" : "#FFFFFF"));
}

void WebSubWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_titleText)
        elideTitle();
    updateMaxBtnState();
    if (m_titleArea)
        adjustTitleArea();
    if (m_closeBtn)
        adjustCloseBtn();
}

void WebSubWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && m_webView) {
        const QString state = isMaximized() ? QStringLiteral("true") : QStringLiteral("false");
        m_webView->webPage()->runJavaScript(KivUtils::catchedJs(QStringLiteral("maximizedStateChange(%1)").arg(state)));
    }
}
