#include "NeedleGauge.h"

#include "ColourConversion.h"
#include "GaugeValue.h"
#include "PictureBook.h"
#include "window/Gauge.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace quandrix {

NeedleGauge::NeedleGauge(const ControlLayout& layout, QWidget* parent)
    : QProgressBar(parent), fore_(toQColor(layout.fore)) {
    setTextVisible(false);
}

void NeedleGauge::showControl(const Control& control) {
    const auto& gauge = static_cast<const Gauge&>(control);
    showState(*this, control);
    showGaugeValue(*this, gauge);
    const QColor back = toQColor(control.backColour);
    if (back != back_ || control.picture != picture_) {
        back_ = back;
        if (control.picture != picture_) {
            picture_ = control.picture;
            face_ = QPixmap();
            setAccessibleDescription(PictureBook::description(picture_));
        }
        update();
    }
}

double NeedleGauge::needleAngle() const {
    const int span = maximum() - minimum();
    return span > 0 ? 360.0 * (value() - minimum()) / span : 0.0;
}

void NeedleGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    if (face_.isNull() || face_.devicePixelRatio() != devicePixelRatioF())
        face_ = PictureBook::fitted(picture_, size(), devicePixelRatioF());
    const QSize faceSize = face_.deviceIndependentSize().toSize();
    const QRect faceRect(QPoint((width() - faceSize.width()) / 2, (height() - faceSize.height()) / 2),
                         faceSize);
    if (!face_.isNull())
        painter.drawPixmap(faceRect.topLeft(), face_);

    const int side = std::min(width(), height());
    const double length = side * 0.36;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(QRectF(faceRect).center());
    painter.rotate(needleAngle());
    QPainterPath needle;
    needle.moveTo(-side * 0.035, side * 0.06);
    needle.lineTo(0, -length);
    needle.lineTo(side * 0.035, side * 0.06);
    needle.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(fore_);
    painter.drawPath(needle);
    // The face's red centre stays in view as the needle's hub.
    painter.setBrush(QColor(0xE0, 0x00, 0x00));
    painter.drawEllipse(QPointF(0, 0), side * 0.05, side * 0.05);
}

} // namespace quandrix
