#include "GalleryRegistry.h"

#include "tips/inroom/ToolTipInRoom.h"

#include <QApplication>
#include <QHoverEvent>
#include <QPushButton>

KIV_GALLERY_DEMO("tips", "ToolTipInRoom", [](QWidget *stage) -> QWidget * {
    // A strip of the classroom tool bar with the tip of its pen button showing.
    auto *bar = new QWidget(stage);
    bar->setFixedSize(320, 80);
    bar->setStyleSheet(QStringLiteral("background: #2B2C30;"));
    auto *pen = new QPushButton(QStringLiteral("Pen"), bar);
    pen->setGeometry(240, 26, 60, 28);
    auto *tip = new ToolTipInRoom(pen, bar);
    tip->setText(QStringLiteral("Pen (P)"));
    QHoverEvent enter(QEvent::HoverEnter, QPointF(5, 5), QPointF(-1, -1));
    QApplication::sendEvent(pen, &enter);
    return bar;
});
