#pragma once

#include "Question.h"
#include "WordSplitter.h"

#include <array>
#include <vector>

namespace quandrix::qset {

// A question with the words of its texts, split once for every check.
struct QuestionWords {
    const Question* question = nullptr;
    std::vector<Word> text;
    std::array<std::vector<Word>, 3> answers;
    // The stored place of the right answer, 0 to 2, or -1 when the record names none.
    int right() const { return question->right >= 1 && question->right <= 3 ? question->right - 1 : -1; }
};

} // namespace quandrix::qset
