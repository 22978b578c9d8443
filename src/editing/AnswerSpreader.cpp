#include "AnswerSpreader.h"

namespace quandrix::editing {

EditedQuestion AnswerSpreader::withRightAt(const EditedQuestion& question, int place) {
    EditedQuestion moved = question;
    std::vector<std::string> wrong;
    for (int a = 1; a <= 3; ++a)
        if (a != question.right)
            wrong.push_back(question.answers[static_cast<std::size_t>(a - 1)]);
    for (int a = 1, next = 0; a <= 3; ++a)
        moved.answers[static_cast<std::size_t>(a - 1)] =
            a == place ? question.answers[static_cast<std::size_t>(question.right - 1)] : wrong[static_cast<std::size_t>(next++)];
    moved.right = place;
    return moved;
}

std::vector<Respread> AnswerSpreader::spread(const EditedSet& set) {
    std::vector<Respread> changes;
    for (int g = 0; g < EditedSet::groupCount; ++g) {
        int last = 0, run = 0;
        for (std::size_t row = 0; row < set.group(g).size(); ++row) {
            const EditedQuestion& q = set.group(g)[row];
            if (q.right < 1 || q.right > 3) {
                last = 0, run = 0;
                continue;
            }
            int place = draw(3);
            if (place == last && run == longestRun) {
                place = draw(2);
                place += place >= last; // the two places other than `last`, in order
            }
            run = place == last ? run + 1 : 1;
            last = place;
            if (place != q.right)
                changes.push_back({{g, static_cast<int>(row)}, q, withRightAt(q, place)});
        }
    }
    return changes;
}

} // namespace quandrix::editing
