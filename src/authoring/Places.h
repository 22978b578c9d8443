#pragma once

#include <span>
#include <string_view>

namespace quandrix::qset {

// Countries as a question may qualify a thing by them ("Which Cambodian regime ...?") and the
// words that place an answer in one ("Khmer Rouge"), for the lint's qualifier check. Words are
// folded as the word splitter folds them and separated by spaces.
enum Continent : unsigned { Africa = 1, Asia = 2, Europe = 4, NorthAmerica = 8, SouthAmerica = 16, Oceania = 32 };

struct Place {
    std::string_view adjectives; // what a thing of the place is called: "cambodian khmer"
    unsigned continents;         // a set of Continent bits
    std::string_view names;      // the country, its capital and its best-known cities and islands
};

struct Region {
    std::string_view adjective; // "asian"
    unsigned continents;        // the places it takes in: those on any of these
};

constexpr std::size_t maxPlaces = 96;
std::span<const Place> places(); // at most maxPlaces
std::span<const Region> regions();

} // namespace quandrix::qset
