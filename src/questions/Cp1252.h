#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quandrix {

// Question sets hold 8-bit Windows-1252 text; the window shows UTF-8. The five bytes the
// code page leaves undefined come out as U+FFFD so that they stay visible.
std::string cp1252ToUtf8(std::string_view bytes);

// The Windows-1252 byte of one Unicode code point, or nothing when the code page lacks it.
std::optional<char> cp1252FromCodePoint(char32_t codePoint);

} // namespace quandrix
