#include "SpellingVariants.h"

#include <algorithm>
#include <array>

namespace quandrix::qset {

namespace {
struct Variant {
    std::string_view spelling, common;
};

// One word a spelling, folded as the word splitter folds it ("München" is "munchen", "Qur'an"
// "quran"). Only names a reader sees as one, and only where no spelling is an everyday word of
// its own: transliterations, a city's name in its own language, the older romanisations of
// Chinese. A new name from another root ("Bombay" and "Mumbai", "Danzig" and "Gdansk") is no
// variant: asking for it is a fair question. Spellings that differ only by an ending ("Marseille", "Marseilles")
// meet by stem or root already. Sorted by spelling, for a binary search.
constexpr auto variants = std::to_array<Variant>({
    {"antwerpen", "antwerp"},       {"athina", "athens"},           {"beograd", "belgrade"},
    {"brussel", "brussels"},        {"bruxelles", "brussels"},
    {"bucuresti", "bucharest"},     {"calcutta", "kolkata"},        {"chaikovsky", "tchaikovsky"},
    {"chinggis", "genghis"},        {"chungking", "chongqing"},     
    {"dostoyevsky", "dostoevsky"},  {"firenze", "florence"},        {"gadhafi", "gaddafi"},
    {"genova", "genoa"},            {"goteborg", "gothenburg"},     {"haag", "hague"},
    {"hannover", "hanover"},        {"kadhafi", "gaddafi"},         {"kiev", "kyiv"},
    {"kobenhavn", "copenhagen"},    {"koln", "cologne"},            {"koran", "quran"},
    {"lisboa", "lisbon"},           {"mallorca", "majorca"},        {"milano", "milan"},
    {"mohamed", "muhammad"},        {"mohammad", "muhammad"},       {"mohammed", "muhammad"},
    {"moskva", "moscow"},           {"munchen", "munich"},          {"nanking", "nanjing"},
    {"napoli", "naples"},           {"nurnberg", "nuremberg"},      {"odesa", "odessa"},
    {"peking", "beijing"},          {"praha", "prague"},            {"qaddafi", "gaddafi"},
    {"rachmaninoff", "rachmaninov"}, {"sevilla", "seville"},
    {"tchaikowsky", "tchaikovsky"}, {"tolstoi", "tolstoy"},         {"torino", "turin"},
    {"tschaikowsky", "tchaikovsky"}, {"tutankhamen", "tutankhamun"}, {"venezia", "venice"},
    {"warszawa", "warsaw"},         {"wien", "vienna"},             {"zaragoza", "saragossa"},
});
static_assert(std::is_sorted(variants.begin(), variants.end(),
                             [](const Variant& a, const Variant& b) { return a.spelling < b.spelling; }));
} // namespace

std::string_view commonSpelling(std::string_view folded) {
    const auto found = std::lower_bound(variants.begin(), variants.end(), folded,
                                        [](const Variant& v, std::string_view word) { return v.spelling < word; });
    return found != variants.end() && found->spelling == folded ? found->common : folded;
}

} // namespace quandrix::qset
