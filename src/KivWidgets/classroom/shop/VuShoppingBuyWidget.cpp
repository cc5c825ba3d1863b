#include "VuShoppingBuyWidget.h"

#include "KivLogging_p.h"
#include "VuShopLook_p.h"
#include "VuShoppingPayWidget.h"
#include "basic/TrId.h"
#include "frames/panels/QMoveHandler.h"

#include "BalloonTipInRoom.h"
#include "FramelessManager.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

using VuShopLook::scaled;

VuShoppingBuyWidget::VuShoppingBuyWidget(double scale, bool movable, QWidget *parent)
    : QWidget(parent), m_scale(scale), m_contentWidth(VuShopLook::kContentWidth),
      m_contentHeight(VuShopLook::kContentHeight)
{
    VuShopLook::setUpFrame(this, scale, movable ? Qt::Tool : Qt::Popup);
    auto *layout = new QVBoxLayout(this);
    const int frame = scaled(VuShopLook::kFrameMargin, scale);
    layout->setContentsMargins(frame, frame, frame, frame);
    layout->setSpacing(0);

    m_topBar = new QWidget(this);
    m_topBar->setObjectName(QStringLiteral("topBar"));
    m_topBar->setStyleSheet(VuShopLook::transparentStyleSheet());
    m_topBar->setFixedSize(scaled(m_contentWidth, scale), scaled(50, scale));
    auto *barLayout = new QHBoxLayout(m_topBar);
    barLayout->setContentsMargins(scaled(16, scale), scaled(14, scale), scaled(16, scale), 0);
    barLayout->setSpacing(0);
    auto *title = new QLabel(m_topBar);
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setStyleSheet(QStringLiteral("QLabel{background:transparent;border:none;font-size:%1px;color:#E6E6E6;}")
                             .arg(scaled(24, scale)));
    title->setAlignment(Qt::AlignLeft);
    title->setText(trId("ID_Vu_Tembrix"));
    title->adjustSize();
    QPushButton *closeButton = VuShopLook::createCloseButton(m_topBar, scale);
    connect(closeButton, &QPushButton::clicked, this, &VuShoppingBuyWidget::signalHide);
    barLayout->addWidget(title, 0, Qt::AlignVCenter);
    barLayout->addStretch();
    barLayout->addWidget(closeButton, 0, Qt::AlignVCenter);
    layout->addWidget(m_topBar);

    auto *listLayout = new QVBoxLayout;
    listLayout->setContentsMargins(scaled(16, scale), scaled(6, scale), 0, 0);
    listLayout->setSpacing(0);
    layout->addLayout(listLayout);

    m_buyList = new VuListSellView(scale, this);
    connect(m_buyList, &VuListView::clickItem, this, &VuShoppingBuyWidget::onBuyGood);
    clearBuyShop();

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("buyScroll"));
    m_scroll->setFixedHeight(scaled(602, scale));
    m_scroll->setStyleSheet(VuShopLook::transparentStyleSheet());
    VuShopLook::setUpScrollArea(m_scroll, scale);
    QVBoxLayout *content = VuShopLook::createPageContent(m_scroll);
    m_endLabel = VuShopLook::createEndLabel(content->parentWidget(), scale);
    content->addWidget(m_buyList);
    content->addStretch();
    content->addWidget(m_endLabel);
    listLayout->addWidget(m_scroll);
    // The list is no scroll area of its own: the area around it scrolls.
    VuShopLook::grabTouchScrolling(m_scroll->viewport());

    if (movable) {
        m_moveHandler = new QMoveHandler(this, m_topBar, false);
        if (QScreen *current = screen())
            m_moveHandler->setMoveScope(current->geometry().adjusted(scaled(25, scale), 0, scaled(25, scale), 0));
    }
    FramelessManager::fixHandleWindowScreenChanged(this, false);
    connect(m_buyList, &VuListView::sizeChanged, this, &VuShoppingBuyWidget::updateEndLine);
}

VuShoppingBuyWidget::~VuShoppingBuyWidget() = default;

void VuShoppingBuyWidget::updateAllBuyShop(const QList<VuItemInfo> &items)
{
    if (!m_buyList)
        return;
    m_buyList->updateAllItems(items);
    if (m_payWidget && (!m_pendingGoodId || !m_buyList->itemById(*m_pendingGoodId)))
        onClosePay();
}

void VuShoppingBuyWidget::updateBuyShop(const VuItemInfo &item)
{
    if (m_buyList)
        m_buyList->updateItem(item);
}

void VuShoppingBuyWidget::removeBuyShop(int goodsId)
{
    if (!m_buyList)
        return;
    m_buyList->removeItem(goodsId);
    if (m_payWidget && m_pendingGoodId == static_cast<uint>(goodsId))
        onClosePay();
}

void VuShoppingBuyWidget::clearBuyShop()
{
    if (m_buyList)
        m_buyList->clear();
}

