#pragma once

#include "EditedQuestion.h"

#include <string>
#include <string_view>

namespace quandrix::editing {

// Find as you type: whether a question's text or any of its answers holds what the author
// typed, letters of either case alike (ASCII letters folded; others as typed).
class QuestionFinder {
public:
    explicit QuestionFinder(std::string_view typed);
    bool empty() const { return needle_.empty(); }
    bool matches(const EditedQuestion& question) const;

private:
    bool holds(std::string_view text) const;

    std::string needle_; // lower case
};

} // namespace quandrix::editing
