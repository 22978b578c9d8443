#pragma once

#include "Question.h"

#include <string>
#include <vector>

namespace quandrix::qset {

struct BuiltSet {
    std::string bytes;               // the whole file; empty when there are errors
    std::vector<std::string> errors; // "file:line: message"
    std::vector<std::string> warnings;
};

// The question set holding `questions`, grouped in the header's order and keeping their
// order within a group.
BuiltSet buildQuestionSet(const std::vector<Question> &questions);

} // namespace quandrix::qset
