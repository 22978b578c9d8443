#include "QsetFixture.h"
#include "questions/QuestionSetFormat.h"

#include <filesystem>

namespace quandrix::qset::test {
namespace {

using namespace qsetformat;

// A clean set of six questions, one per group, to be damaged by each test.
class Check : public QsetFixture {
  protected:
    void SetUp() override {
        write("q.tsv", sixCategorySource());
        ASSERT_EQ(run({"build", path("q.tsv"), "-o", path("SET.001")}), 0) << err;
        bytes = read(path("SET.001"));
    }
    int check() {
        write("SET.001", bytes);
        return run({"check", path("SET.001")});
    }
    bool reports(const std::string &problem) const {
        return out.find(path("SET.001") + ": " + problem) != std::string::npos;
    }
    std::string bytes;
};

TEST_F(Check, PassesACleanSetAndCountsWhereTheRightAnswersLie) {
    EXPECT_EQ(check(), 0) << out;
    EXPECT_NE(out.find("no problems found"), std::string::npos) << out;
    EXPECT_NE(out.find("Geography 0 / 1 / 0"), std::string::npos) << out;
}

TEST_F(Check, ReportsATruncatedSet) {
    bytes.resize(bytes.size() - 100); // the Sport question loses its answers
    EXPECT_EQ(check(), 1);
    EXPECT_TRUE(reports("the header promises 6 questions in 1710 bytes, but the file is 1610 bytes long"))
        << out;
    EXPECT_TRUE(reports("Sport questions 1 to 1 lie wholly or partly beyond the end of the file")) << out;
    EXPECT_NE(out.find("2 problems found"), std::string::npos) << out;
}

TEST_F(Check, ReportsAHeaderShorterThanItsCounts) {
    bytes = "   3";
    EXPECT_EQ(check(), 1);
    EXPECT_TRUE(reports("the file is 4 bytes long, shorter than the 24-byte header")) << out;
    EXPECT_TRUE(reports("the set has no Sport questions")) << out;
    EXPECT_TRUE(reports("Entertainment questions 1 to 3 lie wholly or partly beyond the end")) << out;
}

struct Fault {
    const char *what;
    std::size_t at;    // byte offset in the file
    std::string bytes; // written there
    std::string problem;
};

const Fault faults[] = {
    {"digit 4", headerBytes + 280, "4",
     "Entertainment question 1: the right-answer digit is \"4\", not 1, 2 or 3"},
    {"digit space", headerBytes + 280, " ",
     "Entertainment question 1: the right-answer digit is \" \", not 1, 2 or 3"},
    {"digit zero byte", headerBytes + 280, std::string(1, '\0'),
     "Entertainment question 1: the right-answer digit is byte 0x00, not 1, 2 or 3"},
    {"blank question", headerBytes + 0, std::string(100, ' '),
     "Entertainment question 1: the question is blank"},
    {"blank answer", headerBytes + 160, std::string(60, ' '), "Entertainment question 1: answer 2 is blank"},
    {"leading spaces", headerBytes + 100, "  Piano", "Entertainment question 1: answer 1 starts with spaces"},
    {"identical answers", headerBytes + 220, "Piano",
     "Entertainment question 1: answers 1 and 3 are the same"},
    {"undefined byte", headerBytes + 5, "\x81",
     "Entertainment question 1: the question holds a character the game cannot show (byte 0x81)"},
    {"count not a number", 0, "ab",
     "the Entertainment count \"ab 1\" is not a whole number of questions; the game reads it as 0"},
};

void PrintTo(const Fault &fault, std::ostream *os) {
    *os << fault.what;
}

class SetFault : public Check, public testing::WithParamInterface<Fault> {};

TEST_P(SetFault, IsReported) {
    const Fault &fault = GetParam();
    bytes.replace(fault.at, fault.bytes.size(), fault.bytes);
    EXPECT_EQ(check(), 1);
    EXPECT_TRUE(reports(fault.problem)) << out;
}

INSTANTIATE_TEST_SUITE_P(EachKind, SetFault, testing::ValuesIn(faults), [](const auto &info) {
    std::string name = info.param.what;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

TEST_F(Check, ReportsRepeatedQuestionsAndEmptyGroups) {
    write("two.tsv", "category\tquestion\tanswer1\tanswer2\tanswer3\tcorrect\n"
                     "History\tWho?\tA\tB\tC\t1\n");
    ASSERT_EQ(run({"build", path("two.tsv"), "-o", path("SET.001")}), 0);
    EXPECT_NE(err.find("warning: the set has no Sport questions"), std::string::npos) << err;
    bytes = read(path("SET.001"));
    bytes.replace(11, 1, "2");
    bytes += bytes.substr(24, 281);
    EXPECT_EQ(check(), 1);
    EXPECT_TRUE(reports("History question 2: repeats question 1")) << out;
    EXPECT_TRUE(reports(
        "the set has no Geography questions: every Geography square would ask the question that follows"))
        << out;
}

TEST_F(Check, NeverCreatesAMissingSet) {
    EXPECT_EQ(run({"check", path("NONE.001")}), 1);
    EXPECT_NE(err.find(path("NONE.001") + ": no such file"), std::string::npos) << err;
    EXPECT_EQ(run({"dump", path("NONE.001")}), 1);
    EXPECT_FALSE(std::filesystem::exists(path("NONE.001")));
}

} // namespace
} // namespace quandrix::qset::test
