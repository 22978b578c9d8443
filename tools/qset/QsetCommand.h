#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quandrix::qset {

// Runs qset with the arguments after the program name; returns the exit status:
// 0 success, 1 bad input, a set with problems or, for check --strict, one with warnings,
// 2 a wrong command line.
int runQset(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

} // namespace quandrix::qset
