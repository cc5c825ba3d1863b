#pragma once

#include "kivwidgets_global.h"

#include <QPushButton>

// A push button that drops its hover look after each release and reports double clicks.
class KIVWIDGETS_EXPORT KivPopupButton : public QPushButton
{
    Q_OBJECT

public:
    explicit KivPopupButton(QWidget *parent = nullptr);
    ~KivPopupButton() override;

signals:
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
