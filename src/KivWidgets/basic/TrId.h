#pragma once

#include "kivwidgets_global.h"

#include <QString>

// Looks a user-visible text up by its text id ("ID_..."), each time it is
// needed, in whatever catalogues the host has loaded. No plural form is ever
// chosen; an id without a translation comes back as the id.
KIVWIDGETS_AUTOTEST_EXPORT QString trId(const char *id);
