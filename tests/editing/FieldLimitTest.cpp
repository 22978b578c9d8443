// What the author sees under a field while typing: characters left, the characters the code
// page cannot hold with what to write instead, and whether the text could be saved.
#include "editing/FieldLimit.h"

#include <gtest/gtest.h>

namespace quandrix::editing {
namespace {

struct LimitCase {
    const char* what;
    std::string text;
    Field field;
    int left;
    std::vector<std::pair<int, std::string>> marks; // character, what to use instead
    std::string problem;
};

class FieldLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(FieldLimits, ShowWhatTheSetCanHold) {
    const LimitCase& c = GetParam();
    const FieldLimit limit = fieldLimit(c.text, c.field);
    EXPECT_EQ(limit.left, c.left);
    std::vector<std::pair<int, std::string>> marks;
    for (const CodePageMark& mark : limit.marks)
        marks.emplace_back(mark.character, mark.instead);
    EXPECT_EQ(marks, c.marks);
    EXPECT_EQ(limit.problem, c.problem);
}

INSTANTIATE_TEST_SUITE_P(
    Editing, FieldLimits,
    testing::Values(
        LimitCase{"plain", "Paris", Field::Answer1, 55, {}, ""},
        LimitCase{"accents count one each", "Zoë Brontë", Field::Answer2, 50, {}, ""},
        LimitCase{"padding does not count", "  Paris  ", Field::Answer3, 55, {}, ""},
        LimitCase{"full", std::string(100, 'q'), Field::Question, 0, {}, ""},
        LimitCase{"one over", std::string(61, 'a'), Field::Answer1, -1, {}, "is 61 characters long; at most 60 fit"},
        LimitCase{"blank", "   ", Field::Question, 100, {}, "is blank"},
        LimitCase{"a minus sign", "5 \u2212 3", Field::Answer1, 55, {{3, "- (a hyphen)"}},
                  "holds \"\u2212\" (U+2212) at character 3, which Windows-1252 cannot hold"},
        LimitCase{"Polish and Greek", "Łódź α", Field::Answer1, 54, {{1, "L"}, {4, "z"}, {6, "\"alpha\""}},
                  "holds \"Ł\" (U+0141) at character 1, which Windows-1252 cannot hold"},
        LimitCase{"a tab", "a\tb", Field::Answer1, 57, {}, "holds a line break, tab or other control character (\\x09 at character 2)"}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

} // namespace
} // namespace quandrix::editing
