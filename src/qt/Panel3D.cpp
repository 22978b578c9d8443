#include "Panel3D.h"

#include "Bevel.h"
#include "ColourConversion.h"
#include "FontBook.h"
#include "TextBox.h"

#include <QPainter>

namespace quandrix {

namespace {
constexpr int bevelWidth = 2;
}

Panel3D::Panel3D(const ControlLayout& layout, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFont(FontBook::font(layout.font));
    setAutoFillBackground(true);
    setContentsMargins(bevelWidth + 1, bevelWidth, bevelWidth + 1, bevelWidth);
    setColour(*this, QPalette::WindowText, toQColor(layout.fore));
}

void Panel3D::showControl(const Control& control) {
    showState(*this, control);
    setColour(*this, QPalette::Window, toQColor(control.backColour));
    const QString shown = TextBox::displayText(control.text);
    if (shown != text())
        setText(shown);
}

void Panel3D::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter painter(this);
    Bevel::draw(painter, rect(), Bevel::Kind::Raised, bevelWidth);
}

} // namespace quandrix
