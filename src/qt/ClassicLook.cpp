#include "ClassicLook.h"

#include "FontBook.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace quandrix {

namespace {
QPalette classicPalette() {
    const QColor face(0xC0, 0xC0, 0xC0);
    QPalette palette(Qt::black, face, Qt::white, QColor(0x80, 0x80, 0x80), QColor(0xA0, 0xA0, 0xA0),
                     Qt::black, Qt::white, Qt::white, face);
    palette.setColor(QPalette::Midlight, QColor(0xDF, 0xDF, 0xDF));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    const QColor grey(0x80, 0x80, 0x80);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, grey);
    return palette;
}
} // namespace

void ClassicLook::apply(QApplication& app) {
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    QApplication::setPalette(classicPalette());
    FontBook::registerSubstitutes();
    FontSpec menuFont = WindowLayout::windowFont();
    menuFont.bold = false;
    app.setFont(FontBook::font(menuFont));
}

} // namespace quandrix
