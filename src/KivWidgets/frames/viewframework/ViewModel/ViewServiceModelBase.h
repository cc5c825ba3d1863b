#pragma once

#include "frames/viewframework/ViewModel/ViewModelBase.h"

class ServiceModelBase;

// Also routes the view's close requests to the model, whose service closes
// the dialog. Without a meta-object of its own: it reports itself as a
// ViewModelBase, as hosts expect.
class KIVWIDGETS_EXPORT ViewServiceModelBase : public ViewModelBase {
public:
    ViewServiceModelBase(
        ViewBase *view, ServiceModelBase *model, QObject *parent = nullptr, ICustomedTitleBar *bar = nullptr);
};
