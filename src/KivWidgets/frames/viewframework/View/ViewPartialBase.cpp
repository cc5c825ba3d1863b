#include "frames/viewframework/View/ViewPartialBase.h"

#include <QDebug>

ViewPartialBase::~ViewPartialBase()
{
    qInfo("view destroy");
}

QFuture<void> ViewPartialBase::getUIInitializedFuture()
{
    return m_uiInitializedDeferred.future();
}
