#pragma once

#include "BinaryFile.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quandrix {

// The fixed-width layout of a question set: a header of six 4-byte counts, then records of
// 281 bytes grouped by category in the header's order.
namespace qsetformat {
inline constexpr int headerBytes = 24;
inline constexpr int countWidth = 4;
inline constexpr int questionWidth = 100;
inline constexpr int answerWidth = 60;
inline constexpr int recordBytes = 281;
inline constexpr int groupCount = 6;
// File groups in header order.
enum Group { Entertainment, Geography, History, ArtLiterature, Science, Sport };
} // namespace qsetformat

// A count field or right-answer digit: spaces are ignored wherever they stand, the rest is
// read as a decimal number up to the first character that cannot continue it; no digits
// read as 0.
double readCountField(std::string_view field);

// Rounds to the nearest whole number, a half to the even neighbour, into 16 bits.
std::int16_t roundToInt16(double value);

// The six header counts as read, in header order.
std::array<double, qsetformat::groupCount> readHeaderCounts(BinaryFile& file);

struct QuestionRecord {
    std::string question;               // UTF-8, leading spaces removed, trailing ones kept
    std::array<std::string, 3> answers; // likewise, in stored order
    int rightAnswer = 0;                // the digit as read: 1 to 3 name an answer, anything else none
};

// The 1-based byte position of record n of a group, B being the sum of the counts before it.
std::int32_t recordPosition(double countsBefore, int n);

QuestionRecord readRecord(BinaryFile& file, std::int32_t position);

// Leading spaces removed one at a time; a text of spaces only becomes empty.
std::string withoutLeadingSpaces(std::string text);

} // namespace quandrix
