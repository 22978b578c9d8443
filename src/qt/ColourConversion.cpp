#include "ColourConversion.h"

namespace quandrix {

namespace {
QColor systemColour(Colour colour) {
    switch (colour) {
    case colours::windowBackground:
        return Qt::white;
    case colours::windowText:
        return Qt::black;
    case colours::buttonFace:
        return QColor(0xC0, 0xC0, 0xC0);
    default:
        return Qt::white;
    }
}
} // namespace

QColor toQColor(Colour colour) {
    if (colours::isSystem(colour))
        return systemColour(colour);
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

Colour fromQColor(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return static_cast<Colour>(rgb.red()) | static_cast<Colour>(rgb.green()) << 8 |
           static_cast<Colour>(rgb.blue()) << 16;
}

} // namespace quandrix
