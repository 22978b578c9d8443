#pragma once

#include <string>
#include <vector>

namespace quandrix::qset {

// A finding that leaves the set valid but the questions weaker: a give-away, a look-alike,
// a pattern a player could learn.
struct LintWarning {
    std::string
        where; // a question's origin ("file:line" or "History question 12"); empty for the set as a whole
    std::string message; // one sentence, without a full stop
};

struct LintReport {
    std::vector<LintWarning> warnings;
    std::vector<std::string> notes; // figures worth seeing even when nothing is wrong

    // One line a warning, each after `where` (the set's path and ": ", or nothing).
    std::vector<std::string> lines(const std::string& where) const;
};

} // namespace quandrix::qset
