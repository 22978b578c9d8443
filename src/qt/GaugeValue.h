#pragma once

#include "window/Gauge.h"

class QProgressBar;

namespace quandrix {

// Gives a progress bar the gauge's range and value. The bar left to itself repaints at
// once, in the middle of bringing the window up to date, and only when it judges the
// change big enough to see; here every change is drawn, with the rest of the window.
void showGaugeValue(QProgressBar& bar, const Gauge& gauge);

} // namespace quandrix
