#include "QuestionLinter.h"

#include "LongestAnswerTally.h"
#include "NearDuplicateFinder.h"
#include "PositionLint.h"
#include "QuestionLint.h"
#include "StopWords.h"

#include <set>

namespace quandrix::qset {

namespace {
std::vector<QuestionWords> split(const std::vector<Question>& questions) {
    WordSplitter splitter;
    std::vector<QuestionWords> words(questions.size());
    for (std::size_t n = 0; n < questions.size(); ++n) {
        words[n].question = &questions[n];
        words[n].text = splitter.split(questions[n].question);
        for (int a = 0; a < 3; ++a)
            words[n].answers[a] = splitter.split(questions[n].answers[a]);
    }
    return words;
}

std::vector<std::string> keyWords(const QuestionWords& q) {
    std::vector<std::string> keys;
    const auto take = [&](const std::vector<Word>& words) {
        for (const Word& word : words)
            if (!isStopWord(word.folded))
                keys.push_back(word.stem);
    };
    take(q.text);
    if (q.right() >= 0)
        take(q.answers[q.right()]);
    return keys;
}

// A question repeated word for word within its category is a problem reported elsewhere;
// it is left out here so as not to be reported twice.
void nearDuplicates(const std::vector<QuestionWords>& words, std::vector<LintWarning>& warnings) {
    NearDuplicateFinder finder(QuestionLinter::nearDuplicate);
    std::set<std::pair<int, std::string>> seen;
    for (const QuestionWords& q : words)
        finder.add(seen.emplace(q.question->group, q.question->question).second ? keyWords(q)
                                                                                : std::vector<std::string>{});
    for (const auto& match : finder.find())
        warnings.push_back(
            {words[match.later].question->origin, "reads like " + words[match.earlier].question->origin +
                                                      " reworded (" + std::to_string(match.shared) + " of " +
                                                      std::to_string(match.all) + " key words shared)"});
}
} // namespace

LintReport QuestionLinter::lint(const std::vector<Question>& questions) const {
    LintReport report;
    const std::vector<QuestionWords> words = split(questions);
    QuestionLint single(report.warnings);
    PositionLint::Groups groups;
    LongestAnswerTally tally;
    for (const QuestionWords& q : words) {
        single.check(q);
        groups[q.question->group].push_back(&q);
        tally.add(*q.question);
    }
    nearDuplicates(words, report.warnings);
    PositionLint(report.warnings).check(groups);
    tally.report(report);
    return report;
}

} // namespace quandrix::qset
