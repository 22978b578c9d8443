// The live lint against the full one: after any sequence of edits, the warnings the editor
// keeps up to date are exactly those `qset check` would give the set as it now stands.
#include "TestSupport.h"
#include "authoring/QuestionLinter.h"
#include "editing/LiveLint.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quandrix::editing {
namespace {

using qset::LintWarning;

std::vector<std::string> lines(std::vector<LintWarning> warnings) {
    std::vector<std::string> out;
    for (const LintWarning& w : warnings)
        out.push_back(w.where + " | " + w.message);
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> fullLint(const EditedSet& set) {
    std::vector<qset::Question> questions;
    for (int g = 0; g < EditedSet::groupCount; ++g)
        for (const EditedQuestion& q : set.group(g))
            questions.push_back(LiveLint::lintView(q, g));
    return lines(qset::QuestionLinter().lint(questions).warnings);
}

// Few words, so that edits make and break rewordings, repeats and give-aways often.
const std::vector<std::string> words = {"Paris",  "capital", "France", "river", "Nile",  "longest",
                                        "Africa", "painter", "Monet",  "water", "lilies", "Seine"};

class RandomEdits {
public:
    RandomEdits(EditedSet& set, RandomSource& random) : set_(set), random_(random) {}

    std::string text(int from, int to) {
        std::string out;
        for (int n = pick(to - from + 1) + from - 1; n > 0; --n)
            out += (out.empty() ? "" : " ") + words[static_cast<std::size_t>(pick(int(words.size())) - 1)];
        return out;
    }
    EditedQuestion question() {
        EditedQuestion q;
        q.question = "Which " + text(1, 4) + "?";
        for (auto& answer : q.answers)
            answer = text(1, 2);
        q.right = pick(3);
        return q;
    }
    QuestionPlace anyPlace(bool plusOne) {
        const int g = pick(EditedSet::groupCount) - 1;
        const int rows = static_cast<int>(set_.group(g).size()) + plusOne;
        return {g, rows == 0 ? 0 : pick(rows) - 1};
    }
    void edit() {
        const QuestionPlace place = anyPlace(false);
        const bool some = !set_.group(place.group).empty();
        switch (pick(6)) {
        case 1: set_.insert(anyPlace(true), set_.fresh(question())); break;
        case 2: if (some) set_.remove(place); break;
        case 3: if (some) set_.setText(place, allFields[static_cast<std::size_t>(pick(4) - 1)], text(1, 3)); break;
        case 4: if (some) set_.setRight(place, pick(3)); break;
        case 5:
            if (some) {
                const EditedQuestion copy = set_.at(place);
                set_.insert(place, set_.fresh(copy)); // a duplicate: a word-for-word repeat
            }
            break;
        default:
            if (some) {
                const EditedQuestion moved = set_.at(place);
                set_.remove(place);
                const QuestionPlace to = anyPlace(true);
                set_.insert(to, moved);
            }
        }
    }

private:
    int pick(int n) { return static_cast<int>(random_.next() * n) + 1; }
    EditedSet& set_;
    RandomSource& random_;
};

TEST(LiveLint, EqualsTheFullLintAfterRandomEdits) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        test::SeededRandom random(seed);
        EditedSet set;
        RandomEdits edits(set, random);
        for (int n = 0; n < 40; ++n)
            set.insert(edits.anyPlace(true), set.fresh(edits.question()));
        LiveLint lint(set);
        lint.update();
        ASSERT_EQ(lines(lint.warnings()), fullLint(set)) << "seed " << seed << ", as opened";
        for (int step = 1; step <= 60; ++step) {
            const int burst = step % 7 == 0 ? 3 : 1; // several edits between two updates now and then
            for (int n = 0; n < burst; ++n)
                edits.edit();
            lint.update();
            ASSERT_EQ(lines(lint.warnings()), fullLint(set)) << "seed " << seed << ", edit " << step;
        }
    }
}

TEST(LiveLint, NamesQuestionsByTheirPlaceAsTheyMove) {
    EditedSet set;
    EditedQuestion q;
    q.question = "Which river is the longest in Africa?";
    q.answers = {"Nile", "Congo", "Niger"};
    set.insert({2, 0}, set.fresh(q));
    q.question = "What is the longest river of Africa?";
    set.insert({2, 1}, set.fresh(q));
    LiveLint lint(set);
    lint.update();
    const QuestionId later = set.at({2, 1}).id;
    ASSERT_EQ(lint.warningsOn(later).size(), 1u);
    EXPECT_EQ(lint.shown(lint.warningsOn(later)[0].message), "reads like History question 1 reworded (4 of 4 key words shared)");

    set.move({2, 0}, {2, 1}); // the first now comes second, and the warning moves to it
    lint.update();
    EXPECT_TRUE(lint.warningsOn(later).empty());
    EXPECT_EQ(lint.shown(lint.warningsOn(set.at({2, 1}).id)[0].where), "History question 2");
}

} // namespace
} // namespace quandrix::editing
