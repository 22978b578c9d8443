#pragma once

#include "window/WindowLayout.h"

#include <QFont>

namespace quandrix {

// The window's fonts. Faces the machine lacks are replaced by look-alikes registered once
// with Qt's substitution table; sizes are given in pixels at 96 dots per inch, so the text
// fits its boxes whatever the screen's resolution.
class FontBook {
public:
    static void registerSubstitutes();
    static QFont font(const FontSpec& face);
    static int pixelSize(double points);
    // The face itself where it is installed, else its first installed look-alike, else the
    // name as given, for Qt to match as best it can.
    static QString installedFamily(const QString& named);
};

} // namespace quandrix
