/*
 * Both known types build the same KivWebView, owned by the caller, with the flags passed on in
 * order.
 */
#include "KivBrowserFactory.h"

#include "KivWebView.h"

std::unique_ptr<KivWebViewInterface> KivBrowserFactory::create(
    KivBrowserType type, QWidget *parent, bool b1, bool b2, bool b3, bool b4, int n)
{
    switch (type) {
    case KivBrowserTypeDefault:
    case KivBrowserTypeChromium:
        return std::make_unique<KivWebView>(parent, b1, b2, b3, b4, n);
    }
    return nullptr;
}
