#pragma once

#include <string_view>

namespace quandrix::qset {

// Names of places and people that English writes more than one way ("Moskva" and "Moscow",
// "Peking" and "Beijing", "Tolstoi" and "Tolstoy"): the lint reads them as one word, so that a
// question cannot give its answer away, nor repeat another, under another spelling.
//
// A folded word (lower case, no accents or apostrophes) gives the common spelling of its
// name, or itself when it has no other.
std::string_view commonSpelling(std::string_view folded);

} // namespace quandrix::qset
