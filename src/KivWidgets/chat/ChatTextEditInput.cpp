/*
 * Routes the chat editor's keyboard, mouse, focus, input method and context menu events and
 * enforces its length limit. A message quote and its companion take up positions 0 and 1, so caret
 * moves go to QTextEdit first and are then corrected to keep the caret from resting between the
 * two. onTextChanged() works from m_lastChange, which must describe the latest edit by the time
 * the slot runs.
 */
#include "ChatTextEdit.h"
#include "ChatTextEdit_p.h"

#include "basic/KivCustomMenu.h"
#include "basic/TrId.h"

#include "KivMenuEx.h"

#include <QKeyEvent>
#include <QMenu>
#include <QTextBlock>
#include <QTextDocument>

using namespace ChatObjects;

bool ChatTextEdit::hasMsgQuote() const
{
    // Walks the fragments of the first block alone; a quote in a later block would not be found.
    for (auto it = document()->firstBlock().begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        if (format.isImageFormat() && objectKind(format) == MessageQuoteObject)
            return true;
    }
    return false;
}

void ChatTextEdit::removeMessageQuote()
{
    // Removes positions 0 to 2 without checking what they hold, so without a quote the first two
    // typed characters would be lost. Call it after hasMsgQuote().
    QTextCursor cursor(document());
    cursor.setPosition(0);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

void ChatTextEdit::skipMessageQuote(QTextCursor::MoveOperation move)
{
    QTextCursor cursor = textCursor();
    // charFormat() describes the character before the caret, or the one after it at the start of a
    // non-empty block. With the quote at 0, Left from 2 lands on 1, sees the quote and steps on to
    // 0; Right from 0 lands on 1 and steps on to 2.
    const QTextCharFormat format = cursor.charFormat();
    if (!format.isImageFormat() || objectKind(format) != MessageQuoteObject)
        return;
    cursor.movePosition(move);
    setTextCursor(cursor);
}

void ChatTextEdit::keyPressEvent(QKeyEvent *event)
{
    const bool enterSends = m_enterSendGetter ? m_enterSendGetter() : true;
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();

    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        const bool withCtrl
            = modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::KeypadModifier);
        // Modifiers must match exactly, apart from the keypad flag the numeric Enter key carries,
        // so Ctrl+Shift+Enter is neither plain nor withCtrl.
        const bool plain = modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier;
        if ((withCtrl && !enterSends) || (plain && enterSends)) {
            emit sendMessage();
            return;
        }
        // With Ctrl this is reached only when plain Enter sends, which leaves Ctrl+Enter as a way
        // to break the line.
        if (withCtrl) {
            // Shift+Return is the base editor's line separator.
            event->setModifiers(Qt::ShiftModifier);
        }
        QTextEdit::keyPressEvent(event);
        return;
    }

    const QTextCursor cursor = textCursor();
    if (hasMsgQuote() && !cursor.hasSelection()
        && ((key == Qt::Key_Backspace && (cursor.position() == 1 || cursor.position() == 2))
            || (key == Qt::Key_Delete && cursor.position() == 0))) {
        // The quote and its companion go together.
        removeMessageQuote();
        return;
    }

    QTextEdit::keyPressEvent(event);
    if (key == Qt::Key_Left)
        skipMessageQuote(QTextCursor::PreviousCharacter);
    else if (key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down)
        skipMessageQuote(QTextCursor::NextCharacter);
}

void ChatTextEdit::mousePressEvent(QMouseEvent *event)
{
    QTextEdit::mousePressEvent(event);
    emit inputActived();
    if (event->button() == Qt::LeftButton && hasMsgQuote() && textCursor().position() == 1) {
        QTextCursor cursor = textCursor();
        cursor.movePosition(QTextCursor::NextCharacter);
        setTextCursor(cursor);
    }
}

void ChatTextEdit::focusInEvent(QFocusEvent *event)
{
    emit focusChanged(true);
    QTextEdit::focusInEvent(event);
}

void ChatTextEdit::focusOutEvent(QFocusEvent *event)
{
    emit focusChanged(false);
    QTextEdit::focusOutEvent(event);
}

void ChatTextEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (hasFocus()) {
        QTextEdit::inputMethodEvent(event);
        return;
    }
    // Composed text meant for another widget.
    QInputMethodEvent dropped(event->preeditString(), event->attributes());
    dropped.setCommitString(QString(), 0, 0);
    QTextEdit::inputMethodEvent(&dropped);
}

void ChatTextEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The actions belong to this standard menu and are merely lent to the menu shown, so it has to
    // outlive their use.
    std::unique_ptr<QMenu> standard(createStandardContextMenu(event->pos()));
    if (!standard)
        return;
    static const QList<QPair<QString, const char *>> kept {
        { QStringLiteral("edit-cut"), "ID_Cut" },
        { QStringLiteral("edit-copy"), "ID_Copy" },
        { QStringLiteral("edit-paste"), "ID_Paste" },
        { QStringLiteral("edit-delete"), "ID_Delete" },
    };
    QList<QAction *> actions;
    for (QAction *action : standard->actions()) {
        const auto it = std::find_if(kept.cbegin(), kept.cend(),
            [action](const QPair<QString, const char *> &entry) { return entry.first == action->objectName(); });
        if (it == kept.cend() || !action->isEnabled()) {
            standard->removeAction(action);
            continue;
        }
        action->setText(trId(it->second));
        actions.append(action);
    }
    if (actions.isEmpty())
        return;

    if (m_inClassRoom) {
        KivMenuEx menu(true);
        menu.addActions(actions);
        menu.exec(mapToGlobal(event->pos()), nullptr);
        return;
    }
    // The menu deletes itself when it closes; its frame's margin is 20.
    auto *menu = new KivCustomMenu;
    menu->setItemMinimumWidth(80);
    menu->setMenuItemHeight(36);
    menu->addActions(actions);
    // Shifted by the margin so the visible corner meets the pointer: a click at (500, 300) opens
    // the window at (480, 280).
    menu->exec(event->globalPos() - QPoint(20, 20));
}

void ChatTextEdit::onTextChanged()
{
    const Change change = m_lastChange;
    // Reset before the m_cutting test, so the change made by the cut itself is not left for the
    // next call.
    m_lastChange = Change();
    if (m_cutting)
        return;

    const int end = document()->characterCount() - 1;
    const int excess = end - kMaxLength;
    if (excess > 0 && change.position >= 0) {
        // Only what this change brought in is cut, from its end.
        const int insertedEnd = qMin(change.position + change.added, end);
        const int cut = qMin(excess, insertedEnd - change.position);
        if (cut > 0) {
            // With a limit of 100, inserting 10 characters at 50 to reach 105 gives an excess of 5
            // and an insertedEnd of 60, so 55 to 60 is removed. If a high surrogate stands at 54
            // the cut starts there, as half a pair is not valid text.
            int from = insertedEnd - cut;
            if (from > 0 && document()->characterAt(from - 1).isHighSurrogate())
                --from;
            QTextCursor cursor(document());
            cursor.setPosition(from);
            cursor.setPosition(insertedEnd, QTextCursor::KeepAnchor);
            m_cutting = true;
            // Joined to the edit that brought the text in, so one undo reverts both.
            cursor.joinPreviousEditBlock();
            cursor.removeSelectedText();
            cursor.endEditBlock();
            m_cutting = false;
        }
    }
    if (textCursor().anchor() > 0)
        emit inputActived();
}
