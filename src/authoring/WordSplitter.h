#pragma once

#include "Stemmer.h"

#include <string>
#include <string_view>
#include <vector>

namespace quandrix::qset {

// A word of a question or answer as the lint compares it.
struct Word {
    std::string folded; // lower case, accents dropped: "Émile" gives "emile"
    std::string stem;   // of `folded`: "paintings" gives "paint"
};

// Splits Windows-1252 text into words. Letters and digits make words; an apostrophe inside a
// word is dropped ("O'Neill" gives "oneill") and a possessive "'s" with it; a hyphen, space or
// other mark ends a word, but a number keeps its thousands comma and decimal point ("1,000"
// gives "1000", "9.8" stays "9.8").
class WordSplitter {
public:
    std::vector<Word> split(std::string_view cp1252);

private:
    Word word(std::string folded);

    Stemmer stemmer_;
};

} // namespace quandrix::qset
