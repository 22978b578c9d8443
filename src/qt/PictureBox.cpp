#include "PictureBox.h"

#include "Bevel.h"
#include "ColourConversion.h"
#include "PictureBook.h"

#include <QPainter>

namespace quandrix {

namespace {
constexpr int borderWidth = 2;
}

PictureBox::PictureBox(const ControlLayout& layout, QWidget* parent)
    : QWidget(parent), border_(layout.border) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::showControl(const Control& control) {
    showState(*this, control);
    const QColor back = toQColor(control.backColour);
    if (back != back_ || control.picture != picture_) {
        back_ = back;
        if (control.picture != picture_) {
            picture_ = control.picture;
            cache_ = QPixmap();
            setAccessibleName(PictureBook::description(picture_));
        }
        update();
    }
}

QSize PictureBox::pictureSize(const ControlLayout& layout) {
    const int inset = layout.border ? 2 * borderWidth : 0;
    return QSize(WindowLayout::pixels(layout.width) - inset, WindowLayout::pixels(layout.height) - inset);
}

std::vector<std::pair<Picture, QSize>> PictureBox::shownOn(WindowModel& window) {
    std::vector<std::pair<Picture, QSize>> shown;
    for (const ControlLayout& layout : WindowLayout::controls()) {
        const Control* control = window.find(layout.name);
        if (layout.kind == ControlKind::PictureBox && control && control->visible &&
            control->picture != Picture::None)
            shown.emplace_back(control->picture, pictureSize(layout));
    }
    return shown;
}

QRect PictureBox::pictureArea() const {
    return border_ ? rect().adjusted(borderWidth, borderWidth, -borderWidth, -borderWidth) : rect();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    if (border_)
        Bevel::draw(painter, rect(), Bevel::Kind::Sunken, borderWidth);
    const QRect area = pictureArea();
    if (picture_ == Picture::None)
        return;
    if (cache_.isNull() || cache_.devicePixelRatio() != devicePixelRatioF())
        cache_ = PictureBook::fitted(picture_, area.size(), devicePixelRatioF());
    const QSize shown = cache_.deviceIndependentSize().toSize();
    painter.drawPixmap(area.x() + (area.width() - shown.width()) / 2,
                       area.y() + (area.height() - shown.height()) / 2, cache_);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    emit pointerMoved();
    QWidget::mouseMoveEvent(event);
}

} // namespace quandrix
