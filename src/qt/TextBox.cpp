#include "TextBox.h"

#include "Bevel.h"
#include "ColourConversion.h"
#include "FontBook.h"

#include <QPainter>
#include <QStringList>

namespace quandrix {

namespace {
Qt::Alignment horizontal(TextAlign align) {
    switch (align) {
    case TextAlign::Centre:
        return Qt::AlignHCenter;
    case TextAlign::Right:
        return Qt::AlignRight;
    case TextAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

constexpr int borderWidth = 2;
constexpr int innerMargin = 1;
} // namespace

TextBox::TextBox(const ControlLayout& layout, QWidget* parent) : QLabel(parent), border_(layout.border) {
    setTextFormat(Qt::PlainText);
    setAlignment(horizontal(layout.align) | Qt::AlignTop);
    setWordWrap(layout.multiLine);
    setFont(FontBook::font(layout.font));
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    // Text starts right at the top of the box, as in an edit control; only the sides keep a margin.
    const int frame = border_ ? borderWidth : 0;
    setContentsMargins(frame + innerMargin, frame, frame + innerMargin, frame);
    setColour(*this, QPalette::WindowText, toQColor(layout.fore));
    // The style etches disabled text with a light shadow; a display-only box is not greyed.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Disabled, QPalette::Light, Qt::transparent);
    setPalette(palette);
}

QString TextBox::displayText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Question sets pad their fields with blanks. Blanks at the end of a line carry no ink,
    // so they must not pull centred text to the left either: typing them changes nothing.
    QStringList lines = shown.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        qsizetype end = line.size();
        while (end > 0 && line[end - 1] == QLatin1Char(' '))
            --end;
        line.truncate(end);
    }
    return lines.join(QLatin1Char('\n'));
}

void TextBox::showControl(const Control& control) {
    showState(*this, control);
    setColour(*this, QPalette::Window, toQColor(control.backColour));
    const QString shown = displayText(control.text);
    if (shown != text())
        setText(shown);
}

void TextBox::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (border_) {
        QPainter painter(this);
        Bevel::draw(painter, rect(), Bevel::Kind::Sunken, borderWidth);
    }
}

} // namespace quandrix
