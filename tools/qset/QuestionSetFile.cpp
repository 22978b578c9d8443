#include "QuestionSetFile.h"

#include <cmath>
#include <filesystem>

namespace quandrix::qset {

std::unique_ptr<QuestionSetFile> QuestionSetFile::open(const std::string &path, std::string &error) {
    std::error_code failure;
    const auto status = std::filesystem::status(path, failure);
    if (!std::filesystem::exists(status)) {
        error = path + ": no such file";
        return nullptr;
    }
    auto set = std::make_unique<QuestionSetFile>();
    set->file = BinaryFile::open(path, &error);
    if (!set->file)
        return nullptr;
    set->size = std::filesystem::file_size(path, failure);
    set->counts = readHeaderCounts(*set->file);
    set->counts[qsetformat::Sport] = roundToInt16(set->counts[qsetformat::Sport]);
    return set;
}

double QuestionSetFile::countsBefore(int group) const {
    double before = 0;
    for (int g = 0; g < group; ++g)
        before += counts[g];
    return before;
}

int QuestionSetFile::records(int group) const {
    return static_cast<int>(std::ceil(counts[group]));
}

double QuestionSetFile::promisedSize() const {
    return qsetformat::headerBytes + qsetformat::recordBytes * countsBefore(qsetformat::groupCount);
}

} // namespace quandrix::qset
