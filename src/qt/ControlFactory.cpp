#include "ControlFactory.h"

#include "BarGauge.h"
#include "Button3D.h"
#include "CommandButton.h"
#include "EditBox.h"
#include "NeedleGauge.h"
#include "Panel3D.h"
#include "PictureBox.h"
#include "TextBox.h"

namespace quandrix {

namespace {
ControlWidget* make(const ControlLayout& layout, QWidget* parent) {
    switch (layout.kind) {
    case ControlKind::TextBox:
        if (layout.editable)
            return new EditBox(layout, parent);
        return new TextBox(layout, parent);
    case ControlKind::PictureBox:
        return new PictureBox(layout, parent);
    case ControlKind::CommandButton:
        return new CommandButton(layout, parent);
    case ControlKind::Command3D:
        return new Button3D(layout, parent);
    case ControlKind::Panel3D:
        return new Panel3D(layout, parent);
    case ControlKind::BarGauge:
        return new BarGauge(layout, parent);
    case ControlKind::NeedleGauge:
        return new NeedleGauge(layout, parent);
    }
    return new TextBox(layout, parent);
}
} // namespace

QRect ControlFactory::pixelRect(const ControlLayout& layout) {
    return {WindowLayout::pixels(layout.left), WindowLayout::pixels(layout.top),
            WindowLayout::pixels(layout.width), WindowLayout::pixels(layout.height)};
}

ControlWidget* ControlFactory::create(const ControlLayout& layout, QWidget* parent) {
    ControlWidget* control = make(layout, parent);
    QWidget* widget = control->widget();
    widget->setObjectName(QString::fromStdString(layout.name));
    widget->setGeometry(pixelRect(layout));
    return control;
}

} // namespace quandrix
