#pragma once

#include "LintReport.h"
#include "Question.h"
#include "QuestionWords.h"

#include <string>
#include <vector>

namespace quandrix::qset {

// Looks for what makes quiz questions weak though the set is valid: answers given away by the
// question, answers that are one another, questions asked twice in other words, right answers
// that stand out by length, and patterns in where the right answers are stored. `questions`
// are in set order; a right answer outside 1 to 3 means the record names none.
//
// The whole lint is made of three parts that the question editor also runs one by one, each
// only when an edit touched what it reads: the checks of one question alone, the search for
// questions asked twice, and the patterns across the set.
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

    // The words of one question, split once for every check.
    static QuestionWords words(const Question& question, WordSplitter& splitter);
    // The checks that look at one question alone.
    static void lintQuestion(const QuestionWords& question, std::vector<LintWarning>& warnings);
    // What a question is reduced to when looking for it asked twice: the stems of the
    // question's and the right answer's words, less the stop words.
    static std::vector<std::string> keyWords(const QuestionWords& question);
    // The warning on `later` for reading like `earlier` reworded.
    static LintWarning rewordedWarning(const Question& later, const Question& earlier, std::size_t shared,
                                       std::size_t all);
    // Questions asked twice in other words, `words` in set order.
    static void lintRewordings(const std::vector<const QuestionWords*>& words, std::vector<LintWarning>& warnings);
    // The patterns across the set: where the right answers are stored (lintPlaces), how often
    // the right answer is the longest (lintLengths).
    static void lintPatterns(const std::vector<const QuestionWords*>& words, LintReport& report);
    static void lintPlaces(const std::vector<const QuestionWords*>& words, LintReport& report);
    static void lintLengths(const std::vector<const QuestionWords*>& words, LintReport& report);
};

} // namespace quandrix::qset
