#include "frames/viewframework/ViewModel/ViewServiceModelBase.h"

#include "frames/viewframework/Service/ServiceModelBase.h"
#include "frames/viewframework/View/ViewBase.h"

ViewServiceModelBase::ViewServiceModelBase(
    ViewBase *view, ServiceModelBase *model, QObject *parent, ICustomedTitleBar *bar)
    : ViewModelBase(view, model, parent, bar)
{
    if (!view || !model)
        return;
    // Bound to the model: a model that is gone takes no more requests.
    connect(view, &ViewBase::signalTryCloseView, model,
        [model](bool fromCloseBtn) { model->onClose(QVariant(fromCloseBtn)); });
}
