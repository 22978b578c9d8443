#pragma once

#include "window/Picture.h"

#include <QIcon>
#include <QPixmap>
#include <QString>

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
};

} // namespace quandrix
