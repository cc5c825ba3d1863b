#include "QCustomLineEdit.h"

QCustomLineEdit::QCustomLineEdit(QWidget *parent) : QLineEdit(parent) { }

void QCustomLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    emit focus(true);
}

void QCustomLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit focus(false);
}

KivCustomLineEdit::KivCustomLineEdit(QWidget *parent) : QCustomLineEdit(parent) { }
