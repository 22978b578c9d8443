#pragma once

#include "ControlWidget.h"
#include "window/WindowLayout.h"

#include <QPixmap>
#include <QProgressBar>

namespace quandrix {

// The countdown dial: a needle over the clock-face picture that sweeps once round the face,
// clockwise from twelve o'clock, as the value goes from its minimum to its maximum. A
// screen reader reads it as a progress bar.
class NeedleGauge : public QProgressBar, public ControlWidget {
    Q_OBJECT
public:
    NeedleGauge(const ControlLayout& layout, QWidget* parent);
    // Shows a Gauge; the window's layout gives this kind to gauges only.
    void showControl(const Control& control) override;
    QWidget* widget() override { return this; }
    // The needle's angle in degrees clockwise from twelve o'clock.
    double needleAngle() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fore_;
    QColor back_;
    Picture picture_ = Picture::None;
    QPixmap face_;
};

} // namespace quandrix
