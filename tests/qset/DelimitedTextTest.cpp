#include "authoring/DelimitedText.h"

#include <gtest/gtest.h>

namespace quandrix::qset {
namespace {

TEST(DelimitedText, SplitsQuotedAndPlainFieldsAndCountsLines) {
    const DelimitedText table = parseDelimited("\xEF\xBB\xBF"
                                               "a,\"b,c\",\"say \"\"hi\"\"\"\r\n"
                                               "\n"
                                               "\"two\nlines\",x\n"
                                               "last,,\"\"",
                                               ',');
    ASSERT_TRUE(table.problems.empty()) << table.problems[0].message;
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[0].fields, (std::vector<std::string>{"a", "b,c", "say \"hi\""}));
    EXPECT_EQ(table.rows[1].fields, (std::vector<std::string>{"two\nlines", "x"}));
    EXPECT_EQ(table.rows[1].line, 3);
    EXPECT_EQ(table.rows[2].fields, (std::vector<std::string>{"last", "", ""}));
    EXPECT_EQ(table.rows[2].line, 5);
}

TEST(DelimitedText, KeepsQuotesInsideAPlainTabField) {
    const DelimitedText table = parseDelimited("Who said \"Hi\"?\tx\r\n", '\t');
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].fields, (std::vector<std::string>{"Who said \"Hi\"?", "x"}));
}

} // namespace
} // namespace quandrix::qset
