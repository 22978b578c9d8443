#include "BarGauge.h"

#include "Bevel.h"
#include "ColourConversion.h"
#include "GaugeValue.h"
#include "window/Gauge.h"

#include <QPainter>

namespace quandrix {

BarGauge::BarGauge(const ControlLayout& layout, QWidget* parent)
    : QProgressBar(parent), fore_(toQColor(layout.fore)) {
    setOrientation(Qt::Vertical);
    setTextVisible(false);
}

void BarGauge::showControl(const Control& control) {
    const auto& gauge = static_cast<const Gauge&>(control);
    showState(*this, control);
    showGaugeValue(*this, gauge);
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
