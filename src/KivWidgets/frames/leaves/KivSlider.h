#pragma once

#include "kivwidgets_global.h"

#include <QSlider>

// A slider that reports the value under a left-button press, so that the host
// can jump there; its own value is left to the normal handling of the press.
class KIVWIDGETS_EXPORT KivSlider : public QSlider
{
    Q_OBJECT

public:
    explicit KivSlider(QWidget *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void signalChangeValue(int pos);
};
