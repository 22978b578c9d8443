#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace quandrix::qset {

// The text without the spaces around it; sets pad their fields with spaces.
inline std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// ASCII letters in lower case; column names and file extensions are matched so.
inline std::string lowered(std::string text) {
    for (char &c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace quandrix::qset
