#pragma once

#include "ControlWidget.h"
#include "window/WindowLayout.h"

#include <QProgressBar>

namespace quandrix {

// The vertical progress gauge: a bar in the fore colour rising from the bottom over the
// back colour, inside a sunken edge. A screen reader reads it as a progress bar.
class BarGauge : public QProgressBar, public ControlWidget {
    Q_OBJECT
public:
    BarGauge(const ControlLayout& layout, QWidget* parent);
    // Shows a Gauge; the window's layout gives this kind to gauges only.
    void showControl(const Control& control) override;
    QWidget* widget() override { return this; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fore_;
    QColor back_;
};

} // namespace quandrix
