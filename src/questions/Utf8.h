#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quandrix {

// The one UTF-8 decoder and encoder of the game, qset, the editor, the tests and the fuzz
// targets. Strict: a sequence that is not the shortest form of its code point, a surrogate or a
// value past Unicode is not UTF-8.

// One code point from the front of `in` into `cp`; returns the bytes it took, or 0 when they
// are not valid UTF-8 (overlong forms, surrogates and values past Unicode included).
std::size_t decodeUtf8(std::string_view in, char32_t& cp);

// Whether the whole text is UTF-8.
bool isUtf8(std::string_view text);

// Appends one Unicode code point as UTF-8.
void appendUtf8(std::string& out, char32_t codePoint);

} // namespace quandrix
