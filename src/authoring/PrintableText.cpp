#include "PrintableText.h"

#include "questions/Utf8.h"

#include <algorithm>
#include <cstdio>

namespace quandrix::qset {

namespace {
void appendEscaped(std::string& out, std::string_view bytes) {
    for (char c : bytes) {
        char text[8];
        std::snprintf(text, sizeof text, "\\x%02X", static_cast<unsigned char>(c));
        out += text;
    }
}

bool isControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

// Whether every checked pair of bytes holds a zero at `zeroAt` and a nonzero byte beside it.
bool zeroInEveryPair(std::string_view text, std::size_t pairs, int zeroAt) {
    for (std::size_t i = 0; i < pairs; ++i)
        if (text[2 * i + zeroAt] != '\0' || text[2 * i + 1 - zeroAt] == '\0')
            return false;
    return true;
}
} // namespace

std::string printable(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t cp = 0;
        const std::size_t taken = decodeUtf8(bytes.substr(at), cp);
        if (taken == 0 || isControl(cp))
            appendEscaped(out, bytes.substr(at, std::max<std::size_t>(taken, 1)));
        else
            out += bytes.substr(at, taken);
        at += std::max<std::size_t>(taken, 1);
    }
    return out;
}

std::string printableBytes(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F)
            appendEscaped(out, std::string_view(&c, 1));
        else
            out += c;
    }
    return out;
}

bool looksLikeUtf16(std::string_view text) {
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        return true;
    const std::size_t pairs = std::min<std::size_t>(text.size() / 2, 32);
    return pairs >= 2 && (zeroInEveryPair(text, pairs, 1) || zeroInEveryPair(text, pairs, 0));
}

} // namespace quandrix::qset
