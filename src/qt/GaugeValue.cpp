#include "GaugeValue.h"

#include <QProgressBar>

#include <algorithm>

namespace quandrix {

void showGaugeValue(QProgressBar& bar, const Gauge& gauge) {
    const int value = std::clamp<int>(gauge.value(), gauge.minimum(), gauge.maximum());
    if (gauge.minimum() == bar.minimum() && gauge.maximum() == bar.maximum() && value == bar.value())
        return;
    bar.setUpdatesEnabled(false);
    bar.setRange(gauge.minimum(), gauge.maximum());
    bar.setValue(value);
    bar.setUpdatesEnabled(true); // which asks for the bar to be drawn
}

} // namespace quandrix
