#include "QuestionSetFile.h"

#include "FileIo.h"

#include <cerrno>
#include <cmath>
#include <sys/stat.h>

namespace quandrix::qset {

std::unique_ptr<QuestionSetFile> QuestionSetFile::open(const std::string &path, std::string &error) {
    // Checked first, since opening a missing set would create it, as the game does.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        error = fileProblem(path, errno);
        return nullptr;
    }
    auto set = std::make_unique<QuestionSetFile>();
    set->file = BinaryFile::open(path, &error);
    if (!set->file)
        return nullptr;
    set->size = static_cast<std::uintmax_t>(info.st_size);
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
