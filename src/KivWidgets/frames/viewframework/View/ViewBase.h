#pragma once

#include "frames/viewframework/View/ViewPartialBase.h"

#include <QVariant>
#include <QWidget>

// A framed view: it announces when it is ready and asks to be closed through
// signalTryCloseView instead of closing itself.
class KIVWIDGETS_EXPORT ViewBase : public QWidget, public ViewPartialBase {
    Q_OBJECT
public:
    explicit ViewBase(QWidget *parent = nullptr);

    // Logs the reason, then closes the view.
    virtual void onClose(const QVariant &reason);

signals:
    void signalTryCloseView(bool fromCloseBtn = false);
};
