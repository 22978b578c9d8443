#include "BarGauge.h"

#include "Bevel.h"
#include "ColourConversion.h"
#include "window/Gauge.h"

#include <QPainter>

#include <algorithm>

namespace quandrix {

BarGauge::BarGauge(const ControlLayout& layout, QWidget* parent)
    : QProgressBar(parent), fore_(toQColor(layout.fore)) {
    setOrientation(Qt::Vertical);
    setTextVisible(false);
}

void BarGauge::showControl(const Control& control) {
    const auto& gauge = static_cast<const Gauge&>(control);
    showState(*this, control);
    const int value = std::clamp<int>(gauge.value(), gauge.minimum(), gauge.maximum());
    if (gauge.minimum() != minimum() || gauge.maximum() != maximum() || value != this->value()) {
        // The progress bar would repaint itself at once, in the middle of bringing the
        // window up to date; it is drawn with everything else instead.
        setUpdatesEnabled(false);
        setRange(gauge.minimum(), gauge.maximum());
        setValue(value);
        setUpdatesEnabled(true);
    }
    const QColor back = toQColor(control.backColour);
    if (back != back_) {
        back_ = back;
        update();
    }
}

void BarGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect inner = Bevel::draw(painter, rect(), Bevel::Kind::Sunken, 2);
    painter.fillRect(inner, back_);
    const int span = maximum() - minimum();
    if (span <= 0)
        return;
    const int height = inner.height() * (value() - minimum()) / span;
    painter.fillRect(QRect(inner.left(), inner.bottom() - height + 1, inner.width(), height), fore_);
}

} // namespace quandrix
