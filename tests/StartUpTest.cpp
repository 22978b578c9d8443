#include "TestSupport.h"

#include <gtest/gtest.h>

namespace quandrix {
namespace {

using test::FormFixture;
using test::TempDir;

TEST(StartUp, FirstStartShowsTheInstructionAndCredits) {
    FormFixture f;
    const GameState& s = f.form.state;
    EXPECT_EQ(f.random.seeds, 1);
    EXPECT_EQ(s.loadedonce, 1);
    EXPECT_TRUE(s.qsetpath.empty());
    EXPECT_FLOAT_EQ(s.credit, 0.8f);
    EXPECT_EQ(s.valuecolour[1], 0x00FFFFu);
    EXPECT_EQ(s.valuecolour[2], 0xFF0000u);
    EXPECT_EQ(s.valuecolour[3], 0x004000u);
    EXPECT_FALSE(f.form.window.Gauge1.visible);
    EXPECT_FALSE(f.form.window.mhgauge1.visible);
    EXPECT_NE(f.form.window.Text8.text.find("Change Question Set"), std::string::npos);
    const std::string& credits = f.form.window.Text9.text;
    EXPECT_NE(credits.find("\r\nProgramme Design and SourceCode\r\n"), std::string::npos);
    EXPECT_NE(credits.back(), '\n');
}

TEST(StartUp, StatisticsOfALoadedSet) {
    TempDir dir;
    FormFixture f;
    f.loadSet(dir.write("QSET.001", test::questionSetWithCounts({120, 95, 150, 80, 110, 60})));
    EXPECT_EQ(f.dialogs.lastTitle, "Select Question Set");
    EXPECT_EQ(f.dialogs.lastFilter, "Question Sets|*.00?|All Files|*.*");
    EXPECT_EQ(f.form.window.Text8.text, "Entertainment Questions: 120\r\n"
                                        "Geography Questions: 95\r\n"
                                        "History Questions: 150\r\n"
                                        "Art & Literature Questions: 80\r\n"
                                        "Science & Nature Questions: 110\r\n"
                                        "Sport Questions: 60\r\n"
                                        "\r\n"
                                        "Total Questions in Database: 615\r\n"
                                        "\r\n");
}

TEST(StartUp, CursorsAreDrawnInHeaderOrderAndEmptyGroupsGetOne) {
    TempDir dir;
    FormFixture f;
    f.loadSet(dir.write("QSET.001", test::questionSetWithCounts({10, 20, 0, 40, 50, 60})),
              {0.0, 0.5, 0.99, 0.25, 0.999, 0.5});
    const GameState& s = f.form.state;
    EXPECT_EQ(s.entnext, 1);
    EXPECT_EQ(s.geonext, 11);
    EXPECT_EQ(s.hisnext, 1);
    EXPECT_EQ(s.artnext, 11);
    EXPECT_EQ(s.scinext, 50);
    EXPECT_EQ(s.sportnext, 31);
    EXPECT_EQ(f.random.left(), 0u);
}

TEST(StartUp, ChangeQuestionSetStartsAFreshSession) {
    TempDir dir;
    FormFixture f;
    GameState& s = f.form.state;
    s.credit = 3.4f;
    s.sessionasked = 12;
    s.sessionright = 7;
    s.sessionwrong = 2;
    s.sessionpasses = 1;
    s.sessionbonuses = 4;
    const std::string path = dir.write("QSET.001", test::questionSetWithCounts({3, 3, 3, 3, 3, 3}));
    f.loadSet(path);
    EXPECT_EQ(s.qsetpath, path);
    EXPECT_FLOAT_EQ(s.credit, 0.8f);
    EXPECT_EQ(s.sessionasked + s.sessionright + s.sessionwrong + s.sessionpasses + s.sessionbonuses, 0);
    EXPECT_EQ(f.random.seeds, 2);

    // cancel keeps the set but still starts a new session
    s.credit = 1.6f;
    f.random.script(std::vector<double>(6, 0.0));
    f.dialogs.fileToChoose.reset();
    f.form.menuClick(f.form.menu.changeset);
    EXPECT_EQ(s.qsetpath, path);
    EXPECT_FLOAT_EQ(s.credit, 0.8f);
    EXPECT_NE(f.form.window.Text8.text.find("Total Questions in Database: 18"), std::string::npos);
}

TEST(StartUp, CancelBeforeAnySetLeavesNoneLoaded) {
    FormFixture f;
    f.form.state.credit = 0.2f;
    f.form.menuClick(f.form.menu.changeset);
    EXPECT_TRUE(f.form.state.qsetpath.empty());
    EXPECT_FLOAT_EQ(f.form.state.credit, 0.8f);
    EXPECT_NE(f.form.window.Text8.text.find("Change Question Set"), std::string::npos);
}

TEST(StartUp, MissingFileIsCreatedEmptyAndLoadsWithZeroCounts) {
    TempDir dir;
    FormFixture f;
    const std::string path = (dir.path / "FRESH.001").string();
    f.loadSet(path);
    EXPECT_EQ(f.form.state.qsetpath, path);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_NE(f.form.window.Text8.text.find("Total Questions in Database: 0\r\n"), std::string::npos);
    EXPECT_EQ(f.form.state.hisnext, 1);
}

TEST(StartUp, UnopenableSetIsReportedAndUnloaded) {
    TempDir dir;
    FormFixture f;
    f.dialogs.fileToChoose = dir.path.string(); // a folder
    f.form.menuClick(f.form.menu.changeset);
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.dialogs.messages[0].icon, MessageIcon::Stop);
    EXPECT_NE(f.dialogs.messages[0].text.find(dir.path.string()), std::string::npos);
    EXPECT_TRUE(f.form.state.qsetpath.empty());
    EXPECT_NE(f.form.window.Text8.text.find("Change Question Set"), std::string::npos);
}

} // namespace
} // namespace quandrix
