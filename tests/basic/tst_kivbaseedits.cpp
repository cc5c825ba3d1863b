/*
 * Checks the shortened context menu of a line edit and a text edit, which keeps only the enabled
 * copy, cut, paste and delete entries of the standard menu and shows them in a KivMenuEx. The
 * filtering is tested on its own with plain menus built from a table. The edits are tested through
 * rightClick, which sends a context menu event, records what opened in a MenuSeen and lets a
 * callback close it. Selection, clipboard and read-only state decide which entries survive, so
 * tests set them up before the click.
 */
#include "MenuTestSupport.h"

#include "basic/EditContextMenu_p.h"
#include "basic/KivBaseLineEdit.h"
#include "basic/KivBaseTextEdit.h"

#include <KivMenuEx.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {

// Makes the base class's menu flag and timer readable, so a test can look at them while the menu
// is open.
class LineEdit : public KivBaseLineEdit
{
public:
    using KivBaseLineEdit::KivBaseLineEdit;
    bool menuOpen() const { return m_menuOpen; }
    bool menuTimerRunning() const { return m_menuTimer->isActive(); }
};

// A snapshot taken while the menu is open. If shown stays false, no KivMenuEx appeared and the
// other fields keep their defaults. The parent is kept for comparison only, as the widget may
// already be deleted.
struct MenuSeen {
    bool shown = false;
    // Starts as true, so a check for a light menu cannot pass on the default value.
    bool dark = true;
    QWidget *parent = nullptr;
    QPoint pos;
    QStringList entries;
};

QStringList textsOf(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions)
        texts.append(action->text());
    return texts;
}

// Right-clicks target; step sees the open KivMenuEx (if one opens) and must close it.
MenuSeen rightClick(QWidget *target, const std::function<void(KivMenuEx *)> &step)
{
    MenuSeen seen;
    MenuTest::duringExec(
        [&] {
            // Null both when nothing is open and when the pop-up is of another class, so a plain
            // QMenu does not count as the expected menu.
            auto *menu = qobject_cast<KivMenuEx *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            seen.shown = true;
            seen.dark = menu->isDark();
            seen.parent = menu->parentWidget();
            seen.pos = menu->pos();
            // Everything is recorded before the callback runs, because the callback may destroy
            // the menu.
            seen.entries = textsOf(menu->actions());
            step(menu);
        },
        [&] {
            const QPoint pos(5, 5);
            // The event carries the position twice: relative to the target, and on screen, where
            // the menu is expected to open.
            QContextMenuEvent event(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
            // The callback may delete the target during this call, so nothing after it touches the
            // target.
            QApplication::sendEvent(target, &event);
        });
    // Handles events still pending from the closed menu before the caller looks for leftovers.
    QCoreApplication::processEvents();
    return seen;
}

void closeMenu(KivMenuEx *menu)
{
    menu->close();
}

} // namespace

class TestKivBaseEdits : public QObject
{
    Q_OBJECT

private slots:
    void reduceByText_data();
    void reduceByText();
    void lineEditMenuKeepsStandardOrder();
    void lineEditMenuStateWhileOpen();
    void chosenEntryActsAndMenusAreDeleted();
    void noMenuWhenNothingSurvives();
    void editDeletedWhileMenuOpen();
    void textEditMenu();
};

void TestKivBaseEdits::reduceByText_data()
{
    QTest::addColumn<QStringList>("texts"); // "-" is a separator, a leading "!" a disabled entry
    QTest::addColumn<QStringList>("kept");

    // Undo, redo, select all and the separators match no kind. The shortcut text after the tab
    // does no harm to the match.
    QTest::newRow("Qt's line edit menu") << QStringList { "&Undo\tCtrl+Z", "&Redo\tCtrl+Shift+Z", "-", "Cu&t\tCtrl+X",
        "&Copy\tCtrl+C", "&Paste\tCtrl+V", "Delete", "-", "Select All\tCtrl+A" }
                                         << QStringList { "ID_Copy", "ID_Paste", "ID_Delete" };
    // The result follows the order of the source menu, not a fixed order of kinds.
    QTest::newRow("plain words, any case")
        << QStringList { "CUT", "paste", "Copy" } << QStringList { "ID_Cut", "ID_Paste", "ID_Copy" };
    QTest::newRow("disabled ones go") << QStringList { "!Copy", "Paste", "!Delete" } << QStringList { "ID_Paste" };
    // A text with several of the words gets a single kind. This row and the next show the
    // precedence: copy before paste, paste before delete.
    QTest::newRow("copy wins over paste") << QStringList { "Copy and paste" } << QStringList { "ID_Copy" };
    QTest::newRow("paste wins over delete") << QStringList { "Paste, then delete" } << QStringList { "ID_Paste" };
    // Ampersands are not removed before matching. "&Copy" still contains "copy", but "&Cop&y" does
    // not.
    QTest::newRow("ampersand inside the word") << QStringList { "&Cop&y", "Del&ete" } << QStringList();
    // The word may sit anywhere: "Undelete" contains "delete" and is kept under the delete id.
    QTest::newRow("substring counts") << QStringList { "Undelete" } << QStringList { "ID_Delete" };
    QTest::newRow("nothing of the kind") << QStringList { "Select All", "-", "Insert" } << QStringList();
}

