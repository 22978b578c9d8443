#pragma once

#include "BakedPicture.h"
#include "window/Picture.h"

#include <QIcon>
#include <QImage>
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
    // The picture drawn afresh from its artwork, as fitted() draws it.
    static QImage drawn(Picture picture, QSize box, qreal devicePixelRatio);
    // Pictures drawn when the game was built; fitted() takes them as they are.
    static void useBaked(const std::vector<BakedPicture>& pictures);
    static QIcon windowIcon();
    // The sizes the window's icon comes in.
    static std::vector<QSize> iconSizes();
    // Starts drawing the pictures of the first screen, each with the size of its box, on
    // another thread; fitted() then finds them drawn.
    static void drawAhead(const std::vector<std::pair<Picture, QSize>>& shown, qreal devicePixelRatio);
};

} // namespace quandrix
