#include "TestSupport.h"

#include <gtest/gtest.h>

namespace quandrix {
namespace {

using test::FormFixture;
using test::ScriptedRandom;

// Every square History, worth its lane; Extra Bonus/Pass squares in lane 1 of 40, 50, 60, 70.
std::pair<int, int> historyByLane(int, int lane) { return {category::history, lane}; }

struct PlayFixture : testing::Test {
    FormFixture f;
    GameState& s = f.form.state;
    WindowModel& w = f.form.window;
    MenuModel& m = f.form.menu;

    PlayFixture() { f.beginRound(2, 3, historyByLane); }

    // Asks the square in `lane` with the right answer landing on slot 1.
    void ask(int lane) {
        f.random.script(
            {0.0, ScriptedRandom::pick(1, 3), ScriptedRandom::pick(2, 3), ScriptedRandom::pick(3, 3)});
        const char* lanes[] = {"Command3D3", "Command3D4", "Command3D5"};
        f.form.click(lanes[lane - 1]);
        ASSERT_EQ(s.correctslot, 1);
    }
    void answerRight(int lane) {
        ask(lane);
        f.form.Command1_Click();
    }
    bool onGameOver() const { return w.Text21.visible; }
};

TEST_F(PlayFixture, RightAnswersMoveAndFillThePotAtTheAwardColumns) {
    struct Step {
        int from, lane;
        float potBefore, potAfter;
        const char* caption;
        bool over;
    };
    const Step steps[] = {
        {8, 2, 0, 0.2f, "COLLECT £ .20", false}, {5, 1, 0, 0, "COLLECT £0.00", false},
        {88, 2, 4, 4, "COLLECT £ 4.00", false},  {98, 2, 4, 5, "COLLECT £ 5.00", false},
        {99, 2, 4, 5, "COLLECT £ 5.00", true},   {29, 1, 0.4f, 0.8f, "COLLECT £ .80", false},
        {100, 1, 5, 5, "COLLECT £ 5.00", true},
    };
    for (const Step& step : steps) {
        f.form.menuClick(m.abortgame);
        f.beginRound(2, 3, historyByLane);
        s.position = step.from;
        s.pot = step.potBefore;
        answerRight(step.lane);
        EXPECT_FLOAT_EQ(s.pot, step.potAfter) << step.from;
        EXPECT_EQ(w.Command3D6.text, step.caption) << step.from;
        EXPECT_EQ(onGameOver(), step.over) << step.from;
        if (!step.over) {
            EXPECT_EQ(s.position, step.from + step.lane);
            EXPECT_EQ(w.Gauge1.value(), s.position);
            EXPECT_EQ(w.Command3D6.enabled, s.pot > 0);
        } else {
            EXPECT_EQ(w.Gauge1.value(), 0); // not moved past the end
            EXPECT_FALSE(w.Command3D6.enabled);
        }
    }
}

TEST_F(PlayFixture, AFullBoardCollectedPaysFivePounds) {
    while (!onGameOver())
        answerRight(3);
    EXPECT_EQ(s.position, 103);
    EXPECT_EQ(s.roundright, 34);
    EXPECT_FLOAT_EQ(s.pot, 5.0f);
    EXPECT_EQ(w.Panel3D3.text, "£ 5.80");
    EXPECT_EQ(w.Command3D6.text, "COLLECT £ 5.00"); // the pot stays shown after collecting
    EXPECT_EQ(f.random.left(), 0u);
}

TEST_F(PlayFixture, WrongAnswersUnderAutoBonus) {
    struct Case {
        bool autobonus;
        int bonuses;
        bool saved;
    };
    for (const Case c : {Case{true, 3, true}, Case{true, 0, false}, Case{false, 3, false}}) {
        f.form.menuClick(m.abortgame);
        f.beginRound(2, 3, historyByLane);
        m.autobonus.checked = c.autobonus;
        s.bonuses = c.bonuses;
        s.position = 5;
        ask(3); // worth 3, yet a save costs one bonus
        const int sessionWrongBefore = s.sessionwrong;
        f.form.Command2_Click();
        EXPECT_EQ(s.roundwrong, 1);
        EXPECT_EQ(s.sessionwrong, sessionWrongBefore + 1);
        EXPECT_EQ(s.roundbonuses, 0);
        EXPECT_EQ(onGameOver(), !c.saved);
        EXPECT_FLOAT_EQ(s.credit, 0.8f);
        if (c.saved) {
            EXPECT_EQ(s.bonuses, 2);
            EXPECT_EQ(w.Command3D2.text, "2 BONUS");
            EXPECT_EQ(s.position, 5);
            EXPECT_TRUE(w.Picture7.visible);
            EXPECT_FALSE(w.Command3D1.enabled || w.Command3D2.enabled || w.Command2.enabled);
            EXPECT_FALSE(w.Timer1.enabled);
        } else {
            EXPECT_FALSE(w.Picture7.visible); // the report hides the wrong-answer marker
        }
    }
}

TEST_F(PlayFixture, PassGivesTheQuestionUp) {
    ask(1);
    f.form.Command3D1_Click();
    EXPECT_EQ(s.passes, 1);
    EXPECT_EQ(w.Command3D1.text, "1 PASS");
    EXPECT_EQ(s.roundpasses, 1);
    EXPECT_EQ(s.sessionpasses, 1);
    EXPECT_EQ(s.roundasked, 1);
    EXPECT_EQ(s.position, 1);
    EXPECT_FALSE(w.Timer1.enabled);
    for (Control* button : {&w.Command1, &w.Command2, &w.Command3, &w.Command3D1, &w.Command3D2})
        EXPECT_FALSE(button->enabled);
    EXPECT_NE(w.Text6.text.find("His 1 question"), std::string::npos);
}

TEST_F(PlayFixture, BonusCostsTheSquaresValue) {
    const std::tuple<int, int, bool> cases[] = {{3, 2, false}, {3, 3, true}, {2, 1, false}, {1, 1, true}};
    for (auto [lane, bonuses, enabled] : cases) {
        f.form.menuClick(m.abortgame);
        f.beginRound(2, 3, historyByLane);
        s.bonuses = bonuses;
        ask(lane);
        EXPECT_EQ(w.Command3D2.enabled, enabled) << lane << "/" << bonuses;
        if (!enabled)
            continue;
        f.form.Command3D2_Click();
        EXPECT_EQ(s.bonuses, bonuses - lane);
        EXPECT_EQ(s.roundbonuses, 1);
        EXPECT_EQ(s.roundright, 1);
        EXPECT_EQ(s.position, 1 + lane);
        EXPECT_TRUE(w.Picture2.visible);
    }
    EXPECT_EQ(w.Command3D2.text, "0 BONUS");
}

TEST_F(PlayFixture, ExtraBonusPassSquaresAwardPassesAndBonuses) {
    s.position = 40;
    s.bonuses = 0;
    s.passes = 8;
    ask(1);
    EXPECT_TRUE(w.Command3D2.enabled); // free with no bonus held
    f.random.script({ScriptedRandom::pick(2, 3), ScriptedRandom::pick(3, 3)});
    f.form.Command3D2_Click();
    EXPECT_EQ(s.roundbonuses, 1);
    EXPECT_EQ(s.position, 41);
    EXPECT_EQ(s.bonuses, 2);
    EXPECT_EQ(s.passes, 9); // 8 + 3, capped
    EXPECT_EQ(w.Command3D1.text, "9 PASS");
    EXPECT_EQ(w.Command3D2.text, "2 BONUS");
    EXPECT_EQ(s.squarevalue, 1);
    // no question on show, yet both are enabled: BONUS now costs one and answers the last question again
    EXPECT_TRUE(w.Command3D1.enabled && w.Command3D2.enabled);
    f.form.Command3D2_Click();
    EXPECT_EQ(s.bonuses, 1);
    EXPECT_EQ(s.roundright, 2);
    EXPECT_EQ(s.position, 42);
    EXPECT_FALSE(w.Command3D1.enabled || w.Command3D2.enabled);
}

TEST_F(PlayFixture, BonusWithoutARightSlotPressesNothing) {
    ask(1);
    s.correctslot = 0;
    f.form.Command3D2_Click();
    EXPECT_EQ(s.bonuses, 2);
    EXPECT_EQ(s.roundbonuses, 1);
    EXPECT_EQ(s.roundright + s.roundwrong, 0);
    EXPECT_TRUE(w.Command1.enabled && w.Timer1.enabled);
    EXPECT_FALSE(w.Command3D1.enabled || w.Command3D2.enabled);
}

TEST_F(PlayFixture, CollectDuringAQuestionPaysAndEndsTheRound) {
    s.position = 9;
    answerRight(1);
    ASSERT_TRUE(w.Command3D6.enabled);
    ask(1);
    f.form.Command3D6_Click();
    EXPECT_FALSE(w.Timer1.enabled);
    EXPECT_TRUE(onGameOver());
    EXPECT_EQ(w.Panel3D3.text, "£ 1.00");
    EXPECT_EQ(s.roundright, 1);
    EXPECT_EQ(s.roundwrong, 0);
    EXPECT_TRUE(w.Command4.visible);
}

TEST_F(PlayFixture, TheClockEndsTheRoundAfterSixtyTicks) {
    ask(1);
    for (int i = 0; i < 59; ++i)
        f.form.Timer1_Timer();
    EXPECT_FALSE(onGameOver());
    EXPECT_EQ(w.mhgauge1.value(), 59);
    f.form.Command1_Click();
    EXPECT_FALSE(w.Timer1.enabled);
    EXPECT_FALSE(onGameOver());

    ask(1);
    for (int i = 0; i < 60; ++i)
        f.form.Timer1_Timer();
    EXPECT_TRUE(onGameOver());
    EXPECT_TRUE(w.Timer1.enabled); // left running idle
    EXPECT_FLOAT_EQ(s.credit, 0.8f);
    EXPECT_EQ(s.roundwrong, 0);
    w.Text22.text.clear();
    for (int i = 0; i < 10; ++i)
        f.form.Timer1_Timer();
    EXPECT_EQ(w.mhgauge1.value(), 60);
    EXPECT_EQ(w.Text22.text, ""); // the report was built once
}

TEST_F(PlayFixture, TheGameLevelSetsTheTickIntervalFromTheNextQuestion) {
    const std::pair<MenuItem*, int> levels[] = {
        {&m.moronlevel, 1000}, {&m.neolevel, 500},     {&m.sundaylevel, 375},
        {&m.interlevel, 250},  {&m.scholarlevel, 188}, {&m.challangelevel, 125},
        {&m.masterlevel, 60},  {&m.godlevel, 15},      {&m.lyinglevel, 2}};
    for (auto [level, interval] : levels) {
        ask(1);
        const int before = w.Timer1.interval;
        f.form.menuClick(*level);
        EXPECT_EQ(w.Timer1.interval, before);
        ask(1);
        EXPECT_EQ(w.Timer1.interval, interval) << level->caption;
    }
}

} // namespace
} // namespace quandrix
