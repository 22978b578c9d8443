#pragma once

#include "ControlWidget.h"
#include "window/WindowLayout.h"

namespace quandrix {

// Makes the widget for one control of the layout, placed at its size and position in
// pixels, named after the control.
class ControlFactory {
public:
    static ControlWidget* create(const ControlLayout& layout, QWidget* parent);
    static QRect pixelRect(const ControlLayout& layout);
};

} // namespace quandrix
