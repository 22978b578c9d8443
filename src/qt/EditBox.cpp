#include "EditBox.h"

#include "ColourConversion.h"
#include "FontBook.h"

namespace quandrix {

EditBox::EditBox(const ControlLayout& layout, QWidget* parent) : QLineEdit(parent) {
    setFrame(layout.border);
    setFont(FontBook::font(layout.font));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setColour(*this, QPalette::Text, toQColor(layout.fore));
}

void EditBox::showControl(const Control& control) {
    showState(*this, control);
    setColour(*this, QPalette::Base, toQColor(control.backColour));
    if (control.text != shownText_) {
        shownText_ = control.text;
        setText(QString::fromStdString(control.text));
    }
}

} // namespace quandrix
