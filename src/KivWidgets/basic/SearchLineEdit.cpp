/*
 * Supplies KivSearchBoxBase with the icon, the clear button's picture and fixed spacing, and
 * reports focus changes by signals sent before QLineEdit handles the event.
 */
#include "SearchLineEdit.h"

#include <QToolButton>

namespace {
constexpr int kDefaultIconLeft = 8;
}

SearchLineEdit::SearchLineEdit(QWidget *parent)
    : KivSearchBoxBase(QStringLiteral(":/common/images/common/search.svg"), QSize(16, 16), parent)
{
    clearButton()->setStyleSheet(QStringLiteral(
        "QToolButton{ border: none; background: transparent; image: url(:/Images/clear_serach_btn_normal.svg);}"));
    // A virtual call made in the base constructor would not reach this class's override yet, so
    // the margins are set here.
    if (hasPlaceholderIcon())
        adjustTextMargins();
}

SearchLineEdit::~SearchLineEdit() = default;

void SearchLineEdit::adjustTextMargins()
{
    setTextMargins(25, 0, 20, 0);
}

double SearchLineEdit::defaultIconLeft() const
{
    return kDefaultIconLeft;
}

int SearchLineEdit::clearButtonGap() const
{
    return 0;
}

void SearchLineEdit::focusInEvent(QFocusEvent *event)
{
    emit focusIn();
    setFocus();
    QLineEdit::focusInEvent(event);
}

void SearchLineEdit::focusOutEvent(QFocusEvent *event)
{
    emit focusOut();
    QLineEdit::focusOutEvent(event);
}
