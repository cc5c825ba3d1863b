/*
 * Shows three menu widgets without opening a blocking popup. Two demos fill a custom menu with
 * entries in different states and return the widget that carpace makes for the stage, while the
 * third returns a tool button that has both a menu and a separate popup label.
 */
#include "GalleryRegistry.h"

#include "basic/CustomMenu.h"
#include "basic/CustomMenuPositionToolButton.h"
#include "basic/KivCustomMenu.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

// Menus are shown embedded (carpace), never through their blocking exec().

KIV_GALLERY_DEMO("basic", "KivCustomMenu", [](QWidget *stage) -> QWidget * {
    auto *menu = new KivCustomMenu;
    menu->setCheckedIcon(QStringLiteral(":/basic_menus/icon.svg"));
    menu->addAction(QStringLiteral("Copy"), nullptr, nullptr, QStringLiteral(":/basic_menus/icon.svg"));
    QAction *paste = menu->addAction(QStringLiteral("Paste"));
    paste->setChecked(true);
    // The property marks the entry as hovered with no pointer over it.
    paste->setProperty("isHover", true);
    menu->addAction(QStringLiteral("Cut"))->setEnabled(false);
    menu->addSeparator();
    // qtTrId returns the id itself when no translation for it is installed.
    menu->addAction(qtTrId("ID_Delete"));
    return menu->carpace(stage, 20);
});

KIV_GALLERY_DEMO("basic", "CustomMenu", [](QWidget *stage) -> QWidget * {
    auto *menu = new CustomMenu;
    menu->setCheckedIcon(QStringLiteral(":/basic_menus/icon.svg"));
    menu->setItemMinimumWidth(140);
    // SLOT(update()) is resolved by name at run time. QWidget::update() only schedules a repaint,
    // so triggering an entry changes nothing visible.
    QAction *normal = menu->addAction(QStringLiteral("1.0x"), stage, SLOT(update()));
    normal->setChecked(true);
    menu->addAction(QStringLiteral("1.5x"), stage, SLOT(update()))->setProperty("isHover", true);
    menu->addAction(QStringLiteral("2.0x"), stage, SLOT(update()))->setEnabled(false);
    return menu->carpace(stage);
});

KIV_GALLERY_DEMO("basic", "CustomMenuPositionToolButton", [](QWidget *stage) -> QWidget * {
    auto *box = new QWidget(stage);
    auto *layout = new QHBoxLayout(box);
    auto *button = new CustomMenuPositionToolButton(box);
    button->setText(QStringLiteral("Share screen"));
    button->setPopupMode(QToolButton::MenuButtonPopup);
    // setMenu does not take ownership; the button deletes this menu because it is its parent.
    auto *menu = new QMenu(button);
    menu->addAction(QStringLiteral("Whole screen"));
    menu->addAction(QStringLiteral("One window"));
    button->setMenu(menu);
    // The ToolTip flag makes the label a window of its own, so it does not appear along with the
    // box, yet the box still deletes it.
    auto *popup = new QLabel(QStringLiteral("Choose what to share"), box, Qt::ToolTip);
    button->customPopupWidget(popup);
    button->customOffset(0, 6);
    layout->addWidget(button);
    return box;
});
