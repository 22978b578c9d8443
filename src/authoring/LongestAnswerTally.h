#pragma once

#include "LintReport.h"
#include "Question.h"

#include <array>
#include <string>

namespace quandrix::qset {

// How often the right answer is the longest of the three, per category and for the set: a
// player who learns that "the longest is usually right" (or "never right") wins more than the
// one in three that chance gives. Questions whose longest answer is shared by two count for
// neither side, since no answer there is the longest.
class LongestAnswerTally {
public:
    void add(const Question& q);
    void report(LintReport& report) const;

    // A share counts as a pattern only when it lies this far from one in three (40% or more,
    // 26.7% or less: picking the longest then wins two in five, or avoiding it one in two)...
    static constexpr double notableGap = 1.0 / 15;
    // ...and chance alone would hardly stray so far: three standard deviations, about once in
    // 700 for a category of 300, so that a small category is not blamed for bad luck.
    static constexpr double unlikelyDeviations = 3;

private:
    struct Count {
        int withLongest = 0; // questions that have one longest answer
        int rightLongest = 0;
    };
    std::string share(const Count& count) const;
    void judge(const std::string& what, const Count& count, LintReport& report) const;

    std::array<Count, 6> groups_{};
};

} // namespace quandrix::qset
