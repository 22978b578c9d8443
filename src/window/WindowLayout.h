#pragma once

#include "Colour.h"

#include <string>
#include <string_view>
#include <vector>

namespace quandrix {

enum class ControlKind { TextBox, PictureBox, CommandButton, Command3D, Panel3D, BarGauge, NeedleGauge };
enum class TextAlign { Left, Centre, Right };

struct FontSpec {
    std::string family;
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};

// Where one control sits and how it is drawn; everything the game changes at run time is
// in the WindowModel instead. Places and sizes are in twips.
struct ControlLayout {
    std::string name; // as in the WindowModel, "boxes(4)" for an array element
    ControlKind kind = ControlKind::TextBox;
    int left = 0, top = 0, width = 0, height = 0;
    FontSpec font;
    Colour fore = colours::windowText;
    TextAlign align = TextAlign::Left;
    bool multiLine = false;
    bool border = false;
    bool editable = false; // text boxes: all but one are display-only
};

// The static layout of the main window: the frame and every control, in stacking order.
class WindowLayout {
public:
    static constexpr int twipsPerPixel = 15;
    static constexpr int clientWidth = 9810;
    static constexpr int clientHeight = 7095;
    static constexpr int screenLeft = 1230;
    static constexpr int screenTop = 1260;

    static const FontSpec& windowFont();
    // Every placed control, front to back: where two overlap, the earlier one is seen and
    // takes the click.
    static const std::vector<ControlLayout>& controls();
    static const ControlLayout* find(std::string_view name);
    // Twips to logical pixels, rounded to the nearest pixel.
    static constexpr int pixels(int twips) { return (twips + twipsPerPixel / 2) / twipsPerPixel; }
};

} // namespace quandrix
