#pragma once

#include "kivwidgets_global.h"

#include <QList>

class QPoint;
class QTimer;
class QWidget;

class QAction;
class QMenu;

// The reduced right-click menu of the library's edits: Qt's standard edit
// menu cut down to its enabled copy, paste, cut and delete entries.
namespace EditContextMenu {

enum class Kind { None, Copy, Paste, Cut, Delete };

// By the action's raw text (ampersands and shortcut hints included), case-insensitive;
// the first of "copy", "paste", "cut", "delete" found decides.
KIVWIDGETS_AUTOTEST_EXPORT Kind kindByText(const QAction *action);
// By Qt's object names "edit-copy", "edit-paste", "edit-cut" and "edit-delete".
KIVWIDGETS_AUTOTEST_EXPORT Kind kindByObjectName(const QAction *action);

// Removes from menu every action that is of no kind or disabled, retitles the
// rest with their text ids and returns them in the menu's order.
KIVWIDGETS_AUTOTEST_EXPORT QList<QAction *> reduce(QMenu *menu, Kind (*kindOf)(const QAction *));

// Reduces standard (Qt's menu for edit) by text and shows what is left as a
// KivMenuEx at globalPos; nothing is shown when nothing is left. Both menus
// are deleted once it has closed. The timer is started and the flag is set
// while the menu runs, when given.
void execReduced(
    QWidget *edit, QMenu *standard, const QPoint &globalPos, QTimer *menuTimer = nullptr, bool *openFlag = nullptr);

} // namespace EditContextMenu
