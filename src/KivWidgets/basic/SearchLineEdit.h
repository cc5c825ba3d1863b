#pragma once

#include "KivSearchBoxBase.h"

// A search box: a search icon painted at the left, a clear button at the
// right while it holds text, and signals for focus changes and clearing.
// Its standard text margins are fixed at 25 and 20.
class KIVWIDGETS_EXPORT SearchLineEdit : public KivSearchBoxBase
{
    Q_OBJECT

public:
    explicit SearchLineEdit(QWidget *parent = nullptr);
    ~SearchLineEdit() override;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void adjustTextMargins() override;
    double defaultIconLeft() const override;
    int clearButtonGap() const override;
};
