#include "frames/viewframework/View/MsgBoxWithCheckBoxView.h"

#include "basic/KivWordWrapCheckBox.h"
#include "basic/TrId.h"

#include "CommonViewUtils.h"
#include "KivUtils.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

#include <memory>

namespace {

const QString kStyleSheetPath = QStringLiteral(":/im/qss/KivCommon/MsgBoxWithCheckBoxView.qss");
const QString kDefaultButtonClass = QStringLiteral("IM_GreenBgWhiteText_Button");
const QString kOtherButtonClass = QStringLiteral("IM_WhiteBgBlackText_Button");
constexpr int kSideMargin = 20;
constexpr int kButtonWidth = 86;
constexpr int kButtonHeight = 31;
constexpr int kButtonMinimumWidth = 84;
constexpr int kButtonPadding = 16;
constexpr int kButtonSpacing = 10;
constexpr int kTipLineHeight = 20;
constexpr int kDefaultTipUnit = 20;

// A text without its placeholder (an id with no translation yet) still gets
// the link, after it, instead of a warning from QString::arg.
QString withLink(const QString &text, const QString &link)
{
    return text.contains(QLatin1String("%1")) ? text.arg(link) : text + QLatin1Char(' ') + link;
}

void repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

// Reads the style sheet off the GUI thread and applies it on the GUI thread.
// The view is held weakly: one closed meanwhile is simply left unstyled.
void loadStyleSheet(QWidget *view, AsyncFuture::Deferred<void> styleSheetReady)
{
    const QPointer<QWidget> guardedView(view);
    KivUtils::runInNoThreadCountLimitWorkThreadPool(view, [guardedView, styleSheetReady]() {
        auto bytes = std::make_shared<QByteArray>();
        QFile file(kStyleSheetPath);
        if (file.open(QIODevice::ReadOnly)) {
            *bytes = file.readAll();
            file.close();
        }
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return;
        QMetaObject::invokeMethod(app, [guardedView, bytes, styleSheetReady]() mutable {
            if (guardedView)
                guardedView->setStyleSheet(QString::fromUtf8(*bytes));
            styleSheetReady.complete();
        });
    });
}

} // namespace

MsgBoxWithCheckBoxView::MsgBoxWithCheckBoxView(QWidget *parent, int width, int height, int centerHeight)
    : ViewBase(parent), m_width(width)
{
    AsyncFuture::Deferred<void> styleSheetReady;
    loadStyleSheet(this, styleSheetReady);

    m_mainLayout = CommonViewUtils::createVLayoutFunc(this, 0, 0, 0, 0, 0);
    m_rootWidget = CommonViewUtils::createWidgetFunc(this, QStringLiteral("rootWidget"), 0, 0, 0, 0, 0, 0);
    m_rootLayout = CommonViewUtils::createVLayoutFunc(m_rootWidget, 0, 0, 0, 0, 0);
    m_mainLayout->addWidget(m_rootWidget);

    m_centerRoot = CommonViewUtils::createWidgetFunc(
        this, QStringLiteral("centerRoot"), width, centerHeight, kSideMargin, 0, kSideMargin, 0);
    m_centerLayout = CommonViewUtils::createHLayoutFunc(m_centerRoot, 0, 0, 0, 0, 0);
    m_tipBrowser = CommonViewUtils::createTextBrowserFunc(m_centerRoot, QString(), 0, 0, -1, -1, -1, -1, -1);
    m_centerLayout->addWidget(m_tipBrowser);
    m_rootLayout->addWidget(m_centerRoot);

    m_bottomRoot = CommonViewUtils::createWidgetFunc(
        this, QStringLiteral("bottomRoot"), width, height - centerHeight, kSideMargin, 0, kSideMargin, 0);
    m_bottomLayout = CommonViewUtils::createHLayoutFunc(m_bottomRoot, 0, 0, 0, 0, 0);
    m_checkBoxRoot = CommonViewUtils::createWidgetFunc(m_bottomRoot, QStringLiteral("checkBoxRoot"), 0, 0, 0, 0, 0, 0);
    m_checkBoxLayout = CommonViewUtils::createHLayoutFunc(m_checkBoxRoot, 0, 0, 0, 0, 0);
    m_checkBox = new KivWordWrapCheckBox(m_bottomRoot);
    m_checkBox->setObjectName(QStringLiteral("checkBox"));
    m_checkBoxLayout->addWidget(m_checkBox);
    m_checkBoxLayout->addStretch();
    m_leftBtn = CommonViewUtils::createButtonFunc(
        m_bottomRoot, QStringLiteral("leftBtn"), kButtonWidth, kButtonHeight, 0, 0, 0, 0, QString(), QString(), false);
    m_rightBtn = CommonViewUtils::createButtonFunc(
        m_bottomRoot, QStringLiteral("rightBtn"), kButtonWidth, kButtonHeight, 0, 0, 0, 0, QString(), QString(), false);
    m_bottomLayout->addWidget(m_checkBoxRoot);
    m_bottomLayout->addWidget(m_leftBtn);
    m_bottomLayout->addSpacing(kButtonSpacing);
    m_bottomLayout->addWidget(m_rightBtn);
    m_rootLayout->addWidget(m_bottomRoot);

    initStyle();

    connect(m_leftBtn, &QPushButton::clicked, this, [this] { emit signalLeftButtonClicked(isCheckBoxChecked()); });
    connect(m_rightBtn, &QPushButton::clicked, this, [this] { emit signalRightButtonClicked(isCheckBoxChecked()); });
    connect(m_tipBrowser, &QTextBrowser::anchorClicked, this, &MsgBoxWithCheckBoxView::signalAnchorClicked);
    m_tipBrowser->setFocusPolicy(Qt::NoFocus);

    AsyncFuture::observe(styleSheetReady.future()).subscribe(this, [this] { m_uiInitializedDeferred.complete(); });
}

