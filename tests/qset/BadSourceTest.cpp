#include "QsetFixture.h"

namespace quandrix::qset::test {
namespace {

const std::string header = "category\tquestion\tanswer1\tanswer2\tanswer3\tcorrect\n";

std::string tooManySport() {
    std::string lines = header;
    for (int n = 1; n <= 10000; ++n)
        lines += "Sport\tSport question " + std::to_string(n) + "?\tA\tB\tC\t1\n";
    return lines;
}

struct BadSource {
    const char *what;
    std::string name, text;
    std::string message; // the error line qset must print
};

const BadSource badSources[] = {
    {"over-long question", "q.tsv", header + "Sport\t" + std::string(101, 'x') + "\tA\tB\tC\t1\n",
     "q.tsv:2: the question is 101 characters long; at most 100 fit"},
    {"over-long answer", "q.tsv", header + "Sport\tWho?\tA\t" + std::string(60, 'y') + "é\tC\t1\n",
     "q.tsv:2: answer 2 is 61 characters long; at most 60 fit"},
    {"character outside Windows-1252", "q.tsv", header + "Sport\tWho?\tA\tB\tGo → on\t1\n",
     "q.tsv:2: answer 3 holds \"→\" (U+2192) at character 4, which Windows-1252 cannot hold"},
    {"broken UTF-8", "q.tsv", header + "Sport\tWho\xE9?\tA\tB\tC\t1\n",
     "q.tsv:2: the question is not valid UTF-8 at character 4"},
    {"missing column", "q.tsv", header + "Sport\tWho?\tA\tB\tC\t1\nSport\tWhat?\tA\tB\tC\n",
     "q.tsv:3: missing column \"correct\" (the line has 5 fields)"},
    {"header without a column", "q.tsv",
     "category\tquestion\tanswer1\tanswer2\tcorrect\nSport\tWho?\tA\tB\t1\n",
     "q.tsv:1: the header line lacks the column(s) answer3"},
    {"unknown category", "q.tsv", header + "Music\tWho?\tA\tB\tC\t1\n",
     "q.tsv:2: unknown category \"Music\"; use one of Entertainment, Geography, History, Art & Literature, "
     "Science & Nature, Sport"},
    {"right answer out of range", "q.tsv", header + "Sport\tWho?\tA\tB\tC\t4\n",
     "q.tsv:2: the right answer is \"4\"; it must be 1, 2 or 3"},
    {"more than 9999 in a group", "q.tsv", tooManySport(),
     "q.tsv:10001: the 10000th Sport question; a set holds at most 9999 questions in each category"},
    {"blank answer", "q.tsv", header + "Sport\tWho?\tA\t  \tC\t1\n", "q.tsv:2: answer 2 is blank"},
    {"identical answers", "q.tsv", header + "Sport\tWho?\tA\tB\tA \t1\n",
     "q.tsv:2: answer 1 and answer 3 are the same"},
    {"repeated question", "q.tsv", header + "Sport\tWho?\tA\tB\tC\t1\nSport\tWho?\tD\tE\tF\t2\n",
     "q.tsv:3: repeats the Sport question of "},
    {"extra field", "q.tsv", header + "Sport\tWho?\tA\tB\tC\t1\textra\n",
     "q.tsv:2: the line has 7 fields but the header names 6"},
    {"quote never closed", "q.csv",
     "category,question,answer1,answer2,answer3,correct\nSport,\"Who?,A,B,C,1\n",
     "q.csv:2: a quoted field is never closed"},
    {"text after a closing quote", "q.csv",
     "category,question,answer1,answer2,answer3,correct\nSport,\"Who\"?,A,B,C,1\n",
     "q.csv:2: text follows the closing quote of field 2"},
    {"line break inside a question", "q.csv",
     "category,question,answer1,answer2,answer3,correct\nSport,\"Who\nwon?\",A,B,C,1\n",
     "q.csv:2: the question holds a line break, tab or other control character"},
    {"empty file", "q.tsv", "", "q.tsv: the file is empty"},
};

void PrintTo(const BadSource &bad, std::ostream *os) {
    *os << bad.what;
}

class BadSourceTest : public QsetFixture, public testing::WithParamInterface<BadSource> {};

TEST_P(BadSourceTest, ReportsFileAndLineAndWritesNothing) {
    const BadSource &bad = GetParam();
    write(bad.name, bad.text);
    EXPECT_EQ(run({"build", path(bad.name), "-o", path("SET.001")}), 1);
    EXPECT_NE(err.find(path(bad.message)), std::string::npos) << err;
    EXPECT_EQ(files(), std::vector<std::string>{bad.name}) << "no set and no temporary file";
}

INSTANTIATE_TEST_SUITE_P(EachKind, BadSourceTest, testing::ValuesIn(badSources),
                         [](const auto &info) { return caseName(info.param.what); });

using BuildFailure = QsetFixture;

TEST_F(BuildFailure, LeavesAnEarlierSetAsItWas) {
    write("good.tsv", sixCategorySource());
    write("bad.tsv", header + "Sport\tWho?\tA\tB\tC\t0\n");
    ASSERT_EQ(run({"build", path("good.tsv"), "-o", path("SET.001")}), 0) << err;
    const std::string before = read(path("SET.001"));
    EXPECT_EQ(run({"build", path("good.tsv"), path("bad.tsv"), "-o", path("SET.001")}), 1);
    EXPECT_EQ(read(path("SET.001")), before);
    EXPECT_EQ(files(), (std::vector<std::string>{"SET.001", "bad.tsv", "good.tsv"}));
}

TEST_F(BuildFailure, NamesAMissingSourceAndAMissingFolder) {
    write("good.tsv", sixCategorySource());
    EXPECT_EQ(run({"build", path("none.tsv"), "-o", path("SET.001")}), 1);
    EXPECT_NE(err.find(path("none.tsv") + ": no such file"), std::string::npos) << err;
    EXPECT_EQ(run({"build", path("good.tsv"), "-o", path("no/folder/SET.001")}), 1);
    EXPECT_NE(err.find("cannot write there"), std::string::npos) << err;
    EXPECT_EQ(files(), std::vector<std::string>{"good.tsv"});
}

} // namespace
} // namespace quandrix::qset::test
