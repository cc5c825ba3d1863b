#pragma once

#include "kivwidgets_global.h"

#include <QTextEdit>

// A frameless, disabled QTextEdit used as a label for plain text; it fixes
// its own height to the height of its text.
class KIVWIDGETS_EXPORT KivPlainTextLabel : public QTextEdit
{
    Q_OBJECT

public:
    explicit KivPlainTextLabel(QWidget *parent = nullptr);
    ~KivPlainTextLabel() override;

    // Both hide QTextEdit::setPlainText and show the label.
    void setPlainText(QString text);
    // Simplified and elided to one line of the present width.
    void setPlainText(QString text, Qt::TextElideMode mode);

private:
    void fixHeightToText(bool useWrapMode);
};
