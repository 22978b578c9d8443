#pragma once

#include <string>
#include <string_view>

namespace quandrix::qset {

// A question or answer from a source, made ready for a field of a question set.
struct FieldText {
    std::string utf8;    // without surrounding spaces
    std::string bytes;   // the same in Windows-1252
    std::string problem; // why it cannot go into the field, as the end of a sentence; empty when it fits
    bool ok() const { return problem.empty(); }
};

// Surrounding spaces are dropped: the game would strip leading ones and padding follows anyway.
FieldText fitField(std::string_view utf8, int width);

} // namespace quandrix::qset
