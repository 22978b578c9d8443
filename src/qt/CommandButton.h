#pragma once

#include "ControlWidget.h"
#include "window/WindowLayout.h"

#include <QPushButton>

namespace quandrix {

// A plain command button with its caption in its own font and face colour.
class CommandButton : public QPushButton, public ControlWidget {
    Q_OBJECT
public:
    CommandButton(const ControlLayout& layout, QWidget* parent);
    void showControl(const Control& control) override;
    QWidget* widget() override { return this; }
    // A caption as Qt's buttons take it: an ampersand is shown, never made an access key.
    static QString caption(const std::string& text);
};

} // namespace quandrix
