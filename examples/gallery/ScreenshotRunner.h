#pragma once

#include <QString>

// Shows every demo in turn, saves DIR/<subsystem>/<demo>.png and returns the
// number of demos that failed: not built, painted nothing, or made Qt warn.
int runScreenshots(const QString &directory);
