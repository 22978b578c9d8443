#include "FieldLimit.h"

#include "authoring/FieldText.h"
#include "questions/Utf8.h"
#include "questions/Cp1252.h"

#include <algorithm>
#include <utility>

namespace quandrix::editing {

namespace {
// The look-alikes authors meet most: typographic marks and the letters of languages the code
// page leaves out, each with the plain spelling that the bundled set uses.
constexpr std::pair<char32_t, const char*> replacements[] = {
    {0x2010, "- (a hyphen)"}, {0x2011, "- (a hyphen)"}, {0x2012, "- (a hyphen)"}, {0x2212, "- (a hyphen)"},
    {0x2032, "' (an apostrophe)"}, {0x2033, "\" (a double quote)"}, {0x2192, "->"}, {0x2190, "<-"},
    {0x2264, "<="}, {0x2265, ">="}, {0x2260, "<> or \"not\""}, {0x2248, "~ or \"about\""},
    {0x221E, "\"infinity\""}, {0x221A, "\"square root of\""}, {0x00A0, "a plain space"}, {0x2009, "a plain space"},
    {0x202F, "a plain space"}, {0x200B, "nothing"}, {0x2070, "0"}, {0x2074, "4"}, {0x2075, "5"}, {0x2076, "6"},
    {0x2077, "7"}, {0x2078, "8"}, {0x2079, "9"}, {0x2080, "0"}, {0x2081, "1"}, {0x2082, "2"}, {0x2083, "3"},
    {0x2084, "4"}, {0x2085, "5"}, {0x03B1, "\"alpha\""}, {0x03B2, "\"beta\""}, {0x03B3, "\"gamma\""},
    {0x03B4, "\"delta\""}, {0x03C0, "\"pi\""}, {0x03A9, "\"ohm\" or \"omega\""}, {0x03BB, "\"lambda\""},
    {0x0101, "a"}, {0x0103, "a"}, {0x0105, "a"}, {0x0107, "c"}, {0x010D, "c"}, {0x010F, "d"}, {0x0111, "d"},
    {0x0113, "e"}, {0x0117, "e"}, {0x0119, "e"}, {0x011B, "e"}, {0x011F, "g"}, {0x012B, "i"}, {0x0131, "i"},
    {0x0130, "I"}, {0x0142, "l"}, {0x0141, "L"}, {0x0144, "n"}, {0x0148, "n"}, {0x014D, "o"}, {0x0151, "o (or ö)"},
    {0x0159, "r"}, {0x015B, "s"}, {0x015F, "s"}, {0x0163, "t"}, {0x0165, "t"}, {0x016B, "u"}, {0x016F, "u"},
    {0x0171, "u (or ü)"}, {0x017A, "z"}, {0x017C, "z"}, {0x010C, "C"}, {0x0160, "S"}, {0x015A, "S"},
    {0x015E, "S"}, {0x0158, "R"}, {0x017B, "Z"}, {0x0106, "C"}, {0x0179, "Z"}, {0x0218, "S"}, {0x0219, "s"},
    {0x021A, "T"}, {0x021B, "t"},
};
} // namespace

std::string insteadOf(char32_t codePoint) {
    const auto found = std::find_if(std::begin(replacements), std::end(replacements),
                                    [&](const auto& entry) { return entry.first == codePoint; });
    if (found != std::end(replacements))
        return found->second;
    if (codePoint >= 0x0370 && codePoint < 0x0400)
        return "the Greek letter's name in Latin letters";
    if (codePoint >= 0x0400 && codePoint < 0x0530)
        return "the name in Latin letters";
    if (codePoint >= 0x1F000)
        return "words; a set holds no pictures";
    return "a character of Western European text, or the plain spelling";
}

FieldLimit fieldLimit(std::string_view utf8, Field field) {
    FieldLimit limit;
    const auto first = utf8.find_first_not_of(' ');
    const auto last = utf8.find_last_not_of(' ');
    int characters = 0, index = 0;
    for (std::size_t at = 0; at < utf8.size(); ++index) {
        char32_t cp = 0;
        std::size_t taken = decodeUtf8(utf8.substr(at), cp);
        if (taken == 0)
            taken = 1, cp = 0xFFFD;
        const bool inside = first != std::string_view::npos && at >= first && at <= last;
        characters += inside;
        if (!cp1252FromCodePoint(cp))
            limit.marks.push_back({at, taken, index + 1, std::string(utf8.substr(at, taken)), insteadOf(cp)});
        at += taken;
    }
    limit.left = fieldWidth(field) - characters;
    limit.problem = qset::fitField(utf8, fieldWidth(field)).problem;
    return limit;
}

} // namespace quandrix::editing
