// Opening and saving: both formats round-trip byte for byte through qset, a set with errors
// is refused with a message naming the question, a save is whole or not at all, and a file
// changed on disk since it was read is told apart.
#include "QsetCommand.h"
#include "TestSupport.h"
#include "editing/AnswerSpreader.h"
#include "editing/SetFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace quandrix::editing {
namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

int qset(const std::vector<std::string>& args, std::string& out) {
    std::ostringstream o, e;
    const int status = qset::runQset(args, o, e);
    out = o.str() + e.str();
    return status;
}

OpenedSet bundled() {
    OpenedSet opened;
    std::vector<std::string> sources;
    for (const char* name : {"entertainment", "geography", "history", "art_literature", "science_nature", "sport"})
        sources.push_back(std::string(QUANDRIX_QUESTIONS_DIR) + "/" + name + ".tsv");
    std::string error;
    EXPECT_TRUE(openSetFiles(sources, opened, error)) << error;
    EXPECT_TRUE(opened.problems.empty());
    return opened;
}

TEST(SetFiles, BothFormatsRoundTripThroughQset) {
    test::TempDir dir;
    const OpenedSet opened = bundled();
    const std::string set = (dir.path / "SET.001").string(), source = (dir.path / "set.tsv").string();
    std::string error, out;
    ASSERT_TRUE(saveSet(opened.set, set, SetFormat::QuestionSet, error)) << error;
    ASSERT_TRUE(saveSet(opened.set, source, SetFormat::Source, error)) << error;

    ASSERT_EQ(qset({"dump", set}, out), 0);
    EXPECT_EQ(out, readFile(source)); // the set dumps to the very source saved beside it
    const std::string rebuilt = (dir.path / "REBUILT.001").string();
    ASSERT_EQ(qset({"build", source, "-o", rebuilt}, out), 0) << out;
    EXPECT_EQ(readFile(rebuilt), readFile(set)); // and the source builds the very set

    OpenedSet again; // and the editor reads both back as it saved them
    ASSERT_TRUE(openSetFiles({set}, again, error)) << error;
    const std::string resaved = (dir.path / "RESAVED.001").string();
    ASSERT_TRUE(saveSet(again.set, resaved, SetFormat::QuestionSet, error)) << error;
    EXPECT_EQ(readFile(resaved), readFile(set));
}

struct RefusalCase {
    const char* what;
    void (*spoil)(EditedSet&);
    std::string message;
};

class Refusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, NameTheQuestionAndLeaveTheFileAsItWas) {
    test::TempDir dir;
    OpenedSet opened = bundled();
    GetParam().spoil(opened.set);
    const std::string path = dir.write("KEPT.001", "the set saved before");
    std::string error;
    EXPECT_FALSE(saveSet(opened.set, path, SetFormat::QuestionSet, error));
    EXPECT_EQ(error, GetParam().message);
    EXPECT_EQ(readFile(path), "the set saved before");
}

