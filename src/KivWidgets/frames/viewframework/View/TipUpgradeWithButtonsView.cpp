#include "frames/viewframework/View/TipUpgradeWithButtonsView.h"

#include "frames/viewframework/View/VerticalIconTipView.h"

#include "CommonViewUtils.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kSideMargin = 20;
constexpr int kBottomMargin = 28;
constexpr int kBlockWidth = 352;
constexpr int kBlockSideMargin = 32;
constexpr int kBlockTopMargin = 92;
constexpr int kButtonSpacing = 16;
constexpr int kTitleDescSpacing = 12;
constexpr int kDescTilesSpacing = 18;
constexpr int kTitleHeight = 38;
constexpr int kDescMinimumHeight = 48;
constexpr int kTileWidth = 60;
constexpr int kButtonHeight = 40;
} // namespace

TipUpgradeWithButtonsView::TipUpgradeWithButtonsView(QWidget *parent, int width, int height, int bottomHeight)
    : TipWithButtonViewBase(parent)
{
    m_mainLayout = CommonViewUtils::createVLayoutFunc(this, 0, kSideMargin, 0, kSideMargin, kBottomMargin);
    m_bottomRootWidget
        = CommonViewUtils::createWidgetFunc(this, QStringLiteral("bottomRootWidget"), kBlockWidth, 0, 0, 0, 0, 0);
    m_bottomRootLayout = CommonViewUtils::createVLayoutFunc(
        m_bottomRootWidget, 0, kBlockSideMargin, kBlockTopMargin, kBlockSideMargin, kBlockSideMargin);
    m_bottomCenterWidget
        = CommonViewUtils::createWidgetFunc(this, QStringLiteral("bottomCenterWidget"), 0, 0, 0, 0, 0, 0);
    m_bottomCenterLayout = CommonViewUtils::createHLayoutFunc(m_bottomCenterWidget, 0, 0, 0, 0, 0);
    m_leftIconView = new VerticalIconTipView(m_bottomCenterWidget);
    m_middleIconView = new VerticalIconTipView(m_bottomCenterWidget);
    m_rightIconView = new VerticalIconTipView(m_bottomCenterWidget);
    m_bottomCenterLayout->addWidget(m_leftIconView);
    m_bottomCenterLayout->addWidget(m_middleIconView);
    m_bottomCenterLayout->addWidget(m_rightIconView);

    m_bottomBottomWidget
        = CommonViewUtils::createWidgetFunc(this, QStringLiteral("bottomBottomWidget"), 0, 0, 0, 0, 0, 0);
    m_bottomBottomLayout = CommonViewUtils::createVLayoutFunc(m_bottomBottomWidget, kButtonSpacing, 0, 0, 0, 0);
    m_bottomBottomLayout->addWidget(m_leftBtn);
    m_bottomBottomLayout->addWidget(m_rightBtn);

    m_bottomRootLayout->addWidget(m_titleLabel);
    m_bottomRootLayout->addSpacing(kTitleDescSpacing);
    m_bottomRootLayout->addWidget(m_descLabel);
    m_bottomRootLayout->addSpacing(kDescTilesSpacing);
    m_bottomRootLayout->addWidget(m_bottomCenterWidget);
    m_bottomRootLayout->addStretch();
    m_bottomRootLayout->addWidget(m_bottomBottomWidget);

    m_mainLayout->addStretch();
    m_mainLayout->addWidget(m_bottomRootWidget);

    m_bottomRootWidget->setFixedHeight(bottomHeight);
    initStyle();
    setFixedSize(width, height);

    m_uiInitializedDeferred.complete();
}

void TipUpgradeWithButtonsView::initStyle()
{
    setAttribute(Qt::WA_StyledBackground);
    m_titleLabel->setFixedHeight(kTitleHeight);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_descLabel->setMinimumHeight(kDescMinimumHeight);
    m_descLabel->setAlignment(Qt::AlignCenter);
    const std::pair<VerticalIconTipView *, const char *> tiles[] = {
        { m_leftIconView, "leftIconView" },
        { m_middleIconView, "middleIconView" },
        { m_rightIconView, "rigthIconView" },
    };
    for (const auto &[tile, name] : tiles) {
        tile->setFixedWidth(kTileWidth);
        tile->setObjectName(QLatin1String(name));
    }
    for (QPushButton *button : { m_leftBtn, m_rightBtn }) {
        button->setFixedHeight(kButtonHeight);
        button->setCursor(Qt::PointingHandCursor);
    }
    m_titleLabel->setProperty("class", QStringLiteral("bottomTitleLabel"));
    m_descLabel->setProperty("class", QStringLiteral("bottomDetailLabel"));
    m_leftBtn->setProperty("class", QStringLiteral("topButton"));
    m_rightBtn->setProperty("class", QStringLiteral("bottomButton"));
}

void TipUpgradeWithButtonsView::setCenterLeftTip(const QString &text)
{
    m_leftIconView->setText(text);
}

void TipUpgradeWithButtonsView::setCenterMiddleTip(const QString &text)
{
    m_middleIconView->setText(text);
}

void TipUpgradeWithButtonsView::setCenterBottomTip(const QString &text)
{
    m_rightIconView->setText(text);
}
