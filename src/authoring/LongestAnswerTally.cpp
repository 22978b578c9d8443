#include "LongestAnswerTally.h"

#include "Categories.h"

#include <cmath>

namespace quandrix::qset {

void LongestAnswerTally::add(const Question& q) {
    if (q.right < 1 || q.right > 3)
        return;
    std::size_t longest = 0;
    int longestAt = -1;
    for (int a = 0; a < 3; ++a) {
        const std::size_t size = q.answers[a].size();
        if (size > longest)
            longest = size, longestAt = a;
        else if (size == longest)
            longestAt = -1;
    }
    if (longestAt < 0)
        return;
    ++groups_[q.group].withLongest;
    groups_[q.group].rightLongest += longestAt == q.right - 1;
}

std::string LongestAnswerTally::share(const Count& count) const {
    if (count.withLongest == 0)
        return "-";
    const long percent = std::lround(100.0 * count.rightLongest / count.withLongest);
    return std::to_string(percent) + "% (" + std::to_string(count.rightLongest) + " of " +
           std::to_string(count.withLongest) + ")";
}

void LongestAnswerTally::judge(const std::string& what, const Count& count, LintReport& report) const {
    if (count.withLongest == 0)
        return;
    const double n = count.withLongest, gap = count.rightLongest / n - 1.0 / 3;
    const double deviations = gap * n / std::sqrt(n * 2 / 9);
    if (std::abs(gap) < notableGap || std::abs(deviations) < unlikelyDeviations)
        return;
    report.warnings.push_back(
        {"", what + ": the right answer is the longest in " + share(count) +
                 " of the questions that have one longest answer, where chance gives 33%; "
                 "a player could learn to " +
                 (gap > 0 ? "pick" : "rule out") + " the longest"});
}

void LongestAnswerTally::report(LintReport& report) const {
    Count all;
    std::string note = "right answer the longest of the three:";
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        note += (g ? ", " : " ") + std::string(categoryNames[g]) + " " + share(groups_[g]);
        all.withLongest += groups_[g].withLongest;
        all.rightLongest += groups_[g].rightLongest;
        judge(std::string(categoryNames[g]), groups_[g], report);
    }
    judge("the set as a whole", all, report);
    report.notes.push_back(note + "; all " + share(all) + "; chance gives 33%");
}

} // namespace quandrix::qset
