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

bool NearDuplicateFinder::close(std::size_t shared, std::size_t all, double threshold) {
    return all > 0 && static_cast<double>(shared) >= threshold * static_cast<double>(all) - slack;
}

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

std::size_t NearDuplicateFinder::prefixLength(std::size_t size, double similarity) const {
    return size - static_cast<std::size_t>(std::ceil(similarity * static_cast<double>(size) - slack)) + 1;
}

void NearDuplicateFinder::rankByRarity() {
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
}

// Sets are taken smallest first, so every set in the index is at most as large as the one
// looked up. A set close to a larger one shares at least 2t / (1 + t) of its own words with
// it, which is why a shorter prefix of it need be indexed than looked up.
std::vector<NearDuplicateFinder::Match> NearDuplicateFinder::find() {
    rankByRarity();
    std::vector<std::size_t> order(sets_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sets_[a].size() < sets_[b].size(); });
    index_.assign(frequency_.size(), {});
    tooSmall_.assign(frequency_.size(), 0);
    metBy_.assign(sets_.size(), SIZE_MAX);
    shared_.assign(sets_.size(), 0);
    std::vector<Match> matches;
    const double indexed = 2 * threshold_ / (1 + threshold_);
    for (std::size_t n : order) {
        if (sets_[n].empty())
            continue;
        matchesOf(n, matches);
        for (std::size_t p = 0; p < prefixLength(sets_[n].size(), indexed); ++p)
            index_[sets_[n][p]].push_back({n, p});
    }
    // For each question, only the earliest it is close to.
    std::sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) {
        return a.later != b.later ? a.later < b.later : a.earlier < b.earlier;
    });
    matches.erase(std::unique(matches.begin(), matches.end(),
                              [](const Match& a, const Match& b) { return a.later == b.later; }),
                  matches.end());
    return matches;
}

void NearDuplicateFinder::matchesOf(std::size_t n, std::vector<Match>& matches) {
    const std::vector<std::size_t>& set = sets_[n];
    const double size = static_cast<double>(set.size()), smallest = threshold_ * size - slack;
    candidates_.clear();
    for (std::size_t p = 0; p < prefixLength(set.size(), threshold_); ++p) {
        const std::vector<Entry>& list = index_[set[p]];
        std::size_t& skipped = tooSmall_[set[p]];
        while (skipped < list.size() && static_cast<double>(sets_[list[skipped].set].size()) < smallest)
            ++skipped; // too small for this set, and so for every later, larger one
        for (std::size_t i = skipped; i < list.size(); ++i) {
            const auto [other, position] = list[i];
            if (metBy_[other] != n) {
                metBy_[other] = n;
                shared_[other] = 0;
                candidates_.push_back(other);
            }
            if (shared_[other] < 0)
                continue;
            const double otherSize = static_cast<double>(sets_[other].size());
            const double needed = threshold_ / (1 + threshold_) * (size + otherSize) - slack;
            const auto reachable =
                static_cast<double>(shared_[other]) + 1 +
                static_cast<double>(std::min(set.size() - p, sets_[other].size() - position) - 1);
            shared_[other] = reachable >= needed ? shared_[other] + 1 : -1;
        }
    }
    for (std::size_t other : candidates_) {
        if (shared_[other] <= 0)
            continue;
        const std::size_t shared = overlap(set, sets_[other]);
        const std::size_t all = set.size() + sets_[other].size() - shared;
        if (close(shared, all, threshold_))
            matches.push_back({std::min(n, other), std::max(n, other), shared, all});
    }
}

} // namespace quandrix::qset
