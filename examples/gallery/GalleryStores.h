#pragma once

#include <functional>

// Runs open with a new encrypted store's first-start report (its missing
// table-version table) logged as info: every client's first start reports
// it, and the gallery starts on new stores each run.
void openGalleryStore(const std::function<void()> &open);
