#include "questions/QuestionSetFormat.h"
#include "TestSupport.h"
#include "questions/BinaryFile.h"
#include "questions/Cp1252.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quandrix {
namespace {

using test::TempDir;
using test::TestQuestion;

TEST(CountField, ReadsDigitsWhereverTheSpacesStand) {
    const std::pair<const char*, double> cases[] = {{"  95", 95},  {"95  ", 95},  {" 95 ", 95}, {"0095", 95},
                                                    {"9 5 ", 95},  {"    ", 0},   {"abc1", 0},  {"12x4", 12},
                                                    {"1.5 ", 1.5}, {"3.2.", 3.2}, {"-5  ", 0},  {"1", 1},
                                                    {" ", 0},      {"4", 4},      {"x", 0}};
    for (auto [field, expected] : cases)
        EXPECT_DOUBLE_EQ(readCountField(field), expected) << '"' << field << '"';
}

TEST(CountField, SportCountRoundsHalfToEven) {
    EXPECT_EQ(roundToInt16(2.5), 2);
    EXPECT_EQ(roundToInt16(3.5), 4);
    EXPECT_EQ(roundToInt16(60), 60);
    EXPECT_EQ(roundToInt16(9999), 9999);
}

TEST(RecordPosition, FollowsFromTheHeaderAlone) {
    // counts 120, 95, 150, 80, 110, 60: History comes after Entertainment and Geography
    EXPECT_EQ(recordPosition(120 + 95, 7) - 1, 62125);
    EXPECT_EQ(recordPosition(120 + 95 + 150 + 80 + 110, 1) - 1, 155979);
    EXPECT_EQ(recordPosition(0, 1), 25);
    EXPECT_EQ(24 + 281 * (120 + 95 + 150 + 80 + 110 + 60), 172839);
}

class RecordReading : public testing::Test {
protected:
    TempDir dir;
    std::unique_ptr<BinaryFile> open(const std::string& bytes) {
        std::string error;
        auto file = BinaryFile::open(dir.write("set.001", bytes), &error);
        EXPECT_TRUE(file) << error;
        return file;
    }
};

TEST_F(RecordReading, RemovesLeadingSpacesAndKeepsTrailingOnes) {
    const std::string twenty = "Twenty characters!!!";
    auto file = open(test::questionSetBytes({"   1", "    ", "    ", "    ", "    ", "    "},
                                            {{"   Who?", twenty + std::string(40, ' '),
                                              std::string(40, ' ') + twenty, std::string(60, ' '), '2'}}));
    const QuestionRecord record = readRecord(*file, 25);
    EXPECT_EQ(record.question, "Who?" + std::string(93, ' '));
    EXPECT_EQ(record.answers[0], twenty + std::string(40, ' '));
    EXPECT_EQ(record.answers[1], twenty);
    EXPECT_EQ(record.answers[2], "");
    EXPECT_EQ(record.rightAnswer, 2);
}

TEST_F(RecordReading, BlankQuestionReadsEmpty) {
    auto file = open(test::questionSetBytes({"   1"}, {{"", "a", "b", "c", '1'}}));
    EXPECT_EQ(readRecord(*file, 5).question, "");
}

TEST_F(RecordReading, RightAnswerDigitsThatNameNoAnswer) {
    for (char digit : {' ', '4', 'x', '0'}) {
        auto file = open(test::questionSetBytes({"   1"}, {{"Q", "a", "b", "c", digit}}));
        const int right = readRecord(*file, 5).rightAnswer;
        EXPECT_TRUE(right < 1 || right > 3) << "digit '" << digit << "'";
    }
}

TEST_F(RecordReading, RecordsPastTheEndReadBlank) {
    const std::string bytes = test::questionSetBytes({"   1"}, {{"Full question", "a", "b", "c", '3'}});
    auto whole = open(bytes);
    const QuestionRecord beyond = readRecord(*whole, 5 + 281);
    EXPECT_EQ(beyond.question, "");
    EXPECT_EQ(beyond.answers[0], "");
    EXPECT_EQ(beyond.rightAnswer, 0);

    // cut inside answer 2: answer 1 survives, the rest is blank and there is no right answer
    auto partial = open(bytes.substr(0, 4 + 100 + 60 + 10));
    const QuestionRecord cut = readRecord(*partial, 5);
    EXPECT_EQ(cut.question.substr(0, 13), "Full question");
    EXPECT_EQ(cut.answers[0].substr(0, 1), "a");
    EXPECT_EQ(cut.answers[1].substr(0, 1), "b");
    EXPECT_EQ(cut.answers[2], "");
    EXPECT_EQ(cut.rightAnswer, 0);
}

TEST_F(RecordReading, HeaderCountsInHeaderOrder) {
    auto file = open(test::questionSetWithCounts({120, 95, 150, 80, 110, 60}));
    const auto counts = readHeaderCounts(*file);
    EXPECT_EQ(counts, (std::array<double, 6>{120, 95, 150, 80, 110, 60}));
    auto blank = open(std::string(24, ' '));
    EXPECT_EQ(readHeaderCounts(*blank), (std::array<double, 6>{}));
    auto shortHeader = open("  12   7");
    EXPECT_EQ(readHeaderCounts(*shortHeader), (std::array<double, 6>{12, 7, 0, 0, 0, 0}));
}

TEST(BinaryFileOpen, CreatesAMissingSetEmptyAndNeverWrites) {
    TempDir dir;
    const auto path = (dir.path / "NEW.001").string();
    std::string error;
    auto file = BinaryFile::open(path, &error);
    ASSERT_TRUE(file) << error;
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    EXPECT_EQ(readHeaderCounts(*file), (std::array<double, 6>{}));
}

TEST(BinaryFileOpen, ReadOnlySetOpens) {
    TempDir dir;
    const auto path = dir.write("RO.001", test::questionSetWithCounts({1, 0, 0, 0, 0, 0}));
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    std::string error;
    EXPECT_TRUE(BinaryFile::open(path, &error)) << error;
}

TEST(BinaryFileOpen, UnopenableSetsSayWhy) {
    TempDir dir;
    const std::pair<std::string, const char*> cases[] = {
        {dir.path.string(), "folder"},
        {(dir.path / "missing-folder" / "SET.001").string(), "No such file or directory"},
        {"/dev/null", "not a regular file"},
    };
    for (const auto& [path, reason] : cases) {
        std::string error;
        EXPECT_FALSE(BinaryFile::open(path, &error)) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

TEST(Cp1252, DecodesToUtf8WithOwnTableForTheHighControls) {
    EXPECT_EQ(cp1252ToUtf8("\xA3"
                           "5 caf\xE9"),
              "£5 café");
    EXPECT_EQ(cp1252ToUtf8("\x80\x96\x93ok\x94"), "€–“ok”");
    EXPECT_EQ(cp1252ToUtf8("\x81\x8D\x8F\x90\x9D"), "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST(Cp1252, EncodesWhatTheCodePageHolds) {
    EXPECT_EQ(cp1252FromCodePoint(U'£'), '\xA3');
    EXPECT_EQ(cp1252FromCodePoint(U'–'), '\x96');
    EXPECT_EQ(cp1252FromCodePoint(U'€'), '\x80');
    EXPECT_EQ(cp1252FromCodePoint(U'A'), 'A');
    EXPECT_FALSE(cp1252FromCodePoint(U'Ω'));
    EXPECT_FALSE(cp1252FromCodePoint(0x81));
}

} // namespace
} // namespace quandrix
