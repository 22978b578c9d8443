#pragma once

#include <cstddef>
#include <string_view>

namespace quandrix::qset {

// One code point from the front of `in` into `cp`; returns the bytes it took, or 0 when they
// are not valid UTF-8 (overlong forms, surrogates and values past Unicode included).
std::size_t decodeUtf8(std::string_view in, char32_t& cp);

} // namespace quandrix::qset
