#pragma once

#include "kivwidgets_global.h"

#include "AsyncFuture.h"

#include <QFuture>

// Mixed into every framed view: a future that finishes once the view's user
// interface is ready to be shown. Copies share one state.
class KIVWIDGETS_EXPORT ViewPartialBase {
public:
    ViewPartialBase() = default;
    ViewPartialBase(const ViewPartialBase &) = default;
    ViewPartialBase &operator=(const ViewPartialBase &) = default;
    // A future nobody completed ends cancelled once the last copy is gone.
    virtual ~ViewPartialBase();

    virtual QFuture<void> getUIInitializedFuture();

protected:
    AsyncFuture::Deferred<void> m_uiInitializedDeferred;
};
