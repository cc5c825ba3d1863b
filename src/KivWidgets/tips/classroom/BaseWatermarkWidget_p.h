#pragma once

#include "kivwidgets_global.h"

#include <QRect>

// Watermarks never enter this band at the top of their target.
constexpr int kWatermarkTopBand = 24;

// One drift step from current inside bounds for the random draw r (0 to 500):
// r mod 3 picks a horizontal, a vertical or a diagonal move.
KIVWIDGETS_AUTOTEST_EXPORT QRect watermarkStep(const QRect &bounds, const QRect &current, int r);
// A drift step duration in milliseconds, 9000 to 10000.
KIVWIDGETS_AUTOTEST_EXPORT int watermarkStepDuration();
