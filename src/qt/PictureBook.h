#pragma once

#include "window/Picture.h"

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <utility>
#include <vector>

namespace quandrix {

// The pictures of the window, drawn from the SVG artwork compiled in as resources.
class PictureBook {
public:
    static QString resource(Picture picture);
    // What the picture shows, for screen readers.
    static QString description(Picture picture);
    // The picture scaled to fit `box` with its proportions kept, sharp at the given
    // device pixel ratio; a null pixmap for Picture::None.
    static QPixmap fitted(Picture picture, QSize box, qreal devicePixelRatio);
    static QIcon windowIcon();
    // Starts drawing the pictures of the first screen, each with the size of its box, on
    // another thread; fitted() then finds them drawn.
    static void drawAhead(const std::vector<std::pair<Picture, QSize>>& shown, qreal devicePixelRatio);
};

} // namespace quandrix
