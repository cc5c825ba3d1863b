/*
 * Shows the two shop panels of a classroom, one for the goods on offer and one for buying, both
 * filled from the same table. sampleGoods turns a slice of that table into the panels' item type
 * and has goodPicture draw an image for each entry. The panels report clicks as signals carrying a
 * good's id, and the connected lambdas play the host by answering on the same panel. The buy demo
 * also clicks its first button itself.
 */
#include "GalleryRegistry.h"
#include "GallerySamples.h"

#include "classroom/shop/VuShoppingBuyWidget.h"
#include "classroom/shop/VuShoppingWidgetInRoom.h"

#include "VuListView.h"

#include <QDebug>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

struct SampleGood {
    uint id;
    const char *name;
    const char *price;
    QRgb colour;
};

// The colours have no alpha byte; QColor built from a QRgb ignores alpha and is opaque, so the
// pictures are not see-through.
const SampleGood kGoods[] = {
    { 101, "Star sticker pack", "1.00", 0xE0A040 },
    { 102, "Lesson notes (PDF)", "4.90", 0x4F9DE0 },
    { 103, "Practice set: fractions", "2.50", 0x5CB85C },
    { 104, "Class badge", "0.50", 0xC07AD0 },
    { 105, "Replay of today's lesson", "9.90", 0xE06C4F },
};

QPixmap goodPicture(QRgb colour)
{
    // The colour number is part of the name, for example "good 14721088" for 0xE0A040. Goods with
    // different colours therefore get different names, while two goods of one colour would share a
    // name.
    return gallerySamplePicture(QStringLiteral("good %1").arg(colour), [colour] {
        QPixmap pixmap(88, 88);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient gradient(0, 0, 88, 88);
        gradient.setColorAt(0, QColor(colour).lighter(130));
        gradient.setColorAt(1, QColor(colour).darker(140));
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawRoundedRect(QRectF(0, 0, 88, 88), 12, 12);
        painter.setBrush(QColor(255, 255, 255, 200));
        painter.drawEllipse(QRectF(28, 28, 32, 32));
        painter.end();
        return pixmap;
    });
}

// The slice is not checked, so first + count must not go beyond the five table entries. With first
// 3 and count 2 the loop takes indexes 3 and 4, giving goods 104 and 105.
QList<VuItemInfo> sampleGoods(int first, int count, const QString &action)
{
    QList<VuItemInfo> goods;
    for (int i = first; i < first + count; ++i) {
        VuItemInfo info;
        info.goodsId = kGoods[i].id;
        info.name = QString::fromUtf8(kGoods[i].name);
        info.price = QString::fromUtf8(kGoods[i].price);
        info.actionText = action;
        info.image = goodPicture(kGoods[i].colour);
        goods.append(info);
    }
    return goods;
}

} // namespace

KIV_GALLERY_DEMO("classroom", "VuShoppingWidgetInRoom", [](QWidget *stage) -> QWidget * {
    auto *panel = new VuShoppingWidgetInRoom(1.0, true, stage);
    panel->updateAllUpShop(sampleGoods(0, 3, QStringLiteral("Take down")));
    panel->updateAllDownShop(sampleGoods(3, 2, QStringLiteral("Put up")));
    // The host carries the requests out and moves the goods between the lists.
    QObject::connect(panel, &VuShoppingWidgetInRoom::signalDownGood, panel, [panel](uint id) {
        qInfo() << "gallery: take down" << id;
        panel->removeUpShop(static_cast<int>(id));
    });
    QObject::connect(
        panel, &VuShoppingWidgetInRoom::signalUpGood, panel, [panel](uint id) { qInfo() << "gallery: put up" << id; });
    QObject::connect(panel, &VuShoppingWidgetInRoom::signalHideWidget, panel, &QWidget::hide);
    return panel;
});

KIV_GALLERY_DEMO("classroom", "VuShoppingBuyWidget", [](QWidget *stage) -> QWidget * {
    auto *panel = new VuShoppingBuyWidget(1.0, true, stage);
    QList<VuItemInfo> goods = sampleGoods(0, 4, QStringLiteral("Buy"));
    // This marks the fourth good, id 104, and comes before the list is handed to the panel. The
    // index needs a slice of at least four goods.
    goods[3].cannotBuy = true;
    panel->updateAllBuyShop(goods);
    // The host answers a buy click with the good's payment address; the
    // sample page's Pay and Close buttons post the two page messages.
    QObject::connect(panel, &VuShoppingBuyWidget::signalBuyGood, panel,
        [panel](uint id) { panel->onGetGoodUrlFinish(id, QStringLiteral("qrc:/shop/pay.html?order=%1").arg(id)); });
    QObject::connect(panel, &VuShoppingBuyWidget::signalHide, panel, &VuShoppingBuyWidget::closeWidget);
    // Once shown, the first good is bought so that the payment page is open.
    QTimer::singleShot(0, panel, [panel] {
        // The timer fires after the demo has returned to the event loop. The first button of that
        // name is clicked, which leads through signalBuyGood to a page address ending in the
        // good's id. If no button is found, nothing is bought.
        if (auto *buy = panel->findChild<QPushButton *>(QStringLiteral("actionButton")))
            buy->click();
    });
    return panel;
});
