#include "QuestionLint.h"

#include "StopWords.h"
#include "questions/Cp1252.h"

#include <algorithm>

namespace quandrix::qset {

namespace {
// Shorter words than this meet longer ones by chance ("Mars" in "Marseille", "Rome" in
// "Romeo"); from this length on, a word that begins another is its root ("Peter" in
// "Petersburg", "German" in "Germany").
constexpr std::size_t rootLength = 5;

bool sameWord(const Word& a, const Word& b) {
    if (a.stem == b.stem)
        return true;
    const auto& [shorter, longer] = std::minmax(
        a.folded, b.folded, [](const std::string& x, const std::string& y) { return x.size() < y.size(); });
    return shorter.size() >= rootLength && longer.starts_with(shorter);
}

bool holds(const std::vector<Word>& words, const Word& word) {
    return std::any_of(words.begin(), words.end(), [&](const Word& w) { return sameWord(w, word); });
}

// A word that could point at one answer: one with a subject of its own ("noon", "Everest",
// "1912"); single letters are initials and grades, which meet by chance.
bool meaningful(const Word& word) {
    const bool number =
        std::all_of(word.folded.begin(), word.folded.end(), [](char c) { return c >= '0' && c <= '9'; });
    return (number || word.folded.size() >= 2) && !isStopWord(word.folded);
}

// The meaningful words of answer `a` that no other answer of the question shares: a word the
// answers share ("Mountains" in "Ural Mountains" and "Altai Mountains") tells them not apart.
std::vector<Word> distinctive(const QuestionWords& q, int a) {
    std::vector<Word> words;
    for (const Word& word : q.answers[a]) {
        bool shared = false;
        for (int other = 0; other < 3; ++other)
            shared = shared || (other != a && holds(q.answers[other], word));
        if (meaningful(word) && !shared)
            words.push_back(word);
    }
    return words;
}

const Word* firstIn(const std::vector<Word>& question, const std::vector<Word>& words) {
    for (const Word& word : words)
        for (const Word& w : question)
            if (sameWord(w, word))
                return &w;
    return nullptr;
}

std::string quoted(const std::string& cp1252) { return "\"" + cp1252ToUtf8(cp1252) + "\""; }

std::vector<std::string> stems(const std::vector<Word>& words) {
    std::vector<std::string> out;
    for (const Word& w : words)
        out.push_back(w.stem);
    return out;
}

bool containsRun(const std::vector<std::string>& longer, const std::vector<std::string>& shorter) {
    return std::search(longer.begin(), longer.end(), shorter.begin(), shorter.end()) != longer.end();
}
} // namespace

void QuestionLint::check(const QuestionWords& q) {
    sameAnswers(q);
    if (q.right() < 0)
        return;
    answerInQuestion(q);
    length(q);
}

void QuestionLint::warn(const QuestionWords& q, std::string message) {
    warnings_.push_back({q.question->origin, std::move(message)});
}

// A question may name the right answer among others ("Which is larger, Jupiter or
// Saturn?"): when it also names a wrong one it offers a choice rather than giving one away.
void QuestionLint::answerInQuestion(const QuestionWords& q) {
    const int right = q.right();
    const Word* clue = firstIn(q.text, distinctive(q, right));
    if (!clue)
        return;
    for (int a = 0; a < 3; ++a)
        if (a != right && firstIn(q.text, distinctive(q, a)))
            return;
    warn(q, "the question gives away the right answer " + quoted(q.question->answers[right]) +
                ": it holds \"" + clue->folded + "\"");
}

// Answers equal as written are a problem the reader reports already; here the ones that differ
// only in case, accents, punctuation or plural, and the ones that hold another whole.
void QuestionLint::sameAnswers(const QuestionWords& q) {
    const auto& texts = q.question->answers;
    const std::array<std::vector<std::string>, 3> stemmed = {stems(q.answers[0]), stems(q.answers[1]),
                                                             stems(q.answers[2])};
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) {
            const std::vector<std::string>&first = stemmed[a], &second = stemmed[b];
            if (first.empty() || second.empty() || texts[a] == texts[b])
                continue;
            const std::string pair = "answers " + std::to_string(a + 1) + " " + quoted(texts[a]) + " and " +
                                     std::to_string(b + 1) + " " + quoted(texts[b]);
            if (first == second)
                warn(q, pair + " are the same but for case, accents, punctuation or plural");
            else if (containsRun(first, second) || containsRun(second, first))
                warn(q, pair + ": one contains the other");
        }
}

void QuestionLint::length(const QuestionWords& q) {
    const int right = q.right();
    const std::size_t size = q.question->answers[right].size();
    std::size_t shortest = SIZE_MAX, longest = 0;
    for (int a = 0; a < 3; ++a)
        if (a != right) {
            shortest = std::min(shortest, q.question->answers[a].size());
            longest = std::max(longest, q.question->answers[a].size());
        }
    const auto stands = [](std::size_t big, std::size_t small) {
        return big >= notableRatio * small && big >= small + notableDifference;
    };
    const std::string figures = " (" + std::to_string(size) + " characters against " +
                                std::to_string(shortest) + " and " + std::to_string(longest) + ")";
    if (stands(size, longest))
        warn(q, "the right answer is much longer than the wrong ones" + figures);
    else if (stands(shortest, size))
        warn(q, "the right answer is much shorter than the wrong ones" + figures);
}

} // namespace quandrix::qset
