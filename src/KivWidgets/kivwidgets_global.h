#pragma once

#include <QtCore/qglobal.h>

#if defined(KIVWIDGETS_LIBRARY)
#define KIVWIDGETS_EXPORT Q_DECL_EXPORT
#else
#define KIVWIDGETS_EXPORT Q_DECL_IMPORT
#endif

// Internal API that only the test suite may reach.
#if defined(KIVWIDGETS_BUILD_AUTOTESTS)
#define KIVWIDGETS_AUTOTEST_EXPORT KIVWIDGETS_EXPORT
#else
#define KIVWIDGETS_AUTOTEST_EXPORT
#endif
