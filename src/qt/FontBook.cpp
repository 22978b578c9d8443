#include "FontBook.h"

#include <QStringList>

#include <cmath>
#include <mutex>

namespace quandrix {

void FontBook::registerSubstitutes() {
    static std::once_flag once;
    std::call_once(once, [] {
        const QStringList sans = {"Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans"};
        const QStringList serif = {"Liberation Serif", "Tinos", "Nimbus Roman", "DejaVu Serif"};
        QFont::insertSubstitutions("MS Sans Serif", sans);
        QFont::insertSubstitutions("Times New Roman", serif);
        QFont::insertSubstitutions("MS Serif", serif);
        // Playbill is a tall, narrow poster face; these are bold condensed display faces.
        QFont::insertSubstitutions("Playbill", {"Bebas Neue", "Nimbus Sans Narrow", "DejaVu Sans Condensed",
                                                "Liberation Sans Narrow", "Liberation Sans"});
    });
}

int FontBook::pixelSize(double points) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QFont FontBook::font(const FontSpec& face) {
    registerSubstitutes();
    QFont font(QString::fromStdString(face.family));
    font.setPixelSize(pixelSize(face.points));
    font.setBold(face.bold);
    font.setItalic(face.italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace quandrix
