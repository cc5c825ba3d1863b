#pragma once

#include "kivwidgets_global.h"

#include "KivWebBridge.h"

// The bridge the pop-up browser publishes as "myBrowserPopupWidget".
class KIVWIDGETS_EXPORT BrowserPopupWebBridge : public KivWebBridge
{
    Q_OBJECT

public:
    using KivWebBridge::KivWebBridge;
};
