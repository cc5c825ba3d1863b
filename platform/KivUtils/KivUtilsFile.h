#pragma once

#include <QString>

namespace KivUtils {

// A byte count as the client shows sizes: "512B", "1.5KB", "12.25MB", "2GB"
// (two decimals at most, trailing zeros dropped); negative counts as 0.
QString transformFileSize(qint64 bytes);

} // namespace KivUtils
