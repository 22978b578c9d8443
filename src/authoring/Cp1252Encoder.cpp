#include "Cp1252Encoder.h"

#include "PrintableText.h"
#include "questions/Utf8.h"
#include "questions/Cp1252.h"

#include <cstdio>

namespace quandrix::qset {

namespace {
std::string hexCode(char32_t cp) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(cp));
    return text;
}
} // namespace

Cp1252Text utf8ToCp1252(std::string_view utf8) {
    Cp1252Text out;
    out.bytes.reserve(utf8.size());
    for (std::size_t at = 0, character = 1; at < utf8.size(); ++character) {
        char32_t cp = 0;
        const std::size_t taken = decodeUtf8(utf8.substr(at), cp);
        if (taken == 0) {
            out.error = "is not valid UTF-8 at character " + std::to_string(character);
            return out;
        }
        const auto byte = cp1252FromCodePoint(cp);
        if (!byte) {
            out.error = "holds \"" + printable(utf8.substr(at, taken)) + "\" (" + hexCode(cp) +
                        ") at character " + std::to_string(character) + ", which Windows-1252 cannot hold";
            return out;
        }
        out.bytes += *byte;
        at += taken;
    }
    return out;
}

} // namespace quandrix::qset
