#include "frames/viewframework/ViewModel/LoadingViewModelBase.h"

#include "frames/viewframework/Service/ServiceModelBase.h"
#include "frames/viewframework/View/LoadingViewBase.h"

LoadingViewModelBase::LoadingViewModelBase(
    LoadingViewBase *view, ServiceModelBase *model, QObject *parent, ICustomedTitleBar *bar)
    : ViewModelBase(view, model, parent, bar)
{
    if (!view || !model)
        return;
    const QPointer<LoadingViewBase> guard(view);
    model->setShowLoadingFunc([guard](const QString &text) {
        if (guard)
            guard->showLoading(text);
    });
    model->setStopLoadingFunc([guard] {
        if (guard)
            guard->stopLoading();
    });
}
