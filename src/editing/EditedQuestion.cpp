#include "EditedQuestion.h"

#include "questions/QuestionSetFormat.h"

namespace quandrix::editing {

int fieldWidth(Field field) {
    return field == Field::Question ? qsetformat::questionWidth : qsetformat::answerWidth;
}

std::string_view fieldName(Field field) {
    static constexpr std::array<std::string_view, 4> names = {"the question", "answer 1", "answer 2", "answer 3"};
    return names[static_cast<std::size_t>(field)];
}

const std::string& EditedQuestion::text(Field field) const {
    return field == Field::Question ? question : answers[static_cast<std::size_t>(field) - 1];
}

std::string& EditedQuestion::text(Field field) {
    return field == Field::Question ? question : answers[static_cast<std::size_t>(field) - 1];
}

} // namespace quandrix::editing
