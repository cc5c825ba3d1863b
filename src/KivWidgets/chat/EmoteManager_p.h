#pragma once

#include "kivwidgets_global.h"

#include <QString>

// The catalogue the next EmoteManager::instance() reads; the host's resource
// by default. Tests point it at their own files.
KIVWIDGETS_AUTOTEST_EXPORT void setEmoteCatalogueFile(const QString &path);
QString emoteCatalogueFile();
