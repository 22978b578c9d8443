#pragma once

#include "LintReport.h"
#include "QuestionWords.h"

namespace quandrix::qset {

// The checks that look at one question alone: does its wording give the right answer away,
// are two of its answers one and the same, does the right answer stand out by its length.
class QuestionLint {
public:
    explicit QuestionLint(std::vector<LintWarning>& warnings) : warnings_(warnings) {}

    void check(const QuestionWords& q);

    // The right answer stands out when it is at least this many times as long as the longer
    // wrong one (or the shorter wrong one this many times as long as it) and differs by at
    // least `notableDifference` characters: "Nine" against "Ten" and "Eleven" is no clue, a
    // 30-character title among two of 9 is.
    static constexpr double notableRatio = 1.5;
    static constexpr std::size_t notableDifference = 6;

private:
    void answerInQuestion(const QuestionWords& q);
    void sameAnswers(const QuestionWords& q);
    void length(const QuestionWords& q);
    void warn(const QuestionWords& q, std::string message);

    std::vector<LintWarning>& warnings_;
};

} // namespace quandrix::qset
