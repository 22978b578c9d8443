#pragma once

#include "questions/BinaryFile.h"
#include "questions/QuestionSetFormat.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace quandrix::qset {

// A question set opened to be read as the game reads it. Unlike the game, the tool never
// creates a missing file: naming one that does not exist is a mistake to report.
struct QuestionSetFile {
    std::unique_ptr<BinaryFile> file;
    std::array<double, qsetformat::groupCount> counts{}; // as the game holds them
    std::uintmax_t size = 0;

    static std::unique_ptr<QuestionSetFile> open(const std::string &path, std::string &error);

    double countsBefore(int group) const;
    // How many records of a group the game can ask for: 1 to the count, rounded up.
    int records(int group) const;
    std::int32_t position(int group, int n) const { return recordPosition(countsBefore(group), n); }
    // Bytes the header promises: the header and every record.
    double promisedSize() const;
    // Whether the header promises records that the file does not hold in full.
    bool missesRecords() const { return countsBefore(qsetformat::groupCount) > 0 && size < promisedSize(); }
};

} // namespace quandrix::qset
