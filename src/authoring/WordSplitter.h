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
    // The stem of the name's common spelling where English writes it more than one way
    // ("moskva" gives "moscow"), else empty: kept apart from `stem` so that the answers
    // "Moskva" and "Moscow" are not taken for one answer spelt twice.
    std::string variantStem;

    // What the checks that compare a question with its answers, or with other questions,
    // match the word by.
    const std::string& root() const { return variantStem.empty() ? stem : variantStem; }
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
