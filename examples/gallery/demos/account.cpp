#include "GalleryRegistry.h"

#include "account/KivCompleteLineEdit.h"
#include "account/KivSearchLineEdit.h"
#include "account/KivZoneModel.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QTimer>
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

// The pop-up is a window of its own; the demo opens it and shows a picture of
// it under the line edit.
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
    edit->setPopupSize(QSize(288, 193));
    auto *picture = new QLabel(panel);
    layout->addWidget(edit, 0, Qt::AlignLeft);
    layout->addWidget(picture);
    QTimer::singleShot(0, panel, [edit, picture, zones] {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &press);
        picture->setPixmap(edit->popupWidget()->grab());
        edit->hidePopup();
        edit->setDefaultCurrentRow(zones->defaultRow());
    });
    return panel;
});