void MsgBoxWithCheckBoxView::initStyle()
{
    m_tipBrowser->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_tipBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setDefaultButton(false);
    m_checkBox->setText(trId("ID_CloseNoticeWidget_NoPrompt"));
    const QString link = QStringLiteral("<a href=\"#opendir\" style='color: #009265;'>%1</a>")
                             .arg(trId("ID_NONETITLE_LocalRecord_LocalRecordFile"));
    setTipTxt(withLink(trId("ID_LocalRecord_HasXToUpload_PleaseContactAdminToUploadVideo"), link), kDefaultTipUnit);
    setButtonText(trId("ID_LocalRecord_ViewRecordClassReplay"), false);
    setButtonText(trId("ID_Ok_d"), true);
    m_checkBoxRoot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_checkBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void MsgBoxWithCheckBoxView::setTipTxt(const QString &text, int n)
{
    m_tipBrowser->setText(text);
    m_tipBrowser->setFixedHeight(3 * n);
    for (QTextBlock block = m_tipBrowser->document()->begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        QTextBlockFormat format = cursor.blockFormat();
        format.setLineHeight(kTipLineHeight, QTextBlockFormat::FixedHeight);
        cursor.setBlockFormat(format);
        m_tipBrowser->setTextCursor(cursor);
    }
    // Links read as coloured text, without underline.
    QTextCursor cursor = m_tipBrowser->textCursor();
    cursor.select(QTextCursor::Document);
    QTextCharFormat noUnderline;
    noUnderline.setFontUnderline(false);
    cursor.mergeCharFormat(noUnderline);
    cursor.clearSelection();
    m_tipBrowser->setTextCursor(cursor);
}

void MsgBoxWithCheckBoxView::setButtonText(const QString &text, bool left)
{
    QPushButton *button = left ? m_leftBtn : m_rightBtn;
    button->setText(text);
    CommonViewUtils::setTextAndAdjustWidth(button, text, kButtonMinimumWidth, kButtonPadding);
}

void MsgBoxWithCheckBoxView::setDefaultButton(bool left)
{
    m_leftBtn->setProperty("class", left ? kDefaultButtonClass : kOtherButtonClass);
    m_rightBtn->setProperty("class", left ? kOtherButtonClass : kDefaultButtonClass);
    repolish(this);
    repolish(m_leftBtn);
    repolish(m_rightBtn);
}

void MsgBoxWithCheckBoxView::setDisplayCheckBox(bool display)
{
    m_checkBox->setVisible(display);
}

void MsgBoxWithCheckBoxView::setDisplayLeftButton(bool display)
{
    m_leftBtn->setVisible(display);
}

void MsgBoxWithCheckBoxView::setCheckBoxTipText(const QString &text)
{
    m_checkBox->setText(text);
}

bool MsgBoxWithCheckBoxView::isCheckBoxChecked() const
{
    return m_checkBox->isChecked();
}

void MsgBoxWithCheckBoxView::setCheckBoxChecked(bool checked)
{
    m_checkBox->setChecked(checked);
}
