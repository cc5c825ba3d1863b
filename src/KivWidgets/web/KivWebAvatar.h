#pragma once

#include "kivwidgets_global.h"

#include <QString>

// The user's avatar address as pages get it: the URL's text as UTF-8, every
// byte but A-Z a-z 0-9 - . _ ~ percent-encoded (so ":" and "/" too).
KIVWIDGETS_AUTOTEST_EXPORT QString kivPageAvatarUrl(quint64 uid);
