#include "GalleryRegistry.h"

#include "basic/popups/KivPointHandleItemWidget.h"
#include "basic/popups/KivPointHandleWidget.h"

#include <QLabel>
#include <QLayout>
#include <QPainter>

namespace {

QLabel *sampleCenter(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background: transparent; color: #232323;"));
    return label;
}

} // namespace

KIV_GALLERY_DEMO("basic", "KivPointHandleWidget", [](QWidget *stage) -> QWidget * {
    // Shown as its picture: the offscreen platform warns about the raise()
    // Qt gives every tool window it shows. The centre widget is a window of
    // its own, so it is drawn over the bubble's backing widget by hand.
    KivPointHandleWidget popup;
    popup.setCurrentAlignment(Qt::AlignRight);
    popup.setCutHeadYPos(30);
    QLabel *center = sampleCenter(QStringLiteral("Hand raised"), nullptr);
    popup.setCenterWidget(center);
    popup.setCenterWidgetSize(240, 80);
    popup.layout()->activate();
    QPixmap picture = popup.grab();
    {
        QPainter painter(&picture);
        const QPoint at = popup.bubble()->backingWidget()->mapTo(&popup, QPoint(0, 0));
        painter.drawPixmap(at, center->grab());
    }
    auto *shown = new QLabel(stage);
    shown->setStyleSheet(QStringLiteral("background: #e9edf2;"));
    shown->setPixmap(picture);
    return shown;
});

KIV_GALLERY_DEMO("basic", "KivPointHandleItemWidget", [](QWidget *stage) -> QWidget * {
    auto *area = new QWidget(stage);
    area->setFixedSize(320, 160);
    area->setAttribute(Qt::WA_StyledBackground);
    area->setStyleSheet(QStringLiteral("QWidget { background: #e9edf2; }"));
    auto *bubble = new KivPointHandleItemWidget(area, false);
    bubble->setCurrentAlignment(Qt::AlignBottom);
    bubble->setHasArrow(true, Qt::white);
    bubble->setCenterWidget(sampleCenter(QStringLiteral("Microphone is muted"), area));
    bubble->setCenterWidgetSize(220, 60);
    bubble->move(50, 40);
    return area;
});
