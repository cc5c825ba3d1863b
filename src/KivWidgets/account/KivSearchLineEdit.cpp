/*
 * Specialises KivSearchBoxBase with a scaled icon offset and a fixed clear-button gap, and
 * refreshes the text margins when focus changes.
 */
#include "KivSearchLineEdit.h"

#include "KivLoginWidgetBase.h"

#include <QToolButton>

namespace {
constexpr int kDefaultIconLeft = 8;
constexpr int kClearButtonGap = 2;
} // namespace

KivSearchLineEdit::KivSearchLineEdit(QWidget *parent) : KivSearchBoxBase(QString(), QSize(), parent) { }

KivSearchLineEdit::KivSearchLineEdit(const QString &text, QWidget *parent)
    : KivSearchBoxBase(QString(), QSize(), parent)
{
    QLineEdit::setText(text);
}

KivSearchLineEdit::~KivSearchLineEdit() = default;

void KivSearchLineEdit::adjustTextMargins()
{
    // The cast covers the whole sum, so fractions are dropped once and not per term: 12.6 + 16 +
    // 4.6 gives 33, not 32.
    const int left = int(iconLeft() + phIconSize().width() + iconSpace());
    setTextMargins(left, 0, clearButton()->width() + 2 * calcMargin(), 0);
}

double KivSearchLineEdit::defaultIconLeft() const
{
    return kDefaultIconLeft * KivLoginWidgetBase::getScaleValue();
}

int KivSearchLineEdit::clearButtonGap() const
{
    return kClearButtonGap;
}

void KivSearchLineEdit::focusInEvent(QFocusEvent *event)
{
    if (hasPlaceholderIcon())
        adjustTextMargins();
    emit focusIn();
    QLineEdit::focusInEvent(event);
}

void KivSearchLineEdit::focusOutEvent(QFocusEvent *event)
{
    // A box with text keeps its margins; only an empty one gets its placeholder back, before
    // focusOut() is emitted.
    if (hasPlaceholderIcon() && text().isEmpty()) {
        adjustTextMargins();
        restorePlaceholderText();
    }
    emit focusOut();
    QLineEdit::focusOutEvent(event);
}
