#pragma once

#include "window/Control.h"

#include <QPalette>

class QWidget;

namespace quandrix {

// A widget that shows one control of the window's model.
class ControlWidget {
public:
    virtual ~ControlWidget() = default;
    // Brings the widget up to date with the control: visibility, enabled state, text,
    // picture, colours and, for gauges, the value.
    virtual void showControl(const Control& control) = 0;
    virtual QWidget* widget() = 0;

protected:
    // Shared by every kind: visible and enabled.
    static void showState(QWidget& widget, const Control& control);
    // Sets one palette colour, leaving the palette alone when it already holds it. With
    // `whenDisabled` false the disabled look stays the style's own.
    static void setColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour,
                          bool whenDisabled = true);
};

} // namespace quandrix
