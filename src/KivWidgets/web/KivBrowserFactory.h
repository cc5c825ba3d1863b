#pragma once

#include "kivwidgets_global.h"

#include "KivWebViewInterface.h"

#include <memory>

class QWidget;

// A fixed underlying type: values beyond the known ones are valid and give no view.
enum KivBrowserType : int { KivBrowserTypeDefault = 0, KivBrowserTypeChromium = 1 };

// Makes the web view for a browser type; unknown types give an empty pointer.
class KIVWIDGETS_EXPORT KivBrowserFactory
{
public:
    static std::unique_ptr<KivWebViewInterface> create(KivBrowserType type, QWidget *parent = nullptr, bool b1 = true,
        bool b2 = true, bool b3 = false, bool b4 = false, int n = 30);
};
