#pragma once

#include "frames/viewframework/ViewModel/ViewModelBase.h"

class LoadingViewBase;
class ServiceModelBase;

// Also lets the service drive the view's loading spinner (showLoading and
// stopLoading of the service reach the view while it lives).
class KIVWIDGETS_EXPORT LoadingViewModelBase : public ViewModelBase {
    Q_OBJECT
public:
    LoadingViewModelBase(
        LoadingViewBase *view, ServiceModelBase *model, QObject *parent = nullptr, ICustomedTitleBar *bar = nullptr);
};
