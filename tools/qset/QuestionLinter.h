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
    // Two questions count as the same reworded from this share of shared key words on: the
    // same words in another order score 1, one word swapped among six about 0.7, one added
    // or dropped among five 0.8; two questions on one subject that ask for different facts
    // rarely pass 0.5.
    static constexpr double nearDuplicate = 0.6;

    LintReport lint(const std::vector<Question>& questions) const;
};

} // namespace quandrix::qset
