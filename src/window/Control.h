#pragma once

#include "Colour.h"
#include "Picture.h"

#include <string>

namespace quandrix {

// What the game sets and reads of one control of the window. Text boxes keep their text,
// buttons and panels their caption, both in `text`.
struct Control {
    bool visible = true;
    bool enabled = true;
    std::string text;
    Picture picture = Picture::None;
    Colour backColour = colours::windowBackground;
};

} // namespace quandrix
