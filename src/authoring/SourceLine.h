#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quandrix::qset {

// The header line of our tab-separated source format, with its line end.
std::string sourceHeaderLine();

// One question as a line of that format (UTF-8 texts), with its line end. Fields that would
// not read back as they are get quoted.
std::string sourceLine(std::string_view category, std::string_view question,
                       const std::array<std::string, 3> &answers, std::string_view right);

} // namespace quandrix::qset
