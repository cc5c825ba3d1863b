#include "basic/labels/ShortcutEdit.h"

#include <QKeyEvent>

ShortcutEdit::ShortcutEdit(QWidget *parent) : ShortcutEdit(QString(), parent)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setContextMenuPolicy(Qt::NoContextMenu);
}

ShortcutEdit::ShortcutEdit(const QString &contents, QWidget *parent) : QLineEdit(contents, parent)
{
    // The key follows the shown text, whatever changed it.
    connect(this, &QLineEdit::textChanged, this, &ShortcutEdit::takeKeyFromText);
    // The preset text came before the connection: the key must match it too.
    takeKeyFromText(contents);
}

void ShortcutEdit::takeKeyFromText(const QString &text)
{
    const QKeySequence parsed(text, QKeySequence::NativeText);
    m_key = parsed.isEmpty() ? 0 : parsed[0];
}

ShortcutEdit::~ShortcutEdit() = default;

QKeySequence ShortcutEdit::keySequence() const
{
    return QKeySequence(m_key);
}

void ShortcutEdit::setKeySequence(const QKeySequence &sequence)
{
    setText(sequence.toString(QKeySequence::NativeText));
}

bool ShortcutEdit::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        switch (keyEvent->key()) {
        case Qt::Key_Backspace:
            clear();
            return true;
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Alt:
            return true; // a modifier alone is no shortcut
        case 0:
        case Qt::Key_unknown:
            return true; // dead keys and input-method events name no key
        default:
            break;
        }
        const int key = keyEvent->key() | translateModifiers(keyEvent->modifiers(), keyEvent->text());
        setText(QKeySequence(key).toString(QKeySequence::NativeText));
        keyEvent->accept();
        return true;
    }
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
        return true;
    case QEvent::ShortcutOverride:
        event->accept();
        return true;
    default:
        return QLineEdit::event(event);
    }
}

int ShortcutEdit::translateModifiers(Qt::KeyboardModifiers state, const QString &text) const
{
    int result = 0;
    // Shift that merely produces a printable symbol is part of the symbol.
    if (state & Qt::ShiftModifier) {
        const QChar first = text.isEmpty() ? QChar() : text.at(0);
        if (text.isEmpty() || !first.isPrint() || first.isLetterOrNumber() || first.isSpace())
            result |= Qt::SHIFT;
    }
    if (state & Qt::ControlModifier)
        result |= Qt::CTRL;
    if (state & Qt::MetaModifier)
        result |= Qt::META;
    if (state & Qt::AltModifier)
        result |= Qt::ALT;
    return result;
}
