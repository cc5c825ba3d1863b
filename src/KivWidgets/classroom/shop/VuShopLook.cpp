#include "VuShopLook_p.h"

#include "basic/TrId.h"

#include "BalloonTipInRoom.h"
#include "ControlCenterBackground.h"
#include "KivGesture.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtMath>

namespace VuShopLook {

int scaled(double length, double scale)
{
    return qFloor(length * scale);
}

void setUpFrame(QWidget *panel, double scale, Qt::WindowType type)
{
    panel->setWindowFlags(panel->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint | type);
    panel->setAttribute(Qt::WA_TranslucentBackground);
    new ControlCenterBackground(
        panel, scale, nullptr, true, true, QMargins(kFrameMargin, kFrameMargin, kFrameMargin, kFrameMargin), true);
    panel->setFixedSize(
        scaled(kContentWidth + 2 * kFrameMargin, scale), scaled(kContentHeight + 2 * kFrameMargin, scale));
}

QString transparentStyleSheet()
{
    return QStringLiteral("QWidget{background:transparent;border:none;}");
}

QPushButton *createCloseButton(QWidget *parent, double scale)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("closeButton"));
    button->setFixedSize(scaled(36, scale), scaled(36, scale));
    button->setStyleSheet(
        QStringLiteral("QPushButton{background: transparent;image:url(:/images/VuShop/close.svg);border:none;}"));
    return button;
}

QLabel *createEndLabel(QWidget *parent, double scale)
{
    auto *label = new QLabel(trId("ID_Vu_scrollEnd"), parent);
    label->setObjectName(QStringLiteral("endLabel"));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setFixedHeight(scaled(49, scale));
    label->setStyleSheet(QStringLiteral("QLabel{background:transparent;border:none;font-size:%1px;color:#868686;}")
                             .arg(scaled(12, scale)));
    return label;
}

void setUpScrollArea(QScrollArea *area, double scale)
{
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar::vertical{background:transparent;border:none;margin-top: 0px; margin-right: 2px; "
        "margin-bottom: %1px;margin-left: 2px;}QScrollBar::handle:vertical{background-color:#6D6D6D;"
        "border:none;border-radius:3px;min-width: 6px; max-width: 6px;min-height: 60px;}"
        "QScrollBar::add-line:vertical{background:transparent;border:none;}QScrollBar::sub-line:vertical{"
        "background:transparent;border:none;}QScrollBar::add-page:vertical{background-color: transparent;"
        "border:none;}QScrollBar::sub-page:vertical{background-color: transparent;border:none;}"
        "QScrollBar::handle:vertical:hover{background-color:#B0B0B0;border-radius:3px;min-width: 6px;"
        "max-width: 6px;min-height: 60px;}")
                                                 .arg(scaled(12, scale)));
}

void grabTouchScrolling(QWidget *viewport)
{
    KivGesture::grab(viewport, KivGesture::TouchEvents, nullptr);
    KivGesture::grab(viewport, KivGesture::TouchScroll, nullptr);
}

QVBoxLayout *createPageContent(QScrollArea *area)
{
    auto *content = new QWidget(area);
    content->setObjectName(QStringLiteral("pageContent"));
    content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    area->setWidgetResizable(false);
    area->setWidget(content);
    return layout;
}

void styleTip(BalloonTipInRoom *tip, double scale)
{
    tip->setFixedHeight(scaled(48, scale));
    tip->setTextStyleSheet(
        QStringLiteral("QLabel{color:#E2E2E2;font-size:%1px;padding:%2px %2px %2px %2px;margin:0px;}")
            .arg(scaled(14, scale))
            .arg(scaled(15, scale)));
    tip->setShowTime(kTipShowMs);
}

QRect moveScope(const QRect &rect)
{
    return rect.adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin, kFrameMargin);
}

} // namespace VuShopLook
