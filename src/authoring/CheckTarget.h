#pragma once

#include "Question.h"
#include "QuestionSetChecker.h"

#include <string>
#include <vector>

namespace quandrix::qset {

// What qset check was given, read: one question set, or the sources of one.
struct CheckTarget {
    std::string name;                // the set's path, or the sources' names
    std::string where;               // put before each location: the set's path and ": "; empty for sources,
                                     // whose locations are "file:line" already
    CheckReport report;              // problems; counts and right-answer places as the set holds them
    std::vector<Question> questions; // for the lint, in set order
};

// Whether a file is a source rather than a question set: its name ends in .tsv, .csv or .txt,
// or its first line names the columns "category" and "question". A set has no mark of its
// own, so anything else is taken for one.
bool isSource(const std::string& path);

// Reads one question set, or any number of sources as qset build would put them in a set.
// False, with a message in `error`, when a set cannot be read at all; a source that cannot be
// read is one of its problems, as qset build reports it.
bool readCheckTarget(const std::vector<std::string>& files, CheckTarget& target, std::string& error);

} // namespace quandrix::qset
