#pragma once

#include "Question.h"
#include "questions/QuestionSetFormat.h"

#include <array>
#include <string>
#include <vector>

namespace quandrix::qset {

struct CheckReport {
    std::array<double, qsetformat::groupCount> counts{}; // as the game reads them
    // For each group, how many questions name stored answer 1, 2 and 3 right (index 0: none).
    std::array<std::array<int, 4>, qsetformat::groupCount> rightAnswers{};
    std::vector<std::string> problems; // what a player would meet, one sentence each
    // The questions as the game would ask them, texts without padding, "Category question N" as
    // origin; records the file does not hold in full are left out, and a right-answer digit
    // that names no answer gives 0.
    std::vector<Question> questions;
};

// Reads the set at `path` as the game does. False, with a message in `error`, when it cannot
// be read at all.
bool checkQuestionSet(const std::string &path, CheckReport &report, std::string &error);

} // namespace quandrix::qset
