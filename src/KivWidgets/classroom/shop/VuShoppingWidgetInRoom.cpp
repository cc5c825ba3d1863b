#include "VuShoppingWidgetInRoom.h"

#include "VuShopLook_p.h"
#include "basic/TrId.h"
#include "frames/panels/QMoveHandler.h"

#include "BalloonTipInRoom.h"
#include "FramelessManager.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using VuShopLook::scaled;

namespace {

QToolButton *createTab(QWidget *parent, double scale, const char *name)
{
    auto *tab = new QToolButton(parent);
    tab->setObjectName(QLatin1String(name));
    tab->setCheckable(true);
    tab->setFixedSize(scaled(111, scale), scaled(48, scale));
    tab->setStyleSheet(QStringLiteral("QToolButton{background:transparent;border:none;font-size:%1px;color:#868686;}"
                                      "QToolButton:checked{background:#282828;border:none;border-radius:%2px;"
                                      "color:#E6E6E6;}")
                           .arg(scaled(18, scale))
                           .arg(scaled(9, scale)));
    return tab;
}

QScrollArea *createPage(QWidget *parent, double scale, const char *name)
{
    auto *area = new QScrollArea(parent);
    area->setObjectName(QLatin1String(name));
    area->setFixedHeight(scaled(584, scale));
    area->setStyleSheet(VuShopLook::transparentStyleSheet());
    return area;
}

} // namespace

VuShoppingWidgetInRoom::VuShoppingWidgetInRoom(double scale, bool movable, QWidget *parent)
    : QWidget(parent), m_scale(scale), m_movable(movable), m_contentWidth(VuShopLook::kContentWidth),
      m_contentHeight(VuShopLook::kContentHeight)
{
    VuShopLook::setUpFrame(this, scale, Qt::Tool);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(scaled(40, scale), scaled(24, scale), scaled(24, scale), scaled(24, scale));
    layout->setSpacing(0);

    m_topBar = new QWidget(this);
    m_topBar->setObjectName(QStringLiteral("topBar"));
    m_topBar->setStyleSheet(VuShopLook::transparentStyleSheet());
    m_topBar->setFixedSize(scaled(m_contentWidth - 16, scale), scaled(68, scale));
    auto *barLayout = new QHBoxLayout(m_topBar);
    barLayout->setContentsMargins(0, scaled(14, scale), scaled(16, scale), 0);
    barLayout->setSpacing(0);

    auto *tabHolder = new QLabel(m_topBar);
    tabHolder->setObjectName(QStringLiteral("tabHolder"));
    tabHolder->setFixedSize(scaled(229, scale), scaled(54, scale));
    tabHolder->setStyleSheet(
        QStringLiteral("QLabel{background:#1C1C1C;border:none;border-radius:%1px;}").arg(scaled(12, scale)));
    auto *tabLayout = new QHBoxLayout(tabHolder);
    const int tabMargin = scaled(3, scale);
    tabLayout->setContentsMargins(tabMargin, tabMargin, tabMargin, tabMargin);
    tabLayout->setSpacing(0);
    m_sellingTab = createTab(tabHolder, scale, "sellingTab");
    m_waitSellTab = createTab(tabHolder, scale, "waitSellTab");
    m_sellingTab->setChecked(true);
    tabLayout->addWidget(m_sellingTab);
    tabLayout->addWidget(m_waitSellTab);
    m_tabGroup = new QButtonGroup(this);
    m_tabGroup->addButton(m_sellingTab, 0);
    m_tabGroup->addButton(m_waitSellTab, 1);
    connect(m_tabGroup, &QButtonGroup::idClicked, this, &VuShoppingWidgetInRoom::onButtonChange);

    QPushButton *closeButton = VuShopLook::createCloseButton(m_topBar, scale);
    connect(closeButton, &QPushButton::clicked, this, &VuShoppingWidgetInRoom::signalHideWidget);
    barLayout->addStretch();
    barLayout->addWidget(tabHolder);
    barLayout->addSpacing(scaled(22, scale));
    barLayout->addWidget(closeButton);
    layout->addWidget(m_topBar);
    layout->addSpacing(scaled(5, scale));

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    m_pages->setStyleSheet(VuShopLook::transparentStyleSheet());
    m_pages->setContentsMargins(0, 0, 0, 0);
    m_sellScroll = createPage(m_pages, scale, "sellScroll");
    m_unsellScroll = createPage(m_pages, scale, "unsellScroll");
    m_pages->addWidget(m_sellScroll);
    m_pages->addWidget(m_unsellScroll);
    layout->addWidget(m_pages);

    m_sellList = new VuListSellView(scale, this);
    connect(m_sellList, &VuListView::clickItem, this, &VuShoppingWidgetInRoom::onDownGood);
    connect(m_sellList, &VuListView::addSellGoods, this, &VuShoppingWidgetInRoom::onChangeToUnsellTab);
    clearUpShop();
    QVBoxLayout *sellContent = VuShopLook::createPageContent(m_sellScroll);
    m_sellEndLabel = VuShopLook::createEndLabel(sellContent->parentWidget(), scale);
    sellContent->addWidget(m_sellList);
    sellContent->addStretch();
    sellContent->addWidget(m_sellEndLabel);

    m_unsellList = new VuListUnSellView(scale, this);
    connect(m_unsellList, &VuListView::clickItem, this, &VuShoppingWidgetInRoom::onUpGood);
    clearDownShop();
    QVBoxLayout *unsellContent = VuShopLook::createPageContent(m_unsellScroll);
    m_unsellEndLabel = VuShopLook::createEndLabel(unsellContent->parentWidget(), scale);
    unsellContent->addWidget(m_unsellList);
    unsellContent->addWidget(m_unsellEndLabel);

    VuShopLook::grabTouchScrolling(m_unsellScroll->viewport());
    VuShopLook::grabTouchScrolling(m_sellScroll->viewport());
    VuShopLook::setUpScrollArea(m_sellScroll, scale);
    VuShopLook::setUpScrollArea(m_unsellScroll, scale);

    m_guardTimer = new QTimer(this);
    m_guardTimer->setInterval(kGuardMs);
    connect(m_guardTimer, &QTimer::timeout, this, &VuShoppingWidgetInRoom::onTimeOut);

    if (m_movable) {
        m_moveHandler = new QMoveHandler(this, m_topBar, false);
        if (QScreen *current = screen())
            m_moveHandler->setMoveScope(VuShopLook::moveScope(current->geometry()));
    }
    FramelessManager::fixHandleWindowScreenChanged(this, false);

    connect(m_sellList, &VuListView::sizeChanged, this, [this] { updateEndLine(m_sellList, m_sellEndLabel, 3); });
    connect(m_unsellList, &VuListView::sizeChanged, this, [this] { updateEndLine(m_unsellList, m_unsellEndLabel, 5); });
    m_sellEndLabel->hide();
    m_unsellEndLabel->hide();
    updateShowNumber();
}

