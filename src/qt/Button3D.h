#pragma once

#include "ControlWidget.h"
#include "window/WindowLayout.h"

#include <QAbstractButton>

namespace quandrix {

// The 3D command button: a bevelled button showing a picture above its caption. It
// reports every pointer move over it, with or without a mouse button held.
class Button3D : public QAbstractButton, public ControlWidget {
    Q_OBJECT
public:
    Button3D(const ControlLayout& layout, QWidget* parent);
    void showControl(const Control& control) override;
    QWidget* widget() override { return this; }

signals:
    void pointerMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString caption() const;
    void paintFocus(QPainter& painter, QRect face);

    QColor fore_;
    QColor face_;
    Picture picture_ = Picture::None;
};

} // namespace quandrix
