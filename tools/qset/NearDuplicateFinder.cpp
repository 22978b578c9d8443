#include "NearDuplicateFinder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace quandrix::qset {

namespace {
constexpr double slack = 1e-9; // so that a similarity of exactly the threshold counts

std::size_t overlap(const std::vector<std::size_t>& a, const std::vector<std::size_t>& b) {
    std::size_t shared = 0;
    for (auto i = a.begin(), j = b.begin(); i != a.end() && j != b.end();) {
        if (*i < *j)
            ++i;
        else if (*j < *i)
            ++j;
        else
            ++shared, ++i, ++j;
    }
    return shared;
}
} // namespace

std::size_t NearDuplicateFinder::id(const std::string& word) {
    const auto [found, isNew] = ids_.emplace(word, ids_.size());
    if (isNew)
        frequency_.push_back(0);
    return found->second;
}

void NearDuplicateFinder::add(const std::vector<std::string>& keyWords) {
    std::vector<std::size_t> set;
    for (const std::string& word : keyWords)
        set.push_back(id(word));
    std::sort(set.begin(), set.end());
    set.erase(std::unique(set.begin(), set.end()), set.end());
    for (std::size_t word : set)
        ++frequency_[word];
    sets_.push_back(std::move(set));
}

// The rarest words of a set that any set close enough must meet.
std::size_t NearDuplicateFinder::prefixLength(std::size_t size) const {
    return size - static_cast<std::size_t>(std::ceil(threshold_ * static_cast<double>(size) - slack)) + 1;
}

std::vector<NearDuplicateFinder::Match> NearDuplicateFinder::find() {
    std::vector<std::size_t> byRarity(frequency_.size()), rank(frequency_.size());
    std::iota(byRarity.begin(), byRarity.end(), 0);
    std::stable_sort(byRarity.begin(), byRarity.end(),
                     [&](std::size_t a, std::size_t b) { return frequency_[a] < frequency_[b]; });
    for (std::size_t r = 0; r < byRarity.size(); ++r)
        rank[byRarity[r]] = r;
    for (auto& set : sets_) {
        for (std::size_t& word : set)
            word = rank[word];
        std::sort(set.begin(), set.end());
    }
    std::vector<std::vector<std::size_t>> index(rank.size()); // by rank: the questions whose prefix holds it
    std::vector<std::size_t> seen(sets_.size(), SIZE_MAX);
    std::vector<Match> matches;
    for (std::size_t n = 0; n < sets_.size(); ++n) {
        if (sets_[n].empty())
            continue;
        if (auto match = earliestMatch(n, index, seen))
            matches.push_back(*match);
        for (std::size_t p = 0; p < prefixLength(sets_[n].size()); ++p)
            index[sets_[n][p]].push_back(n);
    }
    return matches;
}

std::optional<NearDuplicateFinder::Match>
NearDuplicateFinder::earliestMatch(std::size_t n, const std::vector<std::vector<std::size_t>>& index,
                                   std::vector<std::size_t>& seen) const {
    const std::vector<std::size_t>& set = sets_[n];
    const double size = static_cast<double>(set.size());
    std::optional<Match> best;
    for (std::size_t p = 0; p < prefixLength(set.size()); ++p)
        for (std::size_t earlier : index[set[p]]) {
            if (best && earlier >= best->earlier)
                break; // the lists grow in the order added
            if (seen[earlier] == n)
                continue;
            seen[earlier] = n;
            const std::vector<std::size_t>& other = sets_[earlier];
            const double otherSize = static_cast<double>(other.size());
            if (otherSize < threshold_ * size - slack || size < threshold_ * otherSize - slack)
                continue;
            const std::size_t shared = overlap(set, other);
            const std::size_t all = set.size() + other.size() - shared;
            if (static_cast<double>(shared) >= threshold_ * static_cast<double>(all) - slack) {
                best = Match{earlier, n, shared, all};
                break;
            }
        }
    return best;
}

} // namespace quandrix::qset
