#pragma once

#include <string_view>

namespace quandrix::qset {

// Whether a folded word carries no subject of its own: the grammar of English ("the", "which",
// "was") and the words quiz questions are made of ("name", "called", "known"). Such words say
// nothing about the answer, so they never count as giving it away nor make two questions alike.
bool isStopWord(std::string_view folded);

} // namespace quandrix::qset
