#include "frames/viewframework/View/ViewPartialBase.h"

#include "KivLogging_p.h"
#include <QDebug>

ViewPartialBase::~ViewPartialBase()
{
    qCInfo(lcKivFrames, "view destroy");
}

QFuture<void> ViewPartialBase::getUIInitializedFuture()
{
    return m_uiInitializedDeferred.future();
}