VuShoppingWidgetInRoom::~VuShoppingWidgetInRoom() = default;

void VuShoppingWidgetInRoom::updateAllDownShop(const QList<VuItemInfo> &items)
{
    if (m_unsellList)
        m_unsellList->updateAllItems(items);
}

void VuShoppingWidgetInRoom::updateAllUpShop(const QList<VuItemInfo> &items)
{
    if (!m_sellList)
        return;
    m_sellList->updateAllItems(items);
    updateUnSellTipShow(m_sellList->isEmpty());
}

void VuShoppingWidgetInRoom::updateDownShop(const VuItemInfo &item)
{
    if (m_unsellList)
        m_unsellList->updateItem(item);
}

void VuShoppingWidgetInRoom::updateUpShop(const VuItemInfo &item)
{
    if (!m_sellList)
        return;
    m_sellList->updateItem(item);
    updateUnSellTipShow(m_sellList->isEmpty());
}

void VuShoppingWidgetInRoom::removeDownShop(int goodsId)
{
    if (m_unsellList)
        m_unsellList->removeItem(goodsId);
}

void VuShoppingWidgetInRoom::removeUpShop(int goodsId)
{
    if (!m_sellList)
        return;
    m_sellList->removeItem(goodsId);
    updateUnSellTipShow(m_sellList->isEmpty());
}

void VuShoppingWidgetInRoom::clearDownShop()
{
    if (m_unsellList)
        m_unsellList->clear();
}

void VuShoppingWidgetInRoom::clearUpShop()
{
    if (!m_sellList)
        return;
    m_sellList->clear();
    updateUnSellTipShow(m_sellList->isEmpty());
}

