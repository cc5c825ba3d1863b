#pragma once

#include "kivwidgets_global.h"

#include "VuListView.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>

class BalloonTipInRoom;
class QLabel;
class QMoveHandler;
class QScrollArea;
class VuShoppingPayWidget;

// The student's panel of the in-class shop: the goods on sale with a buy
// button each. A buy click asks the host for the good's payment address
// (signalBuyGood); the host's answer (onGetGoodUrlFinish) opens the payment
// page over the list. A paid order ends with the tip "ID_Vu_BuySuccess".
class KIVWIDGETS_EXPORT VuShoppingBuyWidget : public QWidget
{
    Q_OBJECT

public:
    VuShoppingBuyWidget(double scale, bool movable, QWidget *parent = nullptr);
    ~VuShoppingBuyWidget() override;

    // A refresh without the good being paid for closes its payment page.
    void updateAllBuyShop(const QList<VuItemInfo> &items);
    void updateBuyShop(const VuItemInfo &item);
    // Removing the good being paid for closes its payment page.
    void removeBuyShop(int goodsId);
    // The payment page stays.
    void clearBuyShop();
    void updateMoveRect(const QRect &rect);
    void updateImage(uint goodsId, const QPixmap &image);
    bool IsHaveBuyShop() const;
    // The payment address of the good whose buy click is outstanding; any
    // other answer is logged and dropped.
    void onGetGoodUrlFinish(uint goodsId, const QString &url);
    // Content size in unscaled pixels; the payment page keeps its own.
    void updateSize(int width, int height);
    // Closes the payment page, forgets the outstanding buy click and hides.
    void closeWidget();

signals:
    void signalBuyGood(uint goodsId);
    void signalHide();
    void signalWidgetHadHide();

protected:
    void hideEvent(QHideEvent *event) override;

private slots:
    void onBuyGood(uint goodsId);
    void onPayStatus(bool success);
    void onClosePay();

private:
    void updateEndLine();

    double m_scale;
    QPointer<QWidget> m_topBar;
    QPointer<QScrollArea> m_scroll;
    QPointer<VuListSellView> m_buyList;
    QPointer<QLabel> m_endLabel;
    QPointer<QMoveHandler> m_moveHandler;
    QPointer<VuShoppingPayWidget> m_payWidget;
    int m_contentWidth;
    int m_contentHeight;
    // Unset while no buy click waits for its address: a good may have the id 0.
    std::optional<uint> m_pendingGoodId;
    QPointer<BalloonTipInRoom> m_successTip;
};
