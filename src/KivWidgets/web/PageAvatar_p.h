#pragma once

#include "kivwidgets_global.h"

#include <QString>

// The user's avatar address as pages get it: its UTF-8 bytes percent-encoded
// in full, all but A-Z, a-z, 0-9, "-", ".", "_" and "~".
KIVWIDGETS_AUTOTEST_EXPORT QString pageAvatarAddress(quint64 uid);
