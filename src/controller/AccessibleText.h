#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quandrix {

struct GameContext;

// What a screen reader says of a gauge: its value and that value in words.
struct AccessibleValue {
    int value = 0;
    int minimum = 0;
    int maximum = 0;
    std::string text;
};

// The name a screen reader gives a control of the window, in the words a sighted player
// reads off it: a lane button by what its square offers ("History for 2"), an answer
// button with its answer ("A: Yangon"), the report as its lines read in pairs. Empty for a
// control whose own caption or text says it already.
std::string accessibleName(const GameContext& game, std::string_view control);

// The value of the countdown gauge as the ticks left, of the progress gauge as the column
// reached; nothing for any other control.
std::optional<AccessibleValue> accessibleValue(const GameContext& game, std::string_view control);

// A text of the window as said aloud: its lines joined by ". ", without the blanks that
// pad the question set's fields.
std::string spokenText(std::string_view text);

} // namespace quandrix
