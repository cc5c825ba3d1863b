#include "KivPlainTextEdit.h"

#include "EditContextMenu_p.h"
#include "KivCustomMenu.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>

#include <memory>

namespace {

constexpr int kMenuItemMinimumWidth = 80;
constexpr int kMenuItemHeight = 36;
// exec() frames the menu with a 20-pixel margin; this puts the menu's own corner at the click.
const QPoint kMenuFrameOffset(20, 20);

bool splitsPair(const QString &text, int index)
{
    return index > 0 && index < text.size() && text.at(index - 1).isHighSurrogate() && text.at(index).isLowSurrogate();
}

} // namespace

KivPlainTextEdit::KivPlainTextEdit(bool editable, QWidget *parent) : QTextEdit(parent), m_editable(editable)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!m_editable) {
        verticalScrollBar()->hide();
        setFrameStyle(QFrame::NoFrame);
    }
    setReadOnly(!m_editable);
    setAcceptRichText(false);
    setAlignment(Qt::AlignLeft);
    connect(this, &QTextEdit::textChanged, this, &KivPlainTextEdit::textChangedSlot);
}

KivPlainTextEdit::~KivPlainTextEdit() = default;

void KivPlainTextEdit::setMaxLength(int length)
{
    m_maxLength = length;
}

void KivPlainTextEdit::setNoEnterInput(bool noEnter)
{
    m_noEnterInput = noEnter;
}

void KivPlainTextEdit::textChangedSlot()
{
    if (m_maxLength < 0)
        return;
    QString text = toPlainText();
    const int excess = text.size() - m_maxLength;
    if (excess <= 0)
        return;

    // The excess goes from just before the cursor, so only as much new input
    // as fits is kept; with too little before the cursor the head is kept.
    // A surrogate pair on either edge of the cut goes with it.
    int cursor = textCursor().position();
    int start = cursor - excess;
    if (start < 0) {
        const int keep = splitsPair(text, m_maxLength) ? m_maxLength - 1 : m_maxLength;
        text.truncate(keep);
        cursor = 0;
    } else {
        int end = start + excess;
        if (splitsPair(text, start))
            --start;
        if (splitsPair(text, end))
            ++end;
        text.remove(start, end - start);
        cursor = start;
    }
    // Plain text back in: the text must not be read as markup.
    setPlainText(text);
    QTextCursor moved = textCursor();
    moved.setPosition(cursor);
    setTextCursor(moved);
}

void KivPlainTextEdit::keyPressEvent(QKeyEvent *event)
{
    if (m_noEnterInput && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->ignore();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void KivPlainTextEdit::enterEvent(QEvent *event)
{
    if (!m_editable)
        verticalScrollBar()->show();
    QTextEdit::enterEvent(event);
}

void KivPlainTextEdit::leaveEvent(QEvent *event)
{
    if (!m_editable)
        verticalScrollBar()->hide();
    QTextEdit::leaveEvent(event);
}

void KivPlainTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (!m_noEnterInput || !source) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    QString text = source->text();
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('\r'));
    QMimeData joined;
    joined.setText(text);
    QTextEdit::insertFromMimeData(&joined);
}

void KivPlainTextEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // Both menus go once this one closes; otherwise each right-click leaves one behind.
    std::unique_ptr<QMenu> standard(createStandardContextMenu());
    if (!standard)
        return;
    const QList<QAction *> kept = EditContextMenu::reduce(standard.get(), EditContextMenu::kindByObjectName);
    if (kept.isEmpty())
        return;

    QPointer<QMenu> guard(standard.get());
    // Deletes itself with its frame when it closes.
    auto *menu = new KivCustomMenu;
    menu->setItemMinimumWidth(kMenuItemMinimumWidth);
    menu->setMenuItemHeight(kMenuItemHeight);
    menu->addActions(kept);
    menu->exec(event->globalPos() - kMenuFrameOffset);
    // The standard menu is our child; if we went while the menu ran, so did it.
    if (!guard)
        standard.release();
}
