#pragma once

#include <string>
#include <string_view>

namespace quandrix::qset {

// UTF-8 source text turned into the 8-bit text a question set holds.
struct Cp1252Text {
    std::string bytes;
    std::string error; // empty when every character fits; else names the first that does not
    bool ok() const { return error.empty(); }
};

Cp1252Text utf8ToCp1252(std::string_view utf8);

} // namespace quandrix::qset
