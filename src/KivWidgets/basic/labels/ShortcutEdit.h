#pragma once

#include "kivwidgets_global.h"

#include <QKeySequence>
#include <QLineEdit>

// Records one keyboard shortcut: a key combination pressed while it has the
// focus shows in the platform's notation; Backspace clears it. Application
// shortcuts do not fire while it has the focus.
class KIVWIDGETS_EXPORT ShortcutEdit : public QLineEdit
{
public:
    explicit ShortcutEdit(QWidget *parent = nullptr);
    explicit ShortcutEdit(const QString &contents, QWidget *parent);
    ~ShortcutEdit() override;

    // One key with its modifiers; empty when none is recorded.
    QKeySequence keySequence() const;
    void setKeySequence(const QKeySequence &sequence);

    bool event(QEvent *event) override;

private:
    void takeKeyFromText(const QString &text);
    int translateModifiers(Qt::KeyboardModifiers state, const QString &text) const;

    int m_key = 0;
};