void VuShoppingWidgetInRoom::updateImage(uint goodsId, const QPixmap &image)
{
    if (m_sellList)
        m_sellList->updateImage(goodsId, image);
    if (m_unsellList)
        m_unsellList->updateImage(goodsId, image);
}

bool VuShoppingWidgetInRoom::isUpShopEmpty() const
{
    return !m_sellList || m_sellList->isEmpty();
}

void VuShoppingWidgetInRoom::updateMoveRect(const QRect &rect)
{
    if (m_moveHandler)
        m_moveHandler->setMoveScope(VuShopLook::moveScope(rect));
}

void VuShoppingWidgetInRoom::onButtonChange(int id)
{
    if (m_pages)
        m_pages->setCurrentIndex(id);
}

void VuShoppingWidgetInRoom::onChangeToUnsellTab()
{
    if (m_waitSellTab)
        m_waitSellTab->click();
}

void VuShoppingWidgetInRoom::onDownGood(uint goodsId)
{
    passOrRefuse(m_sellList, goodsId, &VuShoppingWidgetInRoom::signalDownGood);
}

void VuShoppingWidgetInRoom::onUpGood(uint goodsId)
{
    passOrRefuse(m_unsellList, goodsId, &VuShoppingWidgetInRoom::signalUpGood);
}

void VuShoppingWidgetInRoom::passOrRefuse(VuListView *list, uint goodsId, void (VuShoppingWidgetInRoom::*signal)(uint))
{
    if (m_operationAllowed) {
        emit(this->*signal)(goodsId);
        if (m_guardTimer) {
            m_operationAllowed = false;
            m_guardTimer->start();
        }
        return;
    }
    if (list)
        showTip(list->getRectById(goodsId).topRight());
}

void VuShoppingWidgetInRoom::onTimeOut()
{
    m_operationAllowed = true;
    if (m_guardTimer)
        m_guardTimer->stop();
}

void VuShoppingWidgetInRoom::updateShowNumber()
{
    if (!m_sellingTab || !m_waitSellTab)
        return;
    // The tab's own font comes from its style sheet.
    m_waitSellTab->ensurePolished();
    const QFontMetrics metrics = m_waitSellTab->fontMetrics();
    const auto caption = [&metrics](const char *id, const VuListView *list, const QToolButton *tab) {
        const QString text = trId(id) + QString::number(list ? list->getCount() : 0);
        return metrics.elidedText(text, Qt::ElideMiddle, tab->width() - 2);
    };
    m_waitSellTab->setText(caption("ID_Vu_WaitSell", m_unsellList, m_waitSellTab));
    m_sellingTab->setText(caption("ID_Vu_Selling", m_sellList, m_sellingTab));
}

void VuShoppingWidgetInRoom::updateEndLine(VuListView *list, QLabel *line, int threshold)
{
    if (!list || !line)
        return;
    line->setVisible(list->getCount() >= threshold);
    line->parentWidget()->adjustSize();
    updateShowNumber();
}

void VuShoppingWidgetInRoom::showTip(const QPoint &point)
{
    if (!m_busyTip) {
        m_busyTip = new BalloonTipInRoom(QStringLiteral("#282828"), QStringLiteral("#B0B0B0"), this);
        m_busyTip->setObjectName(QStringLiteral("busyTip"));
        m_busyTip->setWindowFlags(m_busyTip->windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
        VuShopLook::styleTip(m_busyTip, m_scale);
        m_busyTip->setStyleSheet(
            QStringLiteral("QWidget{background: #282828;border:none;border-radius:%1px;padding:0px;margin:0px;}")
                .arg(scaled(16, m_scale)));
        style()->unpolish(m_busyTip);
        style()->polish(m_busyTip);
        m_busyTip->setText(trId("ID_Vu_OperationTryAgainLater"), Qt::PlainText, false);
    }
    BalloonTipInRoom *tip = m_busyTip;
    const QPoint at = point + QPoint(scaled(40, m_scale), 0);
    tip->setPositionFunction([tip, at] { tip->move(at); });
    tip->show();
}

void VuShoppingWidgetInRoom::updateUnSellTipShow(bool empty)
{
    if (m_unsellList)
        m_unsellList->setSellIsEmpty(empty);
}
