#pragma once

#include "kivwidgets_global.h"

#include <QTextEdit>

// A plain-text edit with an optional maximum length, an optional refusal of
// line breaks and a copy, paste, cut and delete menu of its own. The
// read-only form shows its vertical scroll bar only while the pointer is over it.
class KIVWIDGETS_EXPORT KivPlainTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit KivPlainTextEdit(bool editable = false, QWidget *parent = nullptr);
    ~KivPlainTextEdit() override;

    // UTF-16 code units; -1 for none. Applied at the next change of the text.
    void setMaxLength(int length);
    // When set, neither the Enter keys nor pasted or dropped line breaks reach the text.
    void setNoEnterInput(bool noEnter);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private slots:
    void textChangedSlot();

private:
    bool m_editable;
    int m_maxLength = -1;
    bool m_noEnterInput = false;
};
