#include "FuzzCheck.h"

#include "questions/Utf8.h"

#include <cstdio>
#include <cstdlib>

namespace quandrix::fuzz {

void broken(std::string_view what, std::string_view detail) {
    std::fprintf(stderr, "invariant broken: %.*s\n%.*s\n", static_cast<int>(what.size()), what.data(),
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}

bool isValidUtf8(std::string_view text) { return isUtf8(text); }

bool isPrintableMessage(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        char32_t cp = 0;
        const std::size_t taken = decodeUtf8(text.substr(at), cp);
        if (taken == 0 || cp < 0x20 || (cp >= 0x7F && cp <= 0x9F))
            return false;
        at += taken;
    }
    return true;
}

} // namespace quandrix::fuzz
