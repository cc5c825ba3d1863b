#pragma once

#include "diff_match_patch.h"

#include <QList>
#include <QPair>
#include <QString>

namespace KivTest {

// python3-diff-match-patch, an independent implementation, run by the
// system's own python3 (another one earlier on PATH may lack the package).
// Each pair's runs, in order; empty with *error set when the peer is missing
// or fails.
QList<QList<Diff>> peerDiffs(const QList<QPair<QString, QString>> &pairs, QString *error);

} // namespace KivTest
