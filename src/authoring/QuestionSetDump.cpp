#include "QuestionSetDump.h"

#include "Categories.h"
#include "QuestionSetFile.h"
#include "SourceLine.h"

namespace quandrix::qset {

namespace {
std::string withoutPadding(std::string text) {
    const auto last = text.find_last_not_of(' ');
    text.erase(last == std::string::npos ? 0 : last + 1);
    return text;
}
} // namespace

bool dumpQuestionSet(const std::string &path, std::ostream &out, std::ostream &notes, std::string &error) {
    const auto set = QuestionSetFile::open(path, error);
    if (!set)
        return false;
    if (set->missesRecords())
        notes << path
              << ": the file is shorter than its header promises; missing text comes out blank "
                 "(qset check tells more)\n";
    out << sourceHeaderLine();
    for (int g = 0; g < qsetformat::groupCount; ++g)
        for (int n = 1; n <= set->records(g); ++n) {
            QuestionRecord record = readRecord(*set->file, set->position(g, n));
            for (std::string &answer : record.answers)
                answer = withoutPadding(answer);
            out << sourceLine(categoryNames[g], withoutPadding(record.question), record.answers,
                              std::to_string(record.rightAnswer));
        }
    return true;
}

} // namespace quandrix::qset
