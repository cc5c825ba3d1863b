#pragma once

#include <QString>

class MissingTextIds;

// Shows every demo in turn, saves DIR/<subsystem>/<demo>.png and returns the
// number of demos that failed: not built, painted nothing, made Qt warn,
// showed a text id as it is in a label, button or menu, looked up text ids
// that misses (installed before the catalogues) recorded, or opened resource
// paths that no resource holds.
int runScreenshots(const QString &directory, MissingTextIds &misses);
