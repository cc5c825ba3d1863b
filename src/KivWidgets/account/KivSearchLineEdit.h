#pragma once

#include "basic/KivSearchBoxBase.h"

// The filter box of the calling-code pop-up: no icon until one is set, text
// margins computed from the icon and the clear button, and the placeholder
// back whenever it leaves focus empty.
class KIVWIDGETS_EXPORT KivSearchLineEdit : public KivSearchBoxBase
{
    Q_OBJECT

public:
    explicit KivSearchLineEdit(QWidget *parent = nullptr);
    explicit KivSearchLineEdit(const QString &text, QWidget *parent = nullptr);
    ~KivSearchLineEdit() override;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void adjustTextMargins() override;
    double defaultIconLeft() const override;
    int clearButtonGap() const override;
};
