#include "PositionLint.h"

#include "Categories.h"
#include "questions/QuestionSetFormat.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace quandrix::qset {

namespace {
constexpr std::size_t widestCode = 31; // stored places that fit 64 bits at two bits each

std::string category(int g) { return std::string(categoryNames[static_cast<std::size_t>(g)]); }

// A stretch of `length` places from `start` as one number; nothing when a record names no place.
std::optional<std::uint64_t> code(const std::vector<const QuestionWords*>& group, std::size_t start,
                                  std::size_t length) {
    std::uint64_t packed = 0;
    for (std::size_t i = start; i < start + length; ++i) {
        if (group[i]->right() < 0)
            return std::nullopt;
        packed = packed << 2 | static_cast<std::uint64_t>(group[i]->right());
    }
    return packed;
}

// Both name a place for the right answer, and the same one.
bool samePlace(const QuestionWords* a, const QuestionWords* b) { return a->right() >= 0 && a->right() == b->right(); }
} // namespace

void PositionLint::check(const Groups& groups) {
    for (const auto& group : groups)
        runs(group);
    for (int g = 0; g < qsetformat::groupCount; ++g)
        for (int h = g + 1; h < qsetformat::groupCount; ++h)
            if (!rowForRow(groups, g, h))
                sharedStretch(groups, g, h);
}

void PositionLint::runs(const std::vector<const QuestionWords*>& group) {
    for (std::size_t start = 0, end; start < group.size(); start = end) {
        const int place = group[start]->right();
        for (end = start + 1; end < group.size() && group[end]->right() == place;)
            ++end;
        if (place >= 0 && end - start > longestFairRun)
            warnings_.push_back({group[start]->question->origin,
                                 "the right answer is stored as answer " + std::to_string(place + 1) +
                                     " in " + std::to_string(end - start) + " " +
                                     category(group[start]->question->group) + " questions running, to " +
                                     group[end - 1]->question->origin});
    }
}

bool PositionLint::rowForRow(const Groups& groups, int g, int h) {
    const std::size_t rows = std::min(groups[g].size(), groups[h].size());
    std::size_t same = 0;
    for (std::size_t i = 0; i < rows; ++i)
        same += samePlace(groups[g][i], groups[h][i]);
    const double expected = rows / 3.0, deviation = std::sqrt(rows * 2.0 / 9.0);
    if (rows == 0 || same < expected + matchingDeviations * deviation)
        return false;
    warnings_.push_back({"", category(g) + " and " + category(h) +
                                 " store the right answer in the same place in " + std::to_string(same) +
                                 " of their first " + std::to_string(rows) +
                                 " questions; chance gives about " + std::to_string(std::lround(expected))});
    return true;
}

void PositionLint::sharedStretch(const Groups& groups, int g, int h) {
    const auto &first = groups[g], &second = groups[h];
    const double pairs = static_cast<double>(first.size()) * static_cast<double>(second.size());
    if (pairs < 1)
        return;
    const auto likeliest = static_cast<std::size_t>(std::ceil(std::log(pairs) / std::log(3.0)));
    const std::size_t length = std::min(widestCode, likeliest + sharedRunMargin);
    if (first.size() < length || second.size() < length)
        return;
    std::unordered_map<std::uint64_t, std::size_t> starts;
    for (std::size_t i = 0; i + length <= first.size(); ++i)
        if (auto packed = code(first, i, length))
            starts.emplace(*packed, i);
    for (std::size_t j = 0; j + length <= second.size(); ++j) {
        const auto packed = code(second, j, length);
        const auto found = packed ? starts.find(*packed) : starts.end();
        if (found == starts.end())
            continue;
        std::size_t i = found->second, k = j, n = length;
        while (i > 0 && k > 0 && samePlace(first[i - 1], second[k - 1]))
            --i, --k, ++n;
        while (i + n < first.size() && k + n < second.size() && samePlace(first[i + n], second[k + n]))
            ++n;
        warnings_.push_back(
            {first[i]->question->origin, "this and the next " + std::to_string(n - 1) +
                                             " questions store the right answer in the same places as the " +
                                             std::to_string(n) + " from " + second[k]->question->origin +
                                             " on; chance would hardly ever repeat so long a stretch"});
        return;
    }
}

} // namespace quandrix::qset
