#pragma once

#include "EditedQuestion.h"

#include <string>
#include <string_view>
#include <vector>

namespace quandrix::editing {

// A character the set's code page cannot hold, and what to write instead.
struct CodePageMark {
    std::size_t offset = 0; // in the UTF-8 text, in bytes
    std::size_t length = 0; // bytes
    int character = 0;      // 1-based, counted in characters
    std::string shown;      // the character itself
    std::string instead;    // what to use instead, as a phrase: "- (a hyphen)"
};

// What the author sees under a field while typing.
struct FieldLimit {
    int left = 0;                   // characters the field still holds, below 0 when too long
    std::vector<CodePageMark> marks;
    std::string problem;            // why the set cannot be saved with this text, or empty
};

// Spaces around the text do not count: they are padding in the set and never stored.
FieldLimit fieldLimit(std::string_view utf8, Field field);

// What to write instead of a character Windows-1252 lacks.
std::string insteadOf(char32_t codePoint);

} // namespace quandrix::editing
