#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quandrix {

// A key that presses one control of the play or game-over screen, as a click on it would:
// only while the control is shown, enabled and not covered by another one.
struct KeyBinding {
    char key; // the key's character, an upper-case letter or a digit
    std::string_view control;
    std::string_view what; // what the key does, in the player's words
};

// Every move of a round has a key. None needs a modifier, so that the menus keep Alt and
// F10, buttons keep Tab and Space, and a text box with the focus keeps every key typed.
std::span<const KeyBinding> keyMap();

// The key map as one text: "Keys: 1, 2, 3 choose the square in lane 1, 2, 3; ...".
std::string keysDescription();

} // namespace quandrix
