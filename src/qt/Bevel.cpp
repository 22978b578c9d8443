#include "Bevel.h"

#include <QPainter>

namespace quandrix {

namespace {
const QColor highlight(0xFF, 0xFF, 0xFF);
const QColor lightShadow(0xDF, 0xDF, 0xDF);
const QColor shadow(0x80, 0x80, 0x80);
const QColor darkShadow(0x00, 0x00, 0x00);

void edge(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(r.left(), r.bottom() - 1, r.left(), r.top());
    painter.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    painter.setPen(bottomRight);
    painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter.drawLine(r.right(), r.bottom(), r.right(), r.top());
}
} // namespace

QRect Bevel::draw(QPainter& painter, QRect rect, Kind kind, int width) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int ring = 0; ring < width && rect.width() > 2 && rect.height() > 2; ++ring) {
        const bool outer = ring == 0;
        if (kind == Kind::Raised)
            edge(painter, rect, outer ? highlight : lightShadow, outer ? darkShadow : shadow);
        else
            edge(painter, rect, outer ? shadow : darkShadow, outer ? highlight : lightShadow);
        rect.adjust(1, 1, -1, -1);
    }
    painter.restore();
    return rect;
}

} // namespace quandrix
