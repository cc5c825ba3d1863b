#include "GalleryRegistry.h"

#include "tips/SimpleMessagePopup.h"

#include <QLabel>

KIV_GALLERY_DEMO("tips", "SimpleMessagePopup", [](QWidget *stage) -> QWidget * {
    // A page area the bubble is centred over, as the web view shows it.
    auto *page = new QLabel(QStringLiteral("Course page"), stage);
    page->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    page->setFixedSize(480, 240);
    page->setStyleSheet(QStringLiteral("background: #f4f6f8; color: #333333; padding: 12px;"));
    SimpleMessagePopup::popupSimpleMessage(QStringLiteral("The picture was copied to the clipboard."), 60000, page, 0);
    SimpleMessagePopup::popupSimpleMessage(QStringLiteral("Saved"), 60000, QPointF(0.5, 0.8), page);
    return page;
});
