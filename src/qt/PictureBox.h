#pragma once

#include "ControlWidget.h"
#include "window/WindowLayout.h"
#include "window/WindowModel.h"

#include <QPixmap>
#include <QWidget>

#include <utility>
#include <vector>

namespace quandrix {

// A picture box: its back colour, a sunken border where the layout gives one, and its
// picture fitted inside, centred. Pointer moves over it are reported without a button held.
class PictureBox : public QWidget, public ControlWidget {
    Q_OBJECT
public:
    PictureBox(const ControlLayout& layout, QWidget* parent);
    void showControl(const Control& control) override;
    QWidget* widget() override { return this; }
    // The size a picture is fitted to in a box of this layout, inside its border.
    static QSize pictureSize(const ControlLayout& layout);
    // The pictures the window's picture boxes show now, each with the size it is fitted to.
    static std::vector<std::pair<Picture, QSize>> shownOn(WindowModel& window);

signals:
    void pointerMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QRect pictureArea() const;

    bool border_;
    QColor back_;
    Picture picture_ = Picture::None;
    QPixmap cache_;
};

} // namespace quandrix
