#include "WordSplitter.h"

#include <array>
#include <cctype>

namespace quandrix::qset {

namespace {
// What each Windows-1252 byte from 0x80 up adds to a folded word; empty for marks and spaces.
constexpr std::array<std::string_view, 128> highLetters = {
    "",  "",  "",  "f", "",  "",  "",   "",  "",  "",  "s", "",  "oe", "",  "z",  "",   // 0x80
    "",  "",  "",  "",  "",  "",  "",   "",  "",  "",  "s", "",  "oe", "",  "z",  "y",  // 0x90
    "",  "",  "",  "",  "",  "",  "",   "",  "",  "",  "",  "",  "",   "",  "",   "",   // 0xA0
    "",  "",  "",  "",  "",  "",  "",   "",  "",  "",  "",  "",  "",   "",  "",   "",   // 0xB0
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i",  "i", "i",  "i",  // 0xC0
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u",  "y", "th", "ss", // 0xD0
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i",  "i", "i",  "i",  // 0xE0
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u",  "y", "th", "y",  // 0xF0
};

std::string_view letters(unsigned char byte, char& ascii) {
    if (byte >= 0x80)
        return highLetters[byte - 0x80];
    if (!std::isalnum(byte))
        return {};
    ascii = static_cast<char>(std::tolower(byte));
    return {&ascii, 1};
}

bool isApostrophe(unsigned char byte) {
    return byte == '\'' || byte == 0x91 || byte == 0x92; // ' and the curly ones
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
} // namespace

std::vector<Word> WordSplitter::split(std::string_view text) {
    std::vector<Word> words;
    std::string current;
    auto at = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
    auto end = [&] {
        if (!current.empty())
            words.push_back(word(std::move(current)));
        current.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char ascii = 0;
        const unsigned char byte = at(i);
        const std::string_view part = letters(byte, ascii);
        if (!part.empty()) {
            current += part;
            continue;
        }
        char next = 0;
        const bool letterFollows = !letters(at(i + 1), next).empty();
        if (isApostrophe(byte) && !current.empty() && letterFollows) {
            char after = 0;
            if ((at(i + 1) == 's' || at(i + 1) == 'S') && letters(at(i + 2), after).empty()) {
                ++i; // a possessive: "Britain's" is about Britain
                end();
            }
            continue;
        }
        if ((byte == ',' || byte == '.') && !current.empty() && isDigit(current.back()) && isDigit(next)) {
            if (byte == '.')
                current += '.'; // a decimal point: 9.8 is not 98
            continue;
        }
        end();
    }
    end();
    return words;
}

Word WordSplitter::word(std::string folded) {
    std::string stem = stemmer_.stem(folded);
    return {std::move(folded), std::move(stem)};
}

} // namespace quandrix::qset
