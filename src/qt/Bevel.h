#pragma once

#include <QRect>

class QPainter;

namespace quandrix {

// The classic desktop's chiselled edges: light from the top left, shadow to the bottom right.
class Bevel {
public:
    enum class Kind { Raised, Sunken };
    // Draws `width` pixels of edge inside `rect` and returns the rectangle within them.
    static QRect draw(QPainter& painter, QRect rect, Kind kind, int width);
};

} // namespace quandrix
