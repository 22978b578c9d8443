#pragma once

#include "Question.h"

#include <string>
#include <string_view>
#include <vector>

namespace quandrix::qset {

struct SourceReading {
    std::vector<Question> questions;
    std::vector<std::string> errors; // "file:line: message"
};

// The questions of one source text, read after those already in `into`. A name ending in
// .csv means comma-separated, any other tab-separated. The first row names the columns
// category, question, answer1, answer2, answer3 and correct in any order; others are ignored.
void readSource(const std::string &name, std::string_view text, SourceReading &into);

// The same for a file on disk.
void readSourceFile(const std::string &path, SourceReading &into);

} // namespace quandrix::qset
