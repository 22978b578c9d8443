#pragma once

#include "Question.h"
#include "QuestionSetFile.h"

#include <vector>

namespace quandrix::qset {

// The questions of a set as the game would ask them, their texts without padding, each with
// "Category question N" as its origin. Records the file does not hold in full are left out,
// and a record whose right-answer digit names no answer gets 0 as its right answer.
std::vector<Question> readSetQuestions(const QuestionSetFile& set);

} // namespace quandrix::qset
