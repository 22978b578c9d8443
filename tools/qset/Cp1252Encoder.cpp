#include "Cp1252Encoder.h"

#include "questions/Cp1252.h"

#include <cstdio>

namespace quandrix::qset {

namespace {
std::string hexCode(char32_t cp) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(cp));
    return text;
}

// One code point from the front of `in`; 0 bytes taken means the bytes are not valid UTF-8.
std::size_t decodeOne(std::string_view in, char32_t &cp) {
    const auto lead = static_cast<unsigned char>(in[0]);
    std::size_t length;
    char32_t min;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, min = 0x80, cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, min = 0x800, cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, min = 0x10000, cp = lead & 0x07;
    } else {
        return 0;
    }
    if (in.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(in[i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    if (cp < min || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        return 0;
    return length;
}
} // namespace

Cp1252Text utf8ToCp1252(std::string_view utf8) {
    Cp1252Text out;
    out.bytes.reserve(utf8.size());
    for (std::size_t at = 0, character = 1; at < utf8.size(); ++character) {
        char32_t cp = 0;
        const std::size_t taken = decodeOne(utf8.substr(at), cp);
        if (taken == 0) {
            out.error = "is not valid UTF-8 at character " + std::to_string(character);
            return out;
        }
        const auto byte = cp1252FromCodePoint(cp);
        if (!byte) {
            out.error = "holds \"" + std::string(utf8.substr(at, taken)) + "\" (" + hexCode(cp) +
                        ") at character " + std::to_string(character) + ", which Windows-1252 cannot hold";
            return out;
        }
        out.bytes += *byte;
        at += taken;
    }
    return out;
}

} // namespace quandrix::qset
