#include "SetQuestions.h"

#include "Categories.h"

namespace quandrix::qset {

namespace {
using namespace qsetformat;

std::string trimmed(const std::string& field) {
    const auto first = field.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return field.substr(first, field.find_last_not_of(' ') - first + 1);
}

Question record(const QuestionSetFile& set, int g, int n) {
    Question q;
    q.group = g;
    q.origin = std::string(categoryNames[g]) + " question " + std::to_string(n);
    q.question = trimmed(set.file->read(set.position(g, n), questionWidth));
    for (std::string& answer : q.answers)
        answer = trimmed(set.file->readNext(answerWidth));
    const double digit = readCountField(set.file->readNext(1));
    q.right = digit == 1 || digit == 2 || digit == 3 ? static_cast<int>(digit) : 0;
    return q;
}
} // namespace

std::vector<Question> readSetQuestions(const QuestionSetFile& set) {
    std::vector<Question> questions;
    for (int g = 0; g < groupCount; ++g)
        for (int n = 1; n <= set.records(g); ++n) {
            if (std::int64_t{set.position(g, n)} - 1 + recordBytes > static_cast<std::int64_t>(set.size))
                break;
            questions.push_back(record(set, g, n));
        }
    return questions;
}

} // namespace quandrix::qset
