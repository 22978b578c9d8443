#pragma once

#include "LintReport.h"
#include "Question.h"

#include <vector>

namespace quandrix::qset {

// Looks for what makes quiz questions weak though the set is valid: answers given away by the
// question, answers that are one another, questions asked twice in other words, right answers
// that stand out by length, and patterns in where the right answers are stored. `questions`
// are in set order; a right answer outside 1 to 3 means the record names none.
class QuestionLinter {
public:
    // Two questions count as the same reworded from this share of shared key words on. The
    // same words in another order score 1, one word swapped among six 0.71, one dropped among
    // five 0.8. Measured on our own set against its earlier version, the rewordings of one
    // question scored 0.6 to 1 (a few, rewritten from scratch, 0.45 to 0.57), while different
    // questions on one subject ("Which country won the 1983 Cricket World Cup?" and "... the
    // 2019 ...?") scored at most 0.56.
    static constexpr double nearDuplicate = 0.6;

    LintReport lint(const std::vector<Question>& questions) const;
};

} // namespace quandrix::qset
