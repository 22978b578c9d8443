#pragma once

#include "LintReport.h"
#include "QuestionWords.h"

#include <array>
#include <vector>

namespace quandrix::qset {

// Patterns in where the right answers are stored, which a player taking the questions in
// order could learn: long runs of one place, and categories that repeat one another's places.
class PositionLint {
public:
    // Each category's questions, in set order.
    using Groups = std::array<std::vector<const QuestionWords*>, 6>;

    explicit PositionLint(std::vector<LintWarning>& warnings) : warnings_(warnings) {}

    void check(const Groups& groups);

    static constexpr std::size_t longestFairRun = 4;
    // Two categories match when their places agree, row for row, this many standard deviations
    // above the one in three that chance gives: chance alone does that about once in 30,000
    // pairs, while a category copied from another and then edited here and there stays far
    // above it.
    static constexpr double matchingDeviations = 4;
    // A stretch shared at any offset (the same places with rows added or dropped above them)
    // counts once it is this much longer than the longest that chance makes likely; chance
    // gives one about once in 3^10 = 59,049 pairs of categories.
    static constexpr std::size_t sharedRunMargin = 10;

private:
    void runs(const std::vector<const QuestionWords*>& group);
    bool rowForRow(const Groups& groups, int g, int h);
    void sharedStretch(const Groups& groups, int g, int h);

    std::vector<LintWarning>& warnings_;
};

} // namespace quandrix::qset
