#include "QuestionLinter.h"

#include "LongestAnswerTally.h"
#include "NearDuplicateFinder.h"
#include "PositionLint.h"
#include "QualifierLint.h"
#include "QuestionLint.h"
#include "StopWords.h"

#include <set>

namespace quandrix::qset {

QuestionWords QuestionLinter::words(const Question& question, WordSplitter& splitter) {
    QuestionWords words;
    words.question = &question;
    words.text = splitter.split(question.question);
    for (int a = 0; a < 3; ++a)
        words.answers[a] = splitter.split(question.answers[a]);
    return words;
}

void QuestionLinter::lintQuestion(const QuestionWords& question, std::vector<LintWarning>& warnings) {
    QuestionLint(warnings).check(question);
    QualifierLint(warnings).check(question);
}

std::vector<std::string> QuestionLinter::keyWords(const QuestionWords& q) {
    std::vector<std::string> keys;
    const auto take = [&](const std::vector<Word>& words) {
        for (const Word& word : words)
            if (!isStopWord(word.folded))
                keys.push_back(word.root());
    };
    take(q.text);
    if (q.right() >= 0)
        take(q.answers[q.right()]);
    return keys;
}

LintWarning QuestionLinter::rewordedWarning(const Question& later, const Question& earlier, std::size_t shared,
                                            std::size_t all) {
    return {later.origin, "reads like " + earlier.origin + " reworded (" + std::to_string(shared) + " of " +
                              std::to_string(all) + " key words shared)"};
}

// A question repeated word for word within its category is a problem reported elsewhere;
// it is left out here so as not to be reported twice.
void QuestionLinter::lintRewordings(const std::vector<const QuestionWords*>& words,
                                    std::vector<LintWarning>& warnings) {
    NearDuplicateFinder finder(nearDuplicate);
    std::set<std::pair<int, std::string>> seen;
    for (const QuestionWords* q : words)
        finder.add(seen.emplace(q->question->group, q->question->question).second ? keyWords(*q)
                                                                                  : std::vector<std::string>{});
    for (const auto& match : finder.find())
        warnings.push_back(
            rewordedWarning(*words[match.later]->question, *words[match.earlier]->question, match.shared, match.all));
}

void QuestionLinter::lintPatterns(const std::vector<const QuestionWords*>& words, LintReport& report) {
    lintPlaces(words, report);
    lintLengths(words, report);
}

void QuestionLinter::lintPlaces(const std::vector<const QuestionWords*>& words, LintReport& report) {
    PositionLint::Groups groups;
    for (const QuestionWords* q : words)
        groups[q->question->group].push_back(q);
    PositionLint(report.warnings).check(groups);
}

void QuestionLinter::lintLengths(const std::vector<const QuestionWords*>& words, LintReport& report) {
    LongestAnswerTally tally;
    for (const QuestionWords* q : words)
        tally.add(*q->question);
    tally.report(report);
}

LintReport QuestionLinter::lint(const std::vector<Question>& questions) const {
    LintReport report;
    WordSplitter splitter;
    std::vector<QuestionWords> words;
    words.reserve(questions.size());
    std::vector<const QuestionWords*> inOrder;
    for (const Question& q : questions) {
        words.push_back(QuestionLinter::words(q, splitter));
        inOrder.push_back(&words.back());
        lintQuestion(words.back(), report.warnings);
    }
    lintRewordings(inOrder, report.warnings);
    lintPatterns(inOrder, report);
    return report;
}

} // namespace quandrix::qset
