#include "CommandButton.h"

#include "ColourConversion.h"
#include "FontBook.h"

namespace quandrix {

CommandButton::CommandButton(const ControlLayout& layout, QWidget* parent) : QPushButton(parent) {
    setFont(FontBook::font(layout.font));
    setAutoDefault(false);
    setColour(*this, QPalette::ButtonText, toQColor(layout.fore), false);
}

QString CommandButton::caption(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    return shown;
}

void CommandButton::showControl(const Control& control) {
    showState(*this, control);
    setColour(*this, QPalette::Button, toQColor(control.backColour));
    const QString shown = caption(control.text);
    if (shown != text())
        setText(shown);
}

} // namespace quandrix
