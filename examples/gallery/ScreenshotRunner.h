#pragma once

#include <QString>

class MissingTextIds;

// Shows every demo in turn, saves DIR/<subsystem>/<demo>.png and returns the
// number of demos that failed: not built, painted nothing, made Qt warn, or
// looked up text ids that misses (installed before the catalogues) recorded.
int runScreenshots(const QString &directory, MissingTextIds &misses);
