#include "state/NumText.h"
#include "game/Captions.h"

#include <gtest/gtest.h>

namespace quandrix {
namespace {

TEST(NumText, WritesNumbersWithBlankOrSignAndNoLeadingZero) {
    EXPECT_EQ(numtext(2), " 2");
    EXPECT_EQ(numtext(37), " 37");
    EXPECT_EQ(numtext(0), " 0");
    EXPECT_EQ(numtext(-4), "-4");
    EXPECT_EQ(numtext(0.8f), " .8");
    EXPECT_EQ(numtext(1.2f), " 1.2");
    EXPECT_EQ(numtext(12.6f), " 12.6");
    EXPECT_EQ(numtext(-0.5f), "-.5");
    EXPECT_EQ(numtext(0.19f), " .19");
}

TEST(NumText, SinglePrecisionShowsSevenDigitsAndDoubleFifteen) {
    EXPECT_EQ(numtext(1.0f / 3.0f), " .3333333");
    EXPECT_EQ(numtext(1.0 / 3.0), " .333333333333333");
    // a money sum carried in single precision reads as the intended amount
    EXPECT_EQ(numtext(static_cast<float>(0.8 + 0.4f)), " 1.2");
}

struct MoneyCase {
    float pounds;
    const char* money;
    const char* panel;
    const char* collect;
};

class MoneyDisplay : public testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyDisplay, ShowsPoundsWithTwoDigits) {
    const MoneyCase& c = GetParam();
    EXPECT_EQ(moneytext(c.pounds), c.money);
    EXPECT_EQ(creditCaption(c.pounds), c.panel);
    EXPECT_EQ(collectCaption(c.pounds), c.collect);
}

INSTANTIATE_TEST_SUITE_P(Table, MoneyDisplay,
                         testing::Values(MoneyCase{0, "0.00", "£0.00", "COLLECT £0.00"},
                                         MoneyCase{0.19f, "0.00", "£0.00", "COLLECT £0.00"},
                                         MoneyCase{0.2f, " .20", "£ .20", "COLLECT £ .20"},
                                         MoneyCase{0.8f, " .80", "£ .80", "COLLECT £ .80"},
                                         MoneyCase{1, " 1.00", "£ 1.00", "COLLECT £ 1.00"},
                                         MoneyCase{1.2f, " 1.20", "£ 1.20", "COLLECT £ 1.20"},
                                         MoneyCase{5, " 5.00", "£ 5.00", "COLLECT £ 5.00"},
                                         MoneyCase{12.6f, " 12.60", "£ 12.60", "COLLECT £ 12.60"},
                                         MoneyCase{1.25f, " 1.25", "£ 1.25", "COLLECT £ 1.25"}));

TEST(NumText, TrimmedCountsForPassAndBonusCaptions) {
    EXPECT_EQ(trimmedNumtext(3), "3");
    EXPECT_EQ(trimmedNumtext(0), "0");
}

} // namespace
} // namespace quandrix
