#include "Button3D.h"

#include "Bevel.h"
#include "ColourConversion.h"
#include "CommandButton.h"
#include "FontBook.h"
#include "PictureBook.h"

#include <QMouseEvent>
#include <QPainter>

namespace quandrix {

namespace {
constexpr int bevelWidth = 2;
constexpr int gap = 1;
} // namespace

Button3D::Button3D(const ControlLayout& layout, QWidget* parent)
    : QAbstractButton(parent), fore_(toQColor(layout.fore)), face_(toQColor(colours::buttonFace)) {
    setFont(FontBook::font(layout.font));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void Button3D::showControl(const Control& control) {
    showState(*this, control);
    const QString shown = CommandButton::caption(control.text);
    if (shown != text())
        setText(shown);
    if (control.picture != picture_) {
        picture_ = control.picture;
        setAccessibleDescription(PictureBook::description(picture_));
        update();
    }
}

QString Button3D::caption() const {
    QString shown = text();
    shown.replace(QLatin1String("&&"), QLatin1String("&"));
    return shown;
}

void Button3D::mouseMoveEvent(QMouseEvent* event) {
    emit pointerMoved();
    QAbstractButton::mouseMoveEvent(event);
}

void Button3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), face_);
    const bool pressed = isDown();
    QRect face =
        Bevel::draw(painter, rect(), pressed ? Bevel::Kind::Sunken : Bevel::Kind::Raised, bevelWidth);
    if (pressed)
        face.translate(1, 1);
    QRect content = face.adjusted(gap, gap, -gap, -gap);

    const QString label = caption();
    const QFontMetrics metrics(font());
    const int textHeight = label.isEmpty() ? 0 : metrics.height();
    if (picture_ != Picture::None) {
        QRect pictureArea = content;
        pictureArea.setBottom(content.bottom() - textHeight);
        const QPixmap pixmap = PictureBook::fitted(picture_, pictureArea.size(), devicePixelRatioF());
        const QSize shown = pixmap.deviceIndependentSize().toSize();
        const QRect target(pictureArea.center().x() - shown.width() / 2 + 1,
                           pictureArea.center().y() - shown.height() / 2 + 1, shown.width(), shown.height());
        painter.setOpacity(isEnabled() ? 1.0 : 0.4);
        painter.drawPixmap(target.topLeft(), pixmap);
        painter.setOpacity(1.0);
        content.setTop(content.bottom() - textHeight + 1);
    }
    if (!label.isEmpty()) {
        if (isEnabled()) {
            painter.setPen(fore_);
            painter.drawText(content, Qt::AlignCenter, label);
        } else {
            // The classic engraved look of a disabled caption.
            painter.setPen(Qt::white);
            painter.drawText(content.translated(1, 1), Qt::AlignCenter, label);
            painter.setPen(QColor(0x80, 0x80, 0x80));
            painter.drawText(content, Qt::AlignCenter, label);
        }
    }
    if (hasFocus())
        paintFocus(painter, face);
}

void Button3D::paintFocus(QPainter& painter, QRect face) {
    QPen pen(Qt::black, 1, Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(face.adjusted(1, 1, -2, -2));
}

} // namespace quandrix
