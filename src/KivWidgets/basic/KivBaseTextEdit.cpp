#include "KivBaseTextEdit.h"

#include "EditContextMenu_p.h"

#include <QContextMenuEvent>
#include <QMenu>

KivBaseTextEdit::KivBaseTextEdit(QWidget *parent) : QTextEdit(parent) { }

KivBaseTextEdit::KivBaseTextEdit(const QString &text, QWidget *parent) : QTextEdit(text, parent) { }

void KivBaseTextEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The event comes through the viewport; its global position holds either way.
    EditContextMenu::execReduced(this, createStandardContextMenu(), event->globalPos());
}
