#pragma once

#include <QLineEdit>

// A line edit that reports gaining (true) and losing (false) the keyboard focus.
class QCustomLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit QCustomLineEdit(QWidget *parent = nullptr);

signals:
    void focus(bool in);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

// The login-style variant of the same edit.
class KivCustomLineEdit : public QCustomLineEdit
{
    Q_OBJECT

public:
    explicit KivCustomLineEdit(QWidget *parent = nullptr);
};
