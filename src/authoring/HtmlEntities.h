#pragma once

#include <string>
#include <string_view>

namespace quandrix::qset {

struct DecodedHtml {
    std::string text;  // UTF-8
    std::string error; // names the first reference that could not be decoded
    bool ok() const { return error.empty(); }
};

// Replaces the character references of HTML text, named ("&eacute;") and numeric ("&#233;",
// "&#xE9;"), by the characters they stand for. An ampersand that starts no reference stays.
DecodedHtml decodeHtmlEntities(std::string_view html);

} // namespace quandrix::qset
