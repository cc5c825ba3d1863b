#pragma once

#include <QString>

// The information line every failed cloud-disk service call writes.
void logCloudDiskServiceFailure(int networkError, int errorNo, const QString &errorText);
