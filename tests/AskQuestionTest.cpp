#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quandrix {
namespace {

using test::FormFixture;
using test::ScriptedRandom;

std::string rtrim(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Squares by lane: lane 1 History, lane 2 General Knowledge, lane 3 Sport; value = lane.
std::pair<int, int> laneSquares(int, int lane) {
    const int codes[] = {0, category::history, category::generalKnowledge, category::sport};
    return {codes[lane], lane};
}

struct AskFixture : testing::Test {
    FormFixture f;
    GameState& s = f.form.state;
    WindowModel& w = f.form.window;
    MenuModel& m = f.form.menu;

    // Draws that shuffle stored answers 1, 2, 3 into the given slots.
    static std::vector<double> shuffle(int slot1, int slot2, int slot3) {
        return {ScriptedRandom::pick(slot1, 3), ScriptedRandom::pick(slot2, 3),
                ScriptedRandom::pick(slot3, 3)};
    }
    void script(std::vector<double> draws) { f.random.script(draws); }
    std::string shown(const Control& c) { return rtrim(c.text); }
};

TEST_F(AskFixture, RandomModeAsksAShuffledRecordAndStartsTheClock) {
    f.beginRound(2, 3, laneSquares);
    // record 4 of History; answers land B, then a taken slot is drawn again, C, A
    script({ScriptedRandom::pick(4, 5), ScriptedRandom::pick(2, 3), ScriptedRandom::pick(2, 3),
            ScriptedRandom::pick(3, 3), ScriptedRandom::pick(1, 3)});
    f.form.click("Command3D3");
    EXPECT_EQ(f.random.left(), 0u);
    EXPECT_EQ(s.squarevalue, 1);
    EXPECT_EQ(s.recordpos, 25 + 281 * (5 + 5 + 4 - 1));
    EXPECT_EQ(shown(w.Text6), "His 4 question");
    EXPECT_EQ(shown(w.Text3), "His 4 wrong b");
    EXPECT_EQ(shown(w.Text4), "His 4 right");
    EXPECT_EQ(shown(w.Text5), "His 4 wrong a");
    EXPECT_EQ(s.correctslot, 2);
    EXPECT_EQ(rtrim(s.answerslot[2]), "His 4 right");
    EXPECT_EQ(w.Text10.text, "History\r\n 4");
    EXPECT_EQ(s.roundasked, 1);
    EXPECT_EQ(s.sessionasked, 1);
    EXPECT_TRUE(w.Timer1.enabled);
    EXPECT_EQ(w.Timer1.interval, 375);
    EXPECT_EQ(w.Timer1.ticksToTimeOut, 60);
    EXPECT_EQ(w.mhgauge1.value(), 0);
    for (Control* button : {&w.Command1, &w.Command2, &w.Command3, &w.Command3D1, &w.Command3D2})
        EXPECT_TRUE(button->enabled) << w.nameOf(*button);
    EXPECT_EQ(s.hisnext, 1); // random mode leaves the cursor alone
}

TEST_F(AskFixture, TheRightAnswerCanLandOnEverySlot) {
    f.beginRound(2, 3, laneSquares);
    const std::tuple<std::vector<double>, int> cases[] = {
        {shuffle(1, 2, 3), 1}, {shuffle(2, 1, 3), 2}, {shuffle(3, 1, 2), 3}, {shuffle(3, 2, 1), 3}};
    for (const auto& [draws, slot] : cases) {
        script({ScriptedRandom::pick(1, 5)});
        script(draws);
        f.form.click("Command3D3");
        EXPECT_EQ(s.correctslot, slot);
        Control* texts[] = {&w.Text3, &w.Text4, &w.Text5};
        EXPECT_EQ(shown(*texts[slot - 1]), "His 1 right");
    }
}

TEST_F(AskFixture, CheatAndSneakyMarksNameTheRightSlot) {
    f.loadSet(f.dir.write("BIG.001", test::questionSetWithCounts({0, 0, 130, 0, 0, 0})));
    f.beginRound(2, 3, laneSquares);
    m.cheatmode.checked = true;
    m.sneakymode.checked = true;
    script({ScriptedRandom::pick(123, 130)});
    script(shuffle(3, 1, 2));
    f.form.click("Command3D3");
    EXPECT_EQ(w.Text10.text, "History\r\n323");
    EXPECT_EQ(shown(w.Text5), "* His 123 right");
    EXPECT_EQ(rtrim(s.answerslot[3]), "His 123 right"); // kept without the mark

    script({ScriptedRandom::pick(7, 130)});
    script(shuffle(1, 2, 3));
    f.form.click("Command3D3");
    EXPECT_EQ(w.Text10.text, "History\r\n1"); // a one-digit record shows the slot alone
}

TEST_F(AskFixture, RecordsWithoutARightAnswerMarkNothing) {
    const std::string set =
        test::questionSetBytes({"   0", "   0", "   2", "   0", "   0", "   0"},
                               {{"Q one", "a", "b", "c", ' '}, {"Q two", "a", "b", "c", '4'}});
    f.loadSet(f.dir.write("BAD.001", set));
    f.beginRound(2, 3, laneSquares);
    m.cheatmode.checked = true;
    for (int n : {1, 2}) {
        script({ScriptedRandom::pick(n, 2)});
        script(shuffle(1, 2, 3));
        f.form.click("Command3D3");
        EXPECT_EQ(s.correctslot, 0);
        for (Control* text : {&w.Text3, &w.Text4, &w.Text5})
            EXPECT_EQ(text->text.find("* "), std::string::npos);
    }
}

TEST_F(AskFixture, SequentialModeFollowsTheCursorAndWraps) {
    f.loadSet(f.dir.write("SEQ.001", test::questionSetWithCounts({5, 5, 5, 5, 5, 5})),
              {0, 0, ScriptedRandom::pick(4, 5), 0, 0, ScriptedRandom::pick(5, 5)});
    f.beginRound(2, 3, laneSquares);
    m.randmode.checked = false;
    const std::pair<const char*, int> asks[] = {
        {"Command3D3", 5}, {"Command3D3", 1}, {"Command3D3", 2}, {"Command3D5", 1}, {"Command3D5", 2}};
    for (auto [lane, record] : asks) {
        script(shuffle(1, 2, 3));
        f.form.click(lane);
        const char* group = std::string(lane) == "Command3D3" ? "His " : "Sport ";
        EXPECT_EQ(shown(w.Text6), group + std::to_string(record) + " question");
    }
    EXPECT_EQ(s.hisnext, 2);
    EXPECT_EQ(s.sportnext, 2);

    // switching Random Mode back on asks at random and leaves the cursors where they stand
    m.randmode.checked = true;
    script({ScriptedRandom::pick(5, 5)});
    script(shuffle(1, 2, 3));
    f.form.click("Command3D3");
    EXPECT_EQ(shown(w.Text6), "His 5 question");
    EXPECT_EQ(s.hisnext, 2);
}

TEST_F(AskFixture, AnEmptyGroupReadsTheNextGroupsFirstRecord) {
    f.loadSet(f.dir.write("GAP.001", test::questionSetWithCounts({2, 2, 0, 3, 2, 0})));
    f.beginRound(2, 3, laneSquares);
    script({0.7});
    script(shuffle(1, 2, 3));
    f.form.click("Command3D3");
    EXPECT_EQ(shown(w.Text6), "Art 1 question");
    EXPECT_EQ(w.Text10.text, "History\r\n 1");

    script({0.3}); // Sport is empty and last: past the end of the file
    script(shuffle(1, 2, 3));
    f.form.click("Command3D5");
    EXPECT_EQ(w.Text6.text, "");
    EXPECT_EQ(s.correctslot, 0);
}

TEST_F(AskFixture, GeneralKnowledgeIsResolvedOnceAndKept) {
    f.beginRound(2, 3, laneSquares);
    script({ScriptedRandom::pick(category::geography, 6), ScriptedRandom::pick(2, 5)});
    script(shuffle(1, 2, 3));
    f.form.click("Command3D4");
    EXPECT_EQ(s.boardcat[1][2], category::geography);
    EXPECT_EQ(s.squarevalue, 2);
    EXPECT_EQ(shown(w.Text6), "Geo 2 question");
    f.form.mouseMove("Command3D4");
    EXPECT_EQ(w.Panel3D4.text, "Geography for  2");

    // asked again: no new category draw
    script({ScriptedRandom::pick(3, 5)});
    script(shuffle(1, 2, 3));
    f.form.click("Command3D4");
    EXPECT_EQ(shown(w.Text6), "Geo 3 question");
    EXPECT_EQ(s.roundasked, 2);
    EXPECT_EQ(s.sessionasked, 2);
    EXPECT_EQ(f.random.left(), 0u);
}

TEST_F(AskFixture, ExtraBonusPassAsksTheFirstRecordAndAddsATagLine) {
    f.beginRound(2, 0, [](int c, int l) { return c == 40 ? std::pair{1, 1} : laneSquares(c, l); });
    s.position = 40; // lane 1 of column 40 holds an Extra Bonus/Pass square
    w.Text10.text = "Sport\r\n 3";
    for (bool random : {true, false}) {
        m.randmode.checked = random;
        if (random)
            script({0.9});
        script(shuffle(1, 2, 3));
        f.form.click("Command3D3");
        EXPECT_EQ(s.squarevalue, 0);
        EXPECT_EQ(shown(w.Text6), "Ent 1 question");
        EXPECT_TRUE(w.Command3D2.enabled); // BONUS is free on this square
    }
    EXPECT_EQ(w.Text10.text, "Sport\r\n 3\r\n 1\r\n 1");
    EXPECT_EQ(f.random.left(), 0u);
}

TEST_F(AskFixture, ButtonsAreArmedByWhatThePlayerHolds) {
    // lane 3 is worth 3: BONUS needs three bonuses
    const std::tuple<int, int, bool, bool> cases[] = {{1, 2, true, false}, {2, 3, true, true}};
    for (auto [passes, bonuses, passOn, bonusOn] : cases) {
        f.beginRound(passes, bonuses, laneSquares);
        script({0});
        script(shuffle(1, 2, 3));
        f.form.click("Command3D5");
        EXPECT_EQ(w.Command3D1.enabled, passOn);
        EXPECT_EQ(w.Command3D2.enabled, bonusOn);
        f.form.menuClick(m.abortgame);
    }
    f.beginRound(1, 1, laneSquares);
    s.passes = 0;
    script({0});
    script(shuffle(1, 2, 3));
    f.form.click("Command3D3");
    EXPECT_FALSE(w.Command3D1.enabled);
}

TEST_F(AskFixture, TypewriterTypesEveryCharacterThenStartsTheClock) {
    const std::string full(100, 'Q');
    const std::string answer(60, 'a');
    const std::string set =
        test::questionSetBytes({"   0", "   0", "   2", "   0", "   0", "   0"},
                               {{full, answer, answer, answer, '1'}, {"", "Yes", "", "No", '1'}});
    f.loadSet(f.dir.write("TYPE.001", set));
    f.beginRound(2, 3, laneSquares);
    m.snapmode.checked = false;
    script({0});
    script(shuffle(1, 2, 3));
    f.form.click("Command3D3");
    EXPECT_EQ(f.display.sleeps.size(), 280u);
    EXPECT_EQ(std::count(f.display.sleeps.begin(), f.display.sleeps.end(), 20), 280);
    EXPECT_EQ(f.display.repaints.size(), 4u + 280u); // the clearing repaint, then one per character
    EXPECT_TRUE(w.Timer1.enabled);

    // blank fields take no time, padding does: "Yes" and "No" padded to 60 each
    f.display.sleeps.clear();
    m.cheatmode.checked = true;
    script({0.9});
    script(shuffle(1, 2, 3));
    f.form.click("Command3D3");
    EXPECT_EQ(f.display.sleeps.size(), 60u + 2u + 60u);
    EXPECT_EQ(shown(w.Text3), "* Yes");
}

TEST_F(AskFixture, ASetThatCannotBeReadAbandonsTheQuestion) {
    f.beginRound(2, 3, laneSquares);
    script({0});
    script(shuffle(1, 2, 3));
    f.form.click("Command3D3");
    const int asked = s.roundasked;
    std::filesystem::remove(s.qsetpath);
    std::filesystem::create_directory(s.qsetpath); // now a folder stands where the set was
    f.form.click("Command3D4");
    ASSERT_FALSE(f.dialogs.messages.empty());
    EXPECT_EQ(f.dialogs.messages.back().icon, MessageIcon::Stop);
    EXPECT_NE(f.dialogs.messages.back().text.find(s.qsetpath), std::string::npos);
    EXPECT_FALSE(w.Timer1.enabled);
    for (Control* button : {&w.Command1, &w.Command2, &w.Command3})
        EXPECT_FALSE(button->enabled);
    EXPECT_EQ(s.roundasked, asked);
    EXPECT_EQ(s.boardcat[1][2], category::generalKnowledge);
    EXPECT_TRUE(w.Command3D3.visible && w.Command3D3.enabled); // the round waits for a square
}

} // namespace
} // namespace quandrix
