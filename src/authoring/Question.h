#pragma once

#include <array>
#include <string>

namespace quandrix::qset {

// One question ready to be written into a set: texts in Windows-1252, already checked to fit.
struct Question {
    int group = 0; // file group, in header order
    std::string question;
    std::array<std::string, 3> answers;
    int right = 1;      // 1 to 3
    std::string origin; // "file:line", for messages
};

} // namespace quandrix::qset
