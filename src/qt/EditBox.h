#pragma once

#include "ControlWidget.h"
#include "window/WindowLayout.h"

#include <QLineEdit>

namespace quandrix {

// The one text box the user may type into. Nothing reads what is typed, so the model's text
// is shown only when the program changes it.
class EditBox : public QLineEdit, public ControlWidget {
    Q_OBJECT
public:
    EditBox(const ControlLayout& layout, QWidget* parent);
    void showControl(const Control& control) override;
    QWidget* widget() override { return this; }

private:
    std::string shownText_;
};

} // namespace quandrix
