#pragma once

#include "frames/viewframework/View/ViewBase.h"

class WaitingSpinnerWidget;

// A view with a spinner laid over it while its service loads.
class KIVWIDGETS_EXPORT LoadingViewBase : public ViewBase {
    Q_OBJECT
public:
    explicit LoadingViewBase(QWidget *parent = nullptr);

    virtual void showLoading(const QString &text);
    virtual void stopLoading();

protected:
    WaitingSpinnerWidget *m_spinner = nullptr;
};