void TestKivBaseEdits::reduceByText()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, kept);
    QMenu menu;
    for (const QString &text : texts) {
        if (text == QLatin1String("-")) {
            menu.addSeparator();
            continue;
        }
        const bool disabled = text.startsWith(QLatin1Char('!'));
        // The marker is cut off before the text is used, so "!Copy" becomes a disabled entry named
        // "Copy".
        menu.addAction(disabled ? text.mid(1) : text)->setEnabled(!disabled);
    }
    const QList<QAction *> result = EditContextMenu::reduce(&menu, EditContextMenu::kindByText);
    QCOMPARE(textsOf(result), kept);
    // The menu is reduced in place: it must hold exactly the returned actions in the same order,
    // so separators and rejected entries are gone from it.
    QCOMPARE(menu.actions(), result);
}

void TestKivBaseEdits::lineEditMenuKeepsStandardOrder()
{
    QTranslator catalogue;
    // This catalogue yields texts for the copy and paste ids; the delete id comes out unchanged
    // below, as Qt returns the source text when no translation is found.
    QVERIFY(catalogue.load(QStringLiteral(":/kivtest/i18n/kivtest_a.qm")));
    QCoreApplication::installTranslator(&catalogue);
    LineEdit edit(QStringLiteral("hello"));
    edit.selectAll();
    // The paste entry is enabled only when the clipboard has something to paste.
    QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
    const MenuSeen seen = rightClick(&edit, closeMenu);
    // Taken out before the checks, since a failing check returns from the function at once.
    QCoreApplication::removeTranslator(&catalogue);
    QVERIFY(seen.shown);
    QVERIFY(!seen.dark);
    QCOMPARE(seen.parent, &edit);
    QCOMPARE(seen.pos, edit.mapToGlobal(QPoint(5, 5)));
    // Qt titles cut "Cu&t": the ampersand splits the word, so it is not kept.
    QCOMPARE(seen.entries, (QStringList { "Copy (A)", "Paste (A)", "ID_Delete" }));
}

void TestKivBaseEdits::lineEditMenuStateWhileOpen()
{
    LineEdit edit(QStringLiteral("hello"));
    edit.selectAll();
    bool openDuring = false;
    bool timerDuring = false;
    const MenuSeen seen = rightClick(&edit, [&](KivMenuEx *menu) {
        // Both values have to be read from inside the open menu, because the flag is cleared again
        // by the time rightClick returns.
        openDuring = edit.menuOpen();
        timerDuring = edit.menuTimerRunning();
        menu->close();
    });
    QVERIFY(seen.shown);
    QVERIFY(openDuring);
    QVERIFY(timerDuring);
    QVERIFY(!edit.menuOpen());
}

void TestKivBaseEdits::chosenEntryActsAndMenusAreDeleted()
{
    LineEdit edit(QStringLiteral("hello world"));
    // Selects the first six characters, "hello " with its space, so that deleting them leaves
    // "world".
    edit.setSelection(0, 6);
    const MenuSeen seen = rightClick(&edit, [](KivMenuEx *menu) {
        QAction *remove = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text() == QLatin1String("ID_Delete"))
                remove = action;
        }
        QVERIFY(remove);
        // A real click on the entry closes the menu and chooses the action in one step, as a user
        // would.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(remove).center());
    });
    QVERIFY(seen.shown);
    QCOMPARE(edit.text(), QStringLiteral("world"));
    // A menu left behind as a child of the edit would add up with every right click.
    QVERIFY(edit.findChildren<QMenu *>().isEmpty());
}

void TestKivBaseEdits::noMenuWhenNothingSurvives()
{
    LineEdit edit;
    // Empty and read-only leaves nothing to copy, cut, paste or delete, so no menu may open and
    // the open flag must not stay set.
    edit.setReadOnly(true);
    const MenuSeen seen = rightClick(&edit, closeMenu);
    QVERIFY(!seen.shown);
    QVERIFY(!edit.menuOpen());
    QVERIFY(edit.findChildren<QMenu *>().isEmpty());
}

void TestKivBaseEdits::editDeletedWhileMenuOpen()
{
    QPointer<LineEdit> edit = new LineEdit(QStringLiteral("hello"));
    edit->selectAll();
    // The callback does not close the menu. Its parent is the edit, so deleting the edit takes the
    // menu along, and the edit's event handler has to return without touching itself.
    const MenuSeen seen = rightClick(edit, [&](KivMenuEx *) { delete edit.data(); });
    QVERIFY(seen.shown);
    QVERIFY(!edit);
    QVERIFY(QApplication::activePopupWidget() == nullptr);
}

void TestKivBaseEdits::textEditMenu()
{
    KivBaseTextEdit edit(QStringLiteral("hello"));
    edit.resize(200, 80);
    QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
    // No selection: copy, cut and delete are disabled and absent.
    MenuSeen seen = rightClick(edit.viewport(), closeMenu);
    QVERIFY(seen.shown);
    QCOMPARE(seen.parent, &edit);
    QCOMPARE(seen.entries, QStringList { "ID_Paste" });

    edit.selectAll();
    seen = rightClick(edit.viewport(), closeMenu);
    // Cut is missing although text is selected, for the same reason as in the line edit: its
    // standard title has the ampersand inside the word.
    QCOMPARE(seen.entries, (QStringList { "ID_Copy", "ID_Paste", "ID_Delete" }));
    QVERIFY(edit.findChildren<QMenu *>().isEmpty());

    // A separate edit, because this case needs one without any text to select.
    KivBaseTextEdit empty;
    empty.setReadOnly(true);
    seen = rightClick(empty.viewport(), closeMenu);
    QVERIFY(!seen.shown);
    QVERIFY(empty.findChildren<QMenu *>().isEmpty());
}

QTEST_MAIN(TestKivBaseEdits)
#include "tst_kivbaseedits.moc"
