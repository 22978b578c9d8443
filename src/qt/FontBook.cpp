#include "FontBook.h"

#include <QFontDatabase>
#include <QStringList>

#include <cmath>
#include <map>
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

QString FontBook::installedFamily(const QString& named) {
    static std::mutex guard;
    static std::map<QString, QString> found;
    const std::lock_guard<std::mutex> lock(guard);
    auto it = found.find(named);
    if (it != found.end())
        return it->second;
    QString family = named;
    if (!QFontDatabase::hasFamily(named))
        for (const QString& lookAlike : QFont::substitutes(named))
            if (QFontDatabase::hasFamily(lookAlike)) {
                family = lookAlike;
                break;
            }
    return found[named] = family;
}

QFont FontBook::font(const FontSpec& face) {
    registerSubstitutes();
    // Named by the face that is installed: a font named by a missing face drags its whole
    // list of look-alikes in as fallbacks, and the toolkit then asks for every fallback of
    // each when the font is first drawn, which costs start-up milliseconds. Named directly,
    // the font looks for fallbacks only when a character is missing from it.
    QFont font(installedFamily(QString::fromStdString(face.family)));
    font.setPixelSize(pixelSize(face.points));
    font.setBold(face.bold);
    font.setItalic(face.italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace quandrix
