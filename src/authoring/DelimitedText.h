#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quandrix::qset {

struct SourceRow {
    int line = 0; // where the row starts, counted from 1
    std::vector<std::string> fields;
};

struct SourceProblem {
    int line = 0;
    std::string message;
};

struct DelimitedText {
    std::vector<SourceRow> rows; // blank lines left out
    std::vector<SourceProblem> problems;
};

// Rows of tab- or comma-separated text. A field that starts with a double quote runs to the
// matching quote, may hold separators and line breaks, and writes a quote inside as two.
// A leading byte-order mark is skipped; lines may end in LF, CR LF or CR.
DelimitedText parseDelimited(std::string_view text, char separator);

} // namespace quandrix::qset
