#pragma once

#include <ostream>
#include <string>

namespace quandrix::qset {

// Writes the set at `path` to `out` in the tab-separated source format, header line first,
// each question as the game reads it without its padding. Notes about a damaged set go to
// `notes`. False, with a message in `error`, when the set cannot be read at all.
bool dumpQuestionSet(const std::string &path, std::ostream &out, std::ostream &notes, std::string &error);

} // namespace quandrix::qset
