#pragma once

#include <string>
#include <string_view>

namespace quandrix::qset {

// Text from a file made safe to quote in a message on a terminal: control characters (C0, DEL
// and C1) and bytes that are not UTF-8 are shown as "\x00" escapes, every other character as it is.
std::string printable(std::string_view bytes);

// The same for 8-bit Windows-1252 text, whose bytes from 0x80 on are shown escaped.
std::string printableBytes(std::string_view bytes);

// Whether the text looks like UTF-16: it starts with a UTF-16 byte-order mark, or its first
// characters are ASCII with a zero byte beside each.
bool looksLikeUtf16(std::string_view text);

} // namespace quandrix::qset
