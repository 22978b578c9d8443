#include "StopWords.h"

#include <algorithm>
#include <array>

namespace quandrix::qset {

namespace {
// Sorted, for a binary search.
constexpr auto stopWords = std::to_array<std::string_view>({
    "a",       "about",  "after",   "all",     "also",  "am",     "among",  "an",   "and",    "another",
    "any",     "are",    "as",      "at",      "be",    "became", "become", "been", "before", "being",
    "both",    "but",    "by",      "called",  "can",   "could",  "did",    "do",   "does",   "during",
    "each",    "either", "for",     "from",    "had",   "has",    "have",   "he",   "her",    "hers",
    "him",     "his",    "how",     "i",       "if",    "in",     "into",   "is",   "it",     "its",
    "known",   "many",   "may",     "me",      "might", "more",   "most",   "much", "must",   "my",
    "name",    "named",  "neither", "no",      "nor",   "not",    "of",     "on",   "one",    "onto",
    "or",      "other",  "our",     "over",    "she",   "should", "so",     "some", "such",   "than",
    "that",    "the",    "their",   "them",    "then",  "there",  "these",  "they", "this",   "those",
    "through", "to",     "under",   "until",   "upon",  "us",     "used",   "was",  "we",     "were",
    "what",    "when",   "where",   "whether", "which", "while",  "who",    "whom", "whose",  "why",
    "will",    "with",   "within",  "without", "would", "you",    "your",
});
static_assert(std::is_sorted(stopWords.begin(), stopWords.end()));
} // namespace

bool isStopWord(std::string_view folded) {
    return std::binary_search(stopWords.begin(), stopWords.end(), folded);
}

} // namespace quandrix::qset
