#pragma once

#include "classroom/shop/VuShoppingBuyWidget.h"
#include "classroom/shop/VuShoppingPayWidget.h"
#include "web/KivWebView.h"

#include "BalloonTipInRoom.h"
#include "KivTestUtils.h"
#include "VuListView.h"

#include <QPushButton>
#include <QUrl>
#include <QtTest>

namespace ShopTest {

// The payment page the test resources provide: it posts "payPageReady" once
// its channel is up and offers send(message) to scripts.
const QString kPayPage = QStringLiteral("qrc:/shop/pay.html");

inline VuItemInfo good(uint id, bool cannotBuy = false)
{
    VuItemInfo info;
    info.goodsId = id;
    info.name = QStringLiteral("Good %1").arg(id);
    info.price = QStringLiteral("9.90");
    info.actionText = QStringLiteral("Buy");
    info.cannotBuy = cannotBuy;
    return info;
}

// The student's panel, shown, with the list found.
struct BuyPanel {
    explicit BuyPanel(double scale = 1.0) : widget(scale, true) { list = widget.findChild<VuListSellView *>(); }

    bool show()
    {
        widget.show();
        return QTest::qWaitForWindowExposed(&widget);
    }

    // A click on the good's buy button.
    bool clickBuy(uint id)
    {
        const QRect row = list->getRectById(id);
        for (QPushButton *button : list->findChildren<QPushButton *>(QStringLiteral("actionButton"))) {
            if (row.contains(button->mapToGlobal(button->rect().center()))) {
                button->click();
                return true;
            }
        }
        return false;
    }

    // The live payment panel, if any (one being deleted is hidden).
    VuShoppingPayWidget *payWidget() const
    {
        for (VuShoppingPayWidget *pay : widget.findChildren<VuShoppingPayWidget *>()) {
            if (pay->isVisibleTo(&widget))
                return pay;
        }
        return nullptr;
    }

    KivWebView *payView() const
    {
        VuShoppingPayWidget *pay = payWidget();
        return pay ? pay->findChild<KivWebView *>() : nullptr;
    }

    BalloonTipInRoom *successTip() const { return widget.findChild<BalloonTipInRoom *>(QStringLiteral("successTip")); }

    VuShoppingBuyWidget widget;
    VuListSellView *list = nullptr;
};

// Waits on a real event loop until the view reports that url as its address.
inline bool waitForUrl(KivWebView *view, const QUrl &url, int timeoutMs = 8000)
{
    return KivTest::waitUntil([&] { return view->url() == url; }, timeoutMs);
}

} // namespace ShopTest
