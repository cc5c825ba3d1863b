#pragma once

#include "kivwidgets_global.h"

#include "VuListView.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QWidget>

class BalloonTipInRoom;
class QButtonGroup;
class QLabel;
class QMoveHandler;
class QScrollArea;
class QStackedWidget;
class QTimer;
class QToolButton;

// The teacher's panel of the in-class shop: the goods on sale and the goods
// not on sale in two tabs, each with its count. A good's action button asks
// the host to take it down or put it up; after a passed request the next one
// waits 2000 ms, and a click in that time only shows a tip.
class KIVWIDGETS_EXPORT VuShoppingWidgetInRoom : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kGuardMs = 2000;

    VuShoppingWidgetInRoom(double scale, bool movable, QWidget *parent = nullptr);
    ~VuShoppingWidgetInRoom() override;

    void updateAllDownShop(const QList<VuItemInfo> &items);
    void updateAllUpShop(const QList<VuItemInfo> &items);
    void updateDownShop(const VuItemInfo &item);
    void updateUpShop(const VuItemInfo &item);
    void removeDownShop(int goodsId);
    void removeUpShop(int goodsId);
    void clearDownShop();
    void clearUpShop();
    void updateImage(uint goodsId, const QPixmap &image);
    bool isUpShopEmpty() const;
    // Drags keep the panel inside the rectangle, 24 pixels wider on every side.
    void updateMoveRect(const QRect &rect);

signals:
    void signalDownGood(uint goodsId);
    void signalUpGood(uint goodsId);
    void signalHideWidget();

private slots:
    void onButtonChange(int id);
    void onChangeToUnsellTab();
    void onDownGood(uint goodsId);
    void onUpGood(uint goodsId);
    void onTimeOut();
    void updateShowNumber();

private:
    void passOrRefuse(VuListView *list, uint goodsId, void (VuShoppingWidgetInRoom::*signal)(uint));
    void showTip(const QPoint &point);
    void updateUnSellTipShow(bool empty);
    void updateEndLine(VuListView *list, QLabel *line, int threshold);

    double m_scale;
    bool m_movable;
    QPointer<QWidget> m_topBar;
    QPointer<QToolButton> m_sellingTab;
    QPointer<QToolButton> m_waitSellTab;
    QPointer<QStackedWidget> m_pages;
    QPointer<QScrollArea> m_sellScroll;
    QPointer<QScrollArea> m_unsellScroll;
    QPointer<QButtonGroup> m_tabGroup;
    QPointer<QLabel> m_sellEndLabel;
    QPointer<QLabel> m_unsellEndLabel;
    QPointer<VuListUnSellView> m_unsellList;
    QPointer<VuListSellView> m_sellList;
    QPointer<QMoveHandler> m_moveHandler;
    int m_contentWidth;
    int m_contentHeight;
    QPointer<QTimer> m_guardTimer;
    bool m_operationAllowed = true;
    QPointer<BalloonTipInRoom> m_busyTip;
};
