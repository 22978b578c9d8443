#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quandrix::editing {

// Names a question for as long as the editor runs, wherever it moves.
using QuestionId = std::uint32_t;

// The four texts of a question, in record order.
enum class Field { Question, Answer1, Answer2, Answer3 };
inline constexpr std::array<Field, 4> allFields = {Field::Question, Field::Answer1, Field::Answer2, Field::Answer3};

// How many characters of the code page the field holds in a question set.
int fieldWidth(Field field);
// "the question", "answer 1", ...: as messages name the field.
std::string_view fieldName(Field field);

// A question as the author writes it: UTF-8 texts, and which answer is right (1 to 3; 0 when
// the file it came from named none).
struct EditedQuestion {
    QuestionId id = 0;
    std::string question;
    std::array<std::string, 3> answers;
    int right = 1;

    const std::string& text(Field field) const;
    std::string& text(Field field);
};

} // namespace quandrix::editing
