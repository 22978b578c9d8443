#include "Cp1252.h"

#include "Utf8.h"

#include <array>

namespace quandrix {

namespace {
// Code points of the bytes 0x80 to 0x9F; 0 marks a byte the code page does not define.
constexpr std::array<char32_t, 32> highControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr char32_t replacement = 0xFFFD;

char32_t decode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        char32_t cp = highControls[byte - 0x80];
        return cp ? cp : replacement;
    }
    return byte;
}

} // namespace


std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes)
        appendUtf8(out, decode(static_cast<unsigned char>(c)));
    return out;
}

std::optional<char> cp1252FromCodePoint(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    for (std::size_t i = 0; i < highControls.size(); ++i)
        if (highControls[i] != 0 && highControls[i] == codePoint)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

} // namespace quandrix
