#pragma once

#include <string>
#include <string_view>

namespace quandrix::qset {

std::string generalHelp();
// The help of one command, or empty when there is no such command.
std::string commandHelp(std::string_view command);

} // namespace quandrix::qset
