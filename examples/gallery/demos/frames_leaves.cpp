#include "GalleryRegistry.h"

#include "frames/leaves/BackgroundColorBox.h"
#include "frames/leaves/KivPrettyMenu.h"

#include <QAction>
#include <QLabel>
#include <QPixmap>

KIV_GALLERY_DEMO("frames", "KivPrettyMenu", [](QWidget *stage) -> QWidget * {
    // Shown as its picture: a real pop-up raises itself and grabs the keyboard.
    KivPrettyMenu menu;
    menu.addAction(QStringLiteral("Rename lesson"), nullptr, nullptr);
    menu.addAction(QStringLiteral("Copy invitation link"), nullptr, nullptr)->setChecked(true);
    menu.addAction(QStringLiteral("Delete lesson"), nullptr, nullptr)->setEnabled(false);
    menu.setArrow(Qt::AlignTop, -1);
    auto *picture = new QLabel(stage);
    picture->setStyleSheet(QStringLiteral("background: #dfe3e8;"));
    picture->setPixmap(menu.grab());
    return picture;
});

KIV_GALLERY_DEMO("frames", "BackgroundColorBox", [](QWidget *stage) -> QWidget * {
    auto *box = new BackgroundColorBox(Qt::DownArrow, stage);
    return box;
});