void VuShoppingBuyWidget::updateMoveRect(const QRect &rect)
{
    if (m_moveHandler)
        m_moveHandler->setMoveScope(VuShopLook::moveScope(rect));
}

void VuShoppingBuyWidget::updateImage(uint goodsId, const QPixmap &image)
{
    if (m_buyList)
        m_buyList->updateImage(goodsId, image);
}

bool VuShoppingBuyWidget::IsHaveBuyShop() const
{
    return m_buyList && !m_buyList->isEmpty();
}

void VuShoppingBuyWidget::onBuyGood(uint goodsId)
{
    const std::optional<VuItemInfo> item = m_buyList ? m_buyList->itemById(goodsId) : std::nullopt;
    if (!item || item->cannotBuy)
        return;
    m_pendingGoodId = goodsId;
    emit signalBuyGood(goodsId);
}

void VuShoppingBuyWidget::onGetGoodUrlFinish(uint goodsId, const QString &url)
{
    if (m_pendingGoodId != goodsId) {
        qCInfo(lcKivClassroom) << "VuShoppingBuyWidget::onGetGoodUrlFinish pending:"
                               << (m_pendingGoodId ? QString::number(*m_pendingGoodId) : QStringLiteral("none"))
                               << "id:" << goodsId;
        return;
    }
    if (!m_buyList || !m_buyList->itemById(goodsId)) {
        qCInfo(lcKivClassroom) << "VuShoppingBuyWidget::onGetGoodUrlFinish not listed, id:" << goodsId;
        return;
    }
    if (!isVisible()) {
        qCInfo(lcKivClassroom) << "VuShoppingBuyWidget::onGetGoodUrlFinish panel hidden, dropped id:" << goodsId;
        m_pendingGoodId.reset();
        return;
    }
    // A second answer would reload the page in the middle of a payment.
    if (m_payWidget) {
        qCInfo(lcKivClassroom) << "VuShoppingBuyWidget::onGetGoodUrlFinish payment page open, dropped id:" << goodsId;
        return;
    }
    m_payWidget = new VuShoppingPayWidget(m_scale, this);
    m_payWidget->setFixedSize(scaled(m_contentWidth, m_scale), scaled(m_contentHeight, m_scale));
    m_payWidget->move(scaled(VuShopLook::kFrameMargin, m_scale), scaled(VuShopLook::kFrameMargin, m_scale));
    connect(m_payWidget, &VuShoppingPayWidget::payStatus, this, &VuShoppingBuyWidget::onPayStatus);
    connect(m_payWidget, &VuShoppingPayWidget::closePay, this, &VuShoppingBuyWidget::onClosePay);
    m_payWidget->show();
    m_payWidget->raise();
    m_payWidget->load(url);
}

void VuShoppingBuyWidget::updateSize(int width, int height)
{
    setFixedSize(
        scaled(width + 2 * VuShopLook::kFrameMargin, m_scale), scaled(height + 2 * VuShopLook::kFrameMargin, m_scale));
    if (m_scroll)
        m_scroll->setFixedHeight(scaled(height - 58, m_scale));
    if (m_buyList)
        emit m_buyList->sizeChanged();
}

void VuShoppingBuyWidget::closeWidget()
{
    onClosePay();
    hide();
}

void VuShoppingBuyWidget::hideEvent(QHideEvent *event)
{
    emit signalWidgetHadHide();
    QWidget::hideEvent(event);
}

void VuShoppingBuyWidget::onPayStatus(bool success)
{
    onClosePay();
    if (!success)
        return;
    if (!m_successTip) {
        m_successTip = new BalloonTipInRoom(QStringLiteral("#282828"), QStringLiteral("#B0B0B0"),
            QStringLiteral("#0AFFFFFF"), scaled(16, m_scale), this);
        m_successTip->setObjectName(QStringLiteral("successTip"));
        VuShopLook::styleTip(m_successTip, m_scale);
        m_successTip->setText(trId("ID_Vu_BuySuccess"), Qt::PlainText, false);
    }
    BalloonTipInRoom *tip = m_successTip;
    tip->setPositionFunction([this, tip] { tip->move(rect().center() - QPoint(tip->width() / 2, 0)); });
    tip->show();
}

void VuShoppingBuyWidget::onClosePay()
{
    m_pendingGoodId.reset();
    // Often called while the page's own message is still being delivered:
    // the panel goes quiet now and is deleted once that delivery is over.
    if (VuShoppingPayWidget *pay = m_payWidget) {
        m_payWidget = nullptr;
        pay->hide();
        disconnect(pay, nullptr, this, nullptr);
        pay->deleteLater();
    }
}

void VuShoppingBuyWidget::updateEndLine()
{
    if (!m_buyList || !m_scroll || !m_endLabel)
        return;
    m_endLabel->setVisible(m_buyList->height() > m_scroll->height());
    m_endLabel->parentWidget()->adjustSize();
}
