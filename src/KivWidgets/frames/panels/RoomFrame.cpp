#include "RoomFrame_p.h"

#include "ActionImages.h"
#include "basic/TrId.h"

#include "StyleSheetFactory.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <qdrawutil.h>

namespace RoomFrame {

TitleStrip buildTitleStrip(QWidget *titleWidget, const QMargins &margins, int buttonSpacing)
{
    auto *titleLayout = new QHBoxLayout(titleWidget);
    titleLayout->setContentsMargins(margins);

    TitleStrip strip;
    strip.label = new QLabel(trId("ID_widgetinroom_Title"), titleWidget);
    strip.label->setStyleSheet(
        StyleSheetFactory::classroomStyleSheetInstance()->styleSheet(StyleSheetFactory::kTitleLabel));
    strip.label->setFixedHeight(kTitleHeight);

    strip.buttons = new QHBoxLayout();
    strip.buttons->setContentsMargins(0, 0, 0, 0);
    strip.buttons->setSpacing(buttonSpacing);

    titleLayout->addWidget(strip.label);
    titleLayout->addStretch();
    titleLayout->addLayout(strip.buttons);
    return strip;
}

QString titleButtonStyleSheet(const ActionImages &images, const QString &margin)
{
    return QStringLiteral("QToolButton{background: transparent; border: none; image:url(%1); margin: %2;}"
                          "QToolButton:hover{image:url(%3);}"
                          "QToolButton:disabled{image:url(%4);}"
                          "QToolButton:checked{image:url(%5);}"
                          "QToolButton:checked:hover{image:url(%6);}"
                          "QToolButton:checked:disabled{image:url(%7);}")
        .arg(images.normal(), margin, images.hover(), images.disabled(), images.checked(), images.checkedHover(),
            images.checkedDisabled());
}

void drawBackground(QPainter &painter, const QRect &target, const QMargins &margins, const QMargins &cut)
{
    const QPixmap background(QStringLiteral(":/images/DeviceSwitch/bkg_image.png"));
    const QRect source = background.rect() - cut;
    if (source.width() <= margins.left() + margins.right() || source.height() <= margins.top() + margins.bottom())
        return;
    qDrawBorderPixmap(&painter, target, margins, background, source, margins);
}

} // namespace RoomFrame
