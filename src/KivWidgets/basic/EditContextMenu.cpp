/*
 * Turns Qt's standard edit menu into a short one. One table ties each kind to its search word,
 * object name and text id: the classifiers go from an action to its kind, reduce then from the
 * kind to the new title. execReduced strips the standard menu and runs a second menu over the
 * surviving actions, so the standard one has to live until exec has returned.
 */
#include "EditContextMenu_p.h"

#include "TrId.h"

#include <KivMenuEx.h>

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace EditContextMenu {

namespace {

struct Entry {
    Kind kind;
    const char *word;
    const char *objectName;
    const char *textId;
};

// The order decides when a text holds more than one word.
const Entry kEntries[] = {
    { Kind::Copy, "copy", "edit-copy", "ID_Copy" },
    { Kind::Paste, "paste", "edit-paste", "ID_Paste" },
    { Kind::Cut, "cut", "edit-cut", "ID_Cut" },
    { Kind::Delete, "delete", "edit-delete", "ID_Delete" },
};

// Null only for Kind::None, which has no row in the table; reduce asks only after ruling that kind
// out.
const char *textIdOf(Kind kind)
{
    for (const Entry &entry : kEntries) {
        if (entry.kind == kind)
            return entry.textId;
    }
    return nullptr;
}

} // namespace

Kind kindByText(const QAction *action)
{
    const QString text = action->text();
    for (const Entry &entry : kEntries) {
        if (text.contains(QLatin1String(entry.word), Qt::CaseInsensitive))
            return entry.kind;
    }
    return Kind::None;
}

Kind kindByObjectName(const QAction *action)
{
    const QString name = action->objectName();
    for (const Entry &entry : kEntries) {
        if (name == QLatin1String(entry.objectName))
            return entry.kind;
    }
    return Kind::None;
}

QList<QAction *> reduce(QMenu *menu, Kind (*kindOf)(const QAction *))
{
    QList<QAction *> kept;
    // A list of its own, so removeAction below cannot disturb the loop.
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        // Separators become None before kindOf is asked, so a classifier never sees one.
        const Kind kind = action->isSeparator() ? Kind::None : kindOf(action);
        if (kind != Kind::None && action->isEnabled()) {
            // The kind has to be read before this: a translated title need not hold the English
            // word kindByText looks for.
            action->setText(trId(textIdOf(kind)));
            kept.append(action);
        } else {
            menu->removeAction(action);
        }
    }
    return kept;
}

void execReduced(QWidget *edit, QMenu *standard, const QPoint &globalPos, QTimer *menuTimer, bool *openFlag)
{
    if (!standard)
        return;
    const QList<QAction *> kept = reduce(standard, kindByText);
    // This function owns standard, so it is freed here too; the timer and the flag stay untouched.
    if (kept.isEmpty()) {
        delete standard;
        return;
    }
    if (menuTimer)
        menuTimer->start();
    QPointer<QWidget> editAlive(edit);
    QPointer<QMenu> standardAlive(standard);
    QPointer<KivMenuEx> menu = new KivMenuEx(false, edit);
    menu->addActions(kept);
    if (openFlag)
        *openFlag = true;
    menu->exec(globalPos, nullptr);
    // Both menus are the edit's children: if it went while the menu ran, so did they.
    if (!editAlive)
        return;
    // The flag may be a member of the edit, as in KivBaseLineEdit, so it is written only once the
    // edit is known to have survived.
    if (openFlag)
        *openFlag = false;
    // Deleted here, or every right-click would leave two menus behind.
    delete menu.data();
    delete standardAlive.data();
}

} // namespace EditContextMenu
