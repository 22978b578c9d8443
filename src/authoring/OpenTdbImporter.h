#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quandrix::qset {

struct ImportResult {
    std::string source; // our tab-separated source format, header line first
    int imported = 0;
    std::vector<std::string> skipped; // "question N: reason"
    std::string error;                // set when the export cannot be read at all
};

// The multiple-choice questions of an Open Trivia Database export (its API's answer, or the
// bare list of its results). Each keeps its right answer and the first two wrong ones; the
// right one goes to stored answer 1, 2, 3, 1, ... in turn within each of our categories, so
// the same export always gives the same source.
ImportResult importOpenTdb(std::string_view json);

// Lines "  Their category -> Our category" for the help, one per Open Trivia Database category.
std::string openTdbCategoryMap();

} // namespace quandrix::qset
