#include "GalleryRegistry.h"

#include "account/KivCompleteLineEdit.h"
#include "account/KivSearchLineEdit.h"
#include "account/KivZoneModel.h"

#include "KivZoneItem.h"

#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

KIV_GALLERY_DEMO("account", "KivSearchLineEdit", [](QWidget *stage) -> QWidget * {
    auto *edit = new KivSearchLineEdit(stage);
    edit->setFixedSize(264, 36);
    edit->setPlaceholderText(QStringLiteral("Search"));
    edit->setPlaceholderIcon(true, QStringLiteral(":/images/search.svg"), QSize(24, 24));
    edit->setIconSize(12, 12);
    edit->setText(QStringLiteral("Ch"));
    return edit;
});

// The pop-up is a window of its own (and the offscreen platform cannot raise
// one), so the demo shows a picture of it under the line edit.
KIV_GALLERY_DEMO("account", "KivCompleteLineEdit", [](QWidget *stage) -> QWidget * {
    auto *panel = new QWidget(stage);
    panel->setStyleSheet(QStringLiteral("background:#F2F3F5;"));
    auto *layout = new QVBoxLayout(panel);
    auto *edit = new KivCompleteLineEdit(panel);
    edit->setPrefix(QStringLiteral("+"));
    edit->setDropdownIcon(QStringLiteral(":/Images/arrow.svg"), QStringLiteral(":/Images/arrow_hover.svg"));
    KivZoneModel *zones = KivZoneModel::instance();
    edit->setModel(zones);
    edit->setDropdownEnable(true);
    edit->setDefaultCurrentRow(zones->defaultRow());
    edit->popup()->setItemDelegate(new KivZoneItem(edit->popup()));
    edit->setPopupSize(QSize(288, 193));
    auto *picture = new QLabel(panel);
    picture->setPixmap(edit->popupWidget()->grab());
    layout->addWidget(edit, 0, Qt::AlignLeft);
    layout->addWidget(picture);
    return panel;
});
