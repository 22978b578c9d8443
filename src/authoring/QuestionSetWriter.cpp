#include "QuestionSetWriter.h"

#include "Categories.h"
#include "questions/QuestionSetFormat.h"

#include <array>
#include <map>

namespace quandrix::qset {

namespace {
constexpr int maxPerGroup = 9999; // what a 4-character count can hold

std::string padded(const std::string &text, int width) {
    return text + std::string(static_cast<std::size_t>(width) - text.size(), ' ');
}

std::string countField(std::size_t count) {
    const std::string digits = std::to_string(count);
    return std::string(qsetformat::countWidth - digits.size(), ' ') + digits;
}

std::string record(const Question &q) {
    std::string bytes = padded(q.question, qsetformat::questionWidth);
    for (const std::string &answer : q.answers)
        bytes += padded(answer, qsetformat::answerWidth);
    bytes += static_cast<char>('0' + q.right);
    return bytes;
}

using Groups = std::array<std::vector<const Question *>, qsetformat::groupCount>;

void findRepeats(const Groups &groups, BuiltSet &out) {
    for (const auto &group : groups) {
        std::map<std::string, const Question *> seen;
        for (const Question *q : group)
            if (auto [first, isNew] = seen.emplace(q->question, q); !isNew)
                out.errors.push_back(q->origin + ": repeats the " + std::string(categoryNames[q->group]) +
                                     " question of " + first->second->origin);
    }
}
} // namespace

BuiltSet buildQuestionSet(const std::vector<Question> &questions) {
    Groups groups;
    for (const Question &q : questions)
        groups[q.group].push_back(&q);
    BuiltSet out;
    for (int g = 0; g < qsetformat::groupCount; ++g) {
        if (groups[g].size() > maxPerGroup)
            out.errors.push_back(groups[g][maxPerGroup]->origin + ": the 10000th " +
                                 std::string(categoryNames[g]) +
                                 " question; a set holds at most 9999 questions in each category");
        else if (groups[g].empty())
            out.warnings.push_back("the set has no " + std::string(categoryNames[g]) + " questions");
    }
    findRepeats(groups, out);
    if (!out.errors.empty())
        return out;
    for (const auto &group : groups)
        out.bytes += countField(group.size());
    for (const auto &group : groups)
        for (const Question *q : group)
            out.bytes += record(*q);
    return out;
}

} // namespace quandrix::qset
