#include "QuestionFinder.h"

#include <algorithm>

namespace quandrix::editing {

namespace {
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
} // namespace

QuestionFinder::QuestionFinder(std::string_view typed) {
    std::transform(typed.begin(), typed.end(), std::back_inserter(needle_), lower);
}

bool QuestionFinder::holds(std::string_view text) const {
    return std::search(text.begin(), text.end(), needle_.begin(), needle_.end(),
                       [](char a, char b) { return lower(a) == b; }) != text.end();
}

bool QuestionFinder::matches(const EditedQuestion& question) const {
    if (needle_.empty())
        return true;
    return std::any_of(allFields.begin(), allFields.end(), [&](Field field) { return holds(question.text(field)); });
}

} // namespace quandrix::editing
