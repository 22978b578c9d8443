#pragma once

#include "ControlWidget.h"
#include "window/WindowLayout.h"

#include <QLabel>

namespace quandrix {

// A display-only text box: the program writes its text, the user can neither focus nor
// edit it. It stays in its fore colour when disabled, and a screen reader reads it as text.
class TextBox : public QLabel, public ControlWidget {
    Q_OBJECT
public:
    TextBox(const ControlLayout& layout, QWidget* parent);
    void showControl(const Control& control) override;
    QWidget* widget() override { return this; }
    // The text as shown: the game's CR LF line breaks as Qt's, without the blanks that end
    // a line.
    static QString displayText(const std::string& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool border_;
};

} // namespace quandrix
