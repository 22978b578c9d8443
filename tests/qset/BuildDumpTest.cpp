#include "QsetFixture.h"
#include "questions/BinaryFile.h"
#include "questions/QuestionSetFormat.h"

namespace quandrix::qset::test {
namespace {

using BuildAndDump = QsetFixture;

TEST_F(BuildAndDump, GroupsInHeaderOrderWithRightJustifiedCountsAndPaddedFields) {
    // Sources in no particular category order; the set groups them, keeping order within a group.
    write("a.tsv", "category\tquestion\tanswer1\tanswer2\tanswer3\tcorrect\n"
                   "Sport\tSport one?\tA\tB\tC\t1\n"
                   "Entertainment\tEntertainment one?\tD\tE\tF\t3\n");
    write("b.tsv", "category\tquestion\tanswer1\tanswer2\tanswer3\tcorrect\n"
                   "Sport\tSport two?\tG\tH\tI\t2\n");
    ASSERT_EQ(run({"build", path("a.tsv"), path("b.tsv"), "-o", path("SET.001")}), 0) << err;
    const std::string bytes = read(path("SET.001"));
    ASSERT_EQ(bytes.size(), 24u + 3 * 281);
    EXPECT_EQ(bytes.substr(0, 24), "   1   0   0   0   0   2");
    const std::string first = bytes.substr(24, 281);
    EXPECT_EQ(first, "Entertainment one?" + std::string(82, ' ') + "D" + std::string(59, ' ') + "E" +
                         std::string(59, ' ') + "F" + std::string(59, ' ') + "3");

    std::string error;
    auto file = BinaryFile::open(path("SET.001"), &error);
    const auto counts = readHeaderCounts(*file);
    const QuestionRecord sportTwo =
        readRecord(*file, recordPosition(counts[0] + counts[1] + counts[2] + counts[3] + counts[4], 2));
    EXPECT_EQ(sportTwo.question.substr(0, 10), "Sport two?");
    EXPECT_EQ(sportTwo.rightAnswer, 2);
}

TEST_F(BuildAndDump, RoundTripsWindows1252Characters) {
    const std::string source = sixCategorySource();
    write("q.tsv", source);
    ASSERT_EQ(run({"build", path("q.tsv"), "-o", path("ONE.001")}), 0) << err;
    // "£", "é" and "–" are one byte each in the set
    EXPECT_NE(read(path("ONE.001")).find("\xA3"), std::string::npos);
    EXPECT_NE(read(path("ONE.001")).find("Mis\xE9rables"), std::string::npos);
    EXPECT_NE(read(path("ONE.001")).find("Day \x96 15"), std::string::npos);

    ASSERT_EQ(run({"dump", path("ONE.001")}), 0) << err;
    EXPECT_EQ(out, source); // the source is already in category order
    write("dumped.tsv", out);
    ASSERT_EQ(run({"build", path("dumped.tsv"), "-o", path("TWO.001")}), 0) << err;
    EXPECT_EQ(read(path("TWO.001")), read(path("ONE.001")));
}

TEST_F(BuildAndDump, ReadsCsvWithQuotedFieldsAndByteOrderMark) {
    write("q.csv",
          "\xEF\xBB\xBF"
          "correct,category,question,answer1,answer2,answer3,notes\r\n"
          "2,Geography,\"Which city, on the Danube, is Hungary's capital?\",Vienna,Budapest,Prague,\r\n"
          "\r\n"
          "1,Art & Literature,Who wrote \"Emma\"?,Jane Austen,\"Charlotte \"\"Currer Bell\"\" "
          "Brontë\",George Eliot,x\r\n");
    ASSERT_EQ(run({"build", path("q.csv"), "-o", path("SET.001")}), 0) << err;
    ASSERT_EQ(run({"dump", path("SET.001")}), 0) << err;
    EXPECT_EQ(out,
              "category\tquestion\tanswer1\tanswer2\tanswer3\tcorrect\n"
              "Geography\tWhich city, on the Danube, is Hungary's capital?\tVienna\tBudapest\tPrague\t2\n"
              "Art & Literature\tWho wrote \"Emma\"?\tJane Austen\tCharlotte \"Currer Bell\" Brontë\tGeorge "
              "Eliot\t1\n");
}

TEST_F(BuildAndDump, DumpQuotesWhatWouldNotReadBack) {
    // A set written by another tool may hold a tab or start a text with a quote.
    write("q.tsv", sixCategorySource());
    ASSERT_EQ(run({"build", path("q.tsv"), "-o", path("SET.001")}), 0) << err;
    std::string bytes = read(path("SET.001"));
    bytes.replace(24, 9, "\"Quoted\"\t");
    write("SET.001", bytes);
    ASSERT_EQ(run({"dump", path("SET.001")}), 0) << err;
    EXPECT_NE(out.find("Entertainment\t\"\"\"Quoted\"\"\ttrument has 88 keys?\"\tPiano\t"), std::string::npos)
        << out;
}

} // namespace
} // namespace quandrix::qset::test
