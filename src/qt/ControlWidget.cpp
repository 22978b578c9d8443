#include "ControlWidget.h"

#include <QWidget>

namespace quandrix {

void ControlWidget::showState(QWidget& widget, const Control& control) {
    widget.setVisible(control.visible);
    widget.setEnabled(control.enabled);
}

void ControlWidget::setColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour,
                              bool whenDisabled) {
    QPalette palette = widget.palette();
    const bool disabledHolds = !whenDisabled || palette.color(QPalette::Disabled, role) == colour;
    if (palette.color(QPalette::Active, role) == colour &&
        palette.color(QPalette::Inactive, role) == colour && disabledHolds)
        return;
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
    if (whenDisabled)
        palette.setColor(QPalette::Disabled, role, colour);
    widget.setPalette(palette);
}

} // namespace quandrix
