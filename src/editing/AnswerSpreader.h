#pragma once

#include "EditedSet.h"
#include "platform/Platform.h"

#include <vector>

namespace quandrix::editing {

// A question whose right answer is to be stored elsewhere, before and after.
struct Respread {
    QuestionPlace place;
    EditedQuestion before, after;
};

// Draws the place of every right answer anew, as the bundled set's are drawn: a random integer
// from 1 to 3 for each question, independently in every category, except that no place is
// stored more than `longestRun` times running (the fifth of a run is drawn again from the
// other two places). The right answer moves to its new place; the wrong ones keep their order.
// Questions that name no right answer are left as they are.
class AnswerSpreader {
public:
    static constexpr int longestRun = 4;

    explicit AnswerSpreader(RandomSource& random) : random_(random) {}
    std::vector<Respread> spread(const EditedSet& set);

    // The question with its right answer stored at `place` (1 to 3).
    static EditedQuestion withRightAt(const EditedQuestion& question, int place);

private:
    int draw(int choices) { return static_cast<int>(random_.next() * choices) + 1; }

    RandomSource& random_;
};

} // namespace quandrix::editing
