#pragma once

#include "kivwidgets_global.h"

class QUrl;

// Whether an address that came from outside (a page, a message) may be opened
// with the desktop: http and https with a host, and mailto. Other schemes would
// start whatever program claims them.
KIVWIDGETS_AUTOTEST_EXPORT bool isOpenableLink(const QUrl &url);
