#include "authoring/NearDuplicateFinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace quandrix::qset {
namespace {

// Sets of a few words from a small, skewed vocabulary, so that many pairs come close and
// common words often stand among the rarest of a set: where the search's filters could go wrong.
std::vector<std::vector<std::string>> wordSets(unsigned seed) {
    std::mt19937 random(seed);
    std::discrete_distribution<int> word({30, 20, 12, 8, 6, 5, 4, 3, 3, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1});
    std::uniform_int_distribution<int> size(1, 8);
    std::vector<std::vector<std::string>> sets(400);
    for (auto& set : sets)
        for (int n = size(random); n > 0; --n)
            set.push_back("w" + std::to_string(word(random)));
    return sets;
}

std::vector<std::string> distinct(std::vector<std::string> words) {
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

double jaccard(const std::vector<std::string>& x, const std::vector<std::string>& y) {
    std::vector<std::string> shared;
    std::set_intersection(x.begin(), x.end(), y.begin(), y.end(), std::back_inserter(shared));
    return static_cast<double>(shared.size()) / static_cast<double>(x.size() + y.size() - shared.size());
}

TEST(NearDuplicateFinder, FindsForEachSetTheEarliestCloseOneAsComparingAllPairsWould) {
    for (const double threshold : {0.4, 0.6, 0.75, 1.0})
        for (const unsigned seed : {1u, 2u, 3u}) {
            std::vector<std::vector<std::string>> sets;
            NearDuplicateFinder finder(threshold);
            for (const auto& set : wordSets(seed)) {
                finder.add(set);
                sets.push_back(distinct(set));
            }
            std::vector<std::pair<std::size_t, std::size_t>> expected, found;
            for (std::size_t later = 0; later < sets.size(); ++later)
                for (std::size_t earlier = 0; earlier < later; ++earlier)
                    if (jaccard(sets[earlier], sets[later]) >= threshold - 1e-9) {
                        expected.emplace_back(earlier, later);
                        break;
                    }
            for (const auto& match : finder.find()) {
                found.emplace_back(match.earlier, match.later);
                EXPECT_NEAR(static_cast<double>(match.shared) / static_cast<double>(match.all),
                            jaccard(sets[match.earlier], sets[match.later]), 1e-9);
            }
            EXPECT_GT(expected.size(), 10u) << "threshold " << threshold << " seed " << seed;
            EXPECT_EQ(found, expected) << "threshold " << threshold << " seed " << seed;
        }
}

} // namespace
} // namespace quandrix::qset