INSTANTIATE_TEST_SUITE_P(
    Editing, Refusals,
    testing::Values(
        RefusalCase{"blank", [](EditedSet& s) { s.setText({2, 11}, Field::Answer2, " "); },
                    "History question 12: answer 2 is blank"},
        RefusalCase{"too long", [](EditedSet& s) { s.setText({0, 0}, Field::Question, std::string(101, 'x')); },
                    "Entertainment question 1: the question is 101 characters long; at most 100 fit"},
        RefusalCase{"code page", [](EditedSet& s) { s.setText({5, 2}, Field::Answer3, "Łódź"); },
                    "Sport question 3: answer 3 holds \"Ł\" (U+0141) at character 1, which Windows-1252 cannot hold"},
        RefusalCase{"no right answer", [](EditedSet& s) { s.setRight({1, 4}, 0); },
                    "Geography question 5: no answer is marked right"},
        RefusalCase{"repeat", [](EditedSet& s) { s.insert({4, 3}, s.fresh(s.at({4, 0}))); },
                    "Science & Nature question 4: repeats the Science & Nature question of Science & Nature question 1"},
        RefusalCase{"full category",
                    [](EditedSet& s) {
                        for (int n = static_cast<int>(s.group(3).size()); n < 10000; ++n) {
                            EditedQuestion q = s.at({3, 0});
                            q.question = "Question " + std::to_string(n);
                            s.insert({3, n}, s.fresh(q));
                        }
                    },
                    "Art & Literature question 10000: the 10000th Art & Literature question; a set holds at most 9999 "
                    "questions in each category"}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(SetFiles, WarningsNeverBlockASave) {
    test::TempDir dir;
    OpenedSet opened = bundled();
    EditedQuestion q = opened.set.at({0, 0});
    q.answers = {"Spielberg", "Steven Spielberg directed it", "Lucas"}; // alike and long: warnings only
    opened.set.replace({0, 0}, q);
    std::string error;
    EXPECT_TRUE(saveSet(opened.set, (dir.path / "WARNED.001").string(), SetFormat::QuestionSet, error)) << error;
}

TEST(SetFiles, AFileThatCannotBeWrittenLeavesNothingBehind) {
    test::TempDir dir;
    const OpenedSet opened = bundled();
    std::filesystem::create_directory(dir.path / "folder");
    std::string error;
    EXPECT_FALSE(saveSet(opened.set, (dir.path / "folder").string(), SetFormat::QuestionSet, error));
    EXPECT_NE(error.find("folder"), std::string::npos) << error;
    EXPECT_FALSE(saveSet(opened.set, (dir.path / "missing" / "SET.001").string(), SetFormat::QuestionSet, error));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 1); // only "folder"
}

TEST(SetFiles, AStampTellsAFileChangedOnDisk) {
    test::TempDir dir;
    const std::string path = dir.write("SET.001", "one");
    const FileStamp read = FileStamp::of(path);
    EXPECT_TRUE(read.exists);
    EXPECT_EQ(FileStamp::of(path), read);
    std::filesystem::last_write_time(path, read.modified + std::chrono::seconds(2)); // another program writes
    EXPECT_NE(FileStamp::of(path), read);
    std::filesystem::remove(path);
    EXPECT_FALSE(FileStamp::of(path).exists);
}

TEST(SetFiles, AnOpenTdbExportOpensAsImported) {
    test::TempDir dir;
    const std::string path = dir.write("export.json", R"({"response_code":0,"results":[{"type":"multiple",
        "difficulty":"easy","category":"Geography","question":"What is the capital of Malta?",
        "correct_answer":"Valletta","incorrect_answers":["Sliema","Mdina","Rabat"]}]})");
    OpenedSet opened;
    std::string error;
    ASSERT_TRUE(openSetFiles({path}, opened, error)) << error;
    ASSERT_EQ(opened.set.group(1).size(), 1u);
    const EditedQuestion& q = opened.set.at({1, 0});
    EXPECT_EQ(q.question, "What is the capital of Malta?");
    EXPECT_EQ(q.answers[static_cast<std::size_t>(q.right - 1)], "Valletta");
}

TEST(AnswerSpreader, DrawsEachPlaceWithNoRunLongerThanFour) {
    EditedSet set;
    EditedQuestion q;
    q.answers = {"right", "wrong one", "wrong two"};
    for (int n = 0; n < 7; ++n) {
        q.question = "Question " + std::to_string(n);
        set.insert({2, n}, set.fresh(q));
    }
    test::ScriptedRandom random; // five 3s running: the fifth is drawn again from 1 and 2
    random.script({0.9, 0.9, 0.9, 0.9, 0.9, 0.6, 0.1, 0.5});
    const std::vector<Respread> spread = AnswerSpreader(random).spread(set);
    EXPECT_EQ(random.left(), 0u);
    std::vector<int> places(7, 1);
    for (const Respread& r : spread) {
        places[static_cast<std::size_t>(r.place.row)] = r.after.right;
        EXPECT_EQ(r.after.answers[static_cast<std::size_t>(r.after.right - 1)], "right");
        std::vector<std::string> wrong;
        for (int a = 1; a <= 3; ++a)
            if (a != r.after.right)
                wrong.push_back(r.after.answers[static_cast<std::size_t>(a - 1)]);
        EXPECT_EQ(wrong, (std::vector<std::string>{"wrong one", "wrong two"}));
    }
    EXPECT_EQ(places, (std::vector<int>{3, 3, 3, 3, 2, 1, 2}));
}

} // namespace
} // namespace quandrix::editing
