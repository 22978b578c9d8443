#pragma once

#include "ControlWidget.h"
#include "window/WindowLayout.h"

#include <QLabel>

namespace quandrix {

// The 3D panel: a raised, bevelled face with its caption in the middle.
class Panel3D : public QLabel, public ControlWidget {
    Q_OBJECT
public:
    Panel3D(const ControlLayout& layout, QWidget* parent);
    void showControl(const Control& control) override;
    QWidget* widget() override { return this; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quandrix
