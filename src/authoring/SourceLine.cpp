#include "SourceLine.h"

namespace quandrix::qset {

namespace {
std::string field(std::string_view text) {
    const bool plain = text.find_first_of("\t\r\n") == std::string_view::npos && !text.starts_with('"');
    if (plain)
        return std::string(text);
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}
} // namespace

std::string sourceHeaderLine() {
    return "category\tquestion\tanswer1\tanswer2\tanswer3\tcorrect\n";
}

std::string sourceLine(std::string_view category, std::string_view question,
                       const std::array<std::string, 3> &answers, std::string_view right) {
    std::string line = field(category) + '\t' + field(question);
    for (const std::string &answer : answers)
        line += '\t' + field(answer);
    return line + '\t' + field(right) + '\n';
}

} // namespace quandrix::qset
