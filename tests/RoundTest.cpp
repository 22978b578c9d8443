#include "TestSupport.h"
#include "report/GameOver.h"
#include "window/WindowHitTest.h"

#include <gtest/gtest.h>

namespace quandrix {
namespace {

using test::FormFixture;

struct RoundFixture : testing::Test {
    FormFixture f;
    GameState& s = f.form.state;
    WindowModel& w = f.form.window;
    MenuModel& m = f.form.menu;

    std::vector<std::string> visibleNames() {
        std::vector<std::string> names;
        for (auto& [name, control] : w.all())
            if (control->visible)
                names.push_back(name);
        return names;
    }
};

TEST_F(RoundFixture, BeginNewGameWithoutASetOnlyComplains) {
    const auto before = visibleNames();
    f.form.menuClick(m.newgame);
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.dialogs.messages[0].icon, MessageIcon::Stop);
    EXPECT_EQ(f.dialogs.messages[0].buttons, MessageButtons::Ok);
    EXPECT_NE(f.dialogs.messages[0].text.find("Change Question Set"), std::string::npos);
    EXPECT_EQ(visibleNames(), before);
    EXPECT_TRUE(m.newgame.enabled);
    EXPECT_EQ(f.random.taken, 0u);
}

TEST_F(RoundFixture, RoundStartShowsThePlayScreen) {
    w.mhgauge1.setValue(17);
    w.Text10.text = "old tag";
    s.squarevalue = 2;
    s.correctslot = 3;
    f.beginRound(3, 4);
    EXPECT_EQ(f.random.left(), 0u);
    EXPECT_EQ(s.position, 1);
    EXPECT_EQ(s.passes, 3);
    EXPECT_EQ(s.bonuses, 4);
    EXPECT_EQ(w.Command3D1.text, "3 PASS");
    EXPECT_EQ(w.Command3D2.text, "4 BONUS");
    EXPECT_EQ(w.Command3D6.text, "COLLECT £0.00");
    EXPECT_EQ(w.Panel3D3.text, "£ .80");
    EXPECT_EQ(w.Text6.text, "Choose a Category to Begin");
    EXPECT_EQ(w.Gauge1.value(), 0);
    // left alone on purpose
    EXPECT_EQ(w.mhgauge1.value(), 17);
    EXPECT_EQ(w.Text10.text, "old tag");
    EXPECT_EQ(s.squarevalue, 2);
    EXPECT_EQ(s.correctslot, 3);
    EXPECT_FALSE(w.Timer1.enabled);

    for (Control* hidden : {&w.Text1, &w.Picture1, &w.Text7, &w.Text8, &w.Text9, &w.Text11, &w.Picture2,
                            &w.Picture6, &w.Text20, &w.Text21, &w.Text22, &w.Command4, &w.Command5})
        EXPECT_FALSE(hidden->visible) << w.nameOf(*hidden);
    for (Control* shown : std::initializer_list<Control*>{
             &w.Text6, &w.Text3, &w.Text10, &w.Command3D1, &w.Command3D2, &w.Command3D6, &w.Panel3D3,
             &w.Panel3D4, &w.Gauge1, &w.mhgauge1, &w.Command3D3, &w.boxes[20]})
        EXPECT_TRUE(shown->visible) << w.nameOf(*shown);
    for (Control* disabled :
         {&w.Command1, &w.Command2, &w.Command3, &w.Command3D1, &w.Command3D2, &w.Command3D6})
        EXPECT_FALSE(disabled->enabled) << w.nameOf(*disabled);
    EXPECT_FALSE(m.newgame.enabled);
    EXPECT_TRUE(m.abortgame.enabled);
    EXPECT_FALSE(m.changeset.enabled);
    EXPECT_FALSE(m.boardmenu.enabled);
    EXPECT_TRUE(m.levelmenu.enabled);
}

TEST_F(RoundFixture, ContinueGameIsOfferedWhileTheCreditLasts) {
    f.beginRound();
    const std::pair<const char*, bool> rounds[] = {
        {"£ .80", true}, {"£ .60", true}, {"£ .40", true}, {"£ .20", true}, {"£0.00", false}};
    for (auto [panel, offered] : rounds) {
        EXPECT_EQ(w.Panel3D3.text, panel);
        gameover(f.form.context);
        EXPECT_EQ(w.Command4.visible, offered) << panel;
        EXPECT_TRUE(w.Command5.visible);
        if (offered) {
            f.scriptRound(1, 1);
            f.form.Command4_Click();
            EXPECT_FALSE(w.Text21.visible);
            EXPECT_FALSE(w.Command4.visible);
        }
    }
    EXPECT_FALSE(m.newgame.enabled); // still in the game until the player leaves
}

TEST_F(RoundFixture, LeavingAGameSetsTheCreditBack) {
    f.beginRound();
    s.credit = 2.6f;
    f.form.menuClick(m.abortgame); // from the play screen
    EXPECT_FLOAT_EQ(s.credit, 0.8f);
    EXPECT_TRUE(w.Text7.visible);
    EXPECT_FALSE(w.Command3D3.visible);
    EXPECT_TRUE(m.newgame.enabled);
    EXPECT_FALSE(m.abortgame.enabled);
    EXPECT_TRUE(m.changeset.enabled);
    EXPECT_TRUE(m.boardmenu.enabled);

    f.beginRound();
    gameover(f.form.context);
    s.credit = 0.2f;
    f.dialogs.answer = MessageAnswer::Yes;
    f.form.Command5_Click();
    EXPECT_EQ(f.dialogs.messages.back().text, "Are you sure you want to walk away from the Veduzi Vidiviv?");
    EXPECT_EQ(f.dialogs.messages.back().title, "End Round");
    EXPECT_EQ(f.dialogs.messages.back().buttons, MessageButtons::YesNo);
    EXPECT_EQ(f.dialogs.messages.back().icon, MessageIcon::Question);
    EXPECT_FLOAT_EQ(s.credit, 0.8f);
    EXPECT_FALSE(w.Text21.visible);
    EXPECT_FALSE(w.Command5.visible);
    EXPECT_TRUE(w.Text8.visible);
}

TEST_F(RoundFixture, AbortFromTheReportAndAnsweringNoToEndRound) {
    f.beginRound();
    s.credit = 0.4f;
    gameover(f.form.context);
    const auto before = visibleNames();
    f.dialogs.answer = MessageAnswer::No;
    f.form.Command5_Click();
    EXPECT_EQ(visibleNames(), before);
    EXPECT_FLOAT_EQ(s.credit, 0.4f);

    w.Timer1.enabled = true; // a timed-out clock is left running idle
    f.form.menuClick(m.abortgame);
    EXPECT_FALSE(w.Timer1.enabled);
    EXPECT_FLOAT_EQ(s.credit, 0.8f);
    EXPECT_FALSE(w.Text21.visible);
    EXPECT_FALSE(w.Command4.visible);
}

TEST_F(RoundFixture, SessionCountersSurviveLeavingAGame) {
    f.beginRound();
    s.sessionasked = 14;
    s.sessionright = 9;
    f.form.menuClick(m.abortgame);
    f.beginRound();
    s.roundasked = 2;
    gameover(f.form.context);
    const std::string values = w.Text22.text;
    EXPECT_NE(values.find("\r\n 14\r\n 9\r\n"), std::string::npos) << values;
}

TEST_F(RoundFixture, OnlyWhatLiesInFrontCanBePressed) {
    const auto reachableNow = [this] {
        std::vector<std::string> names;
        for (const char* name :
             {"Command1", "Command3D1", "Command3D3", "Command3D6", "Command4", "Command5"})
            if (reachable(w, name))
                names.push_back(name);
        return names;
    };
    w.Command1.enabled = true;
    EXPECT_EQ(controlAt(w, 600, 2500), "Text7"); // the title backdrop covers the answer buttons
    EXPECT_EQ(controlAt(w, 2500, 5500), "Text8");
    EXPECT_EQ(controlAt(w, 700, 5500), "Text13"); // the legend lies in front of the welcome text
    EXPECT_EQ(reachableNow(), std::vector<std::string>{});

    f.beginRound();
    w.Command1.enabled = true;
    EXPECT_EQ(reachableNow(), (std::vector<std::string>{"Command1", "Command3D3"}));
    w.Picture6.visible = true; // a wrong-answer marker covers its button
    EXPECT_EQ(controlAt(w, 600, 2500), "Picture6");

    gameover(f.form.context);
    EXPECT_EQ(reachableNow(), (std::vector<std::string>{"Command4", "Command5"}));
    EXPECT_EQ(controlAt(w, 6800, 5800), "mhgauge1"); // the countdown stays in front of the report
}

TEST(Report, LabelsAndValuesStandLineForLine) {
    GameState s;
    s.roundasked = 7;
    s.roundright = 5;
    s.roundwrong = 1;
    s.roundpasses = 1;
    s.roundbonuses = 2;
    s.sessionasked = 30;
    s.sessionright = 21;
    s.sessionwrong = 4;
    s.sessionpasses = 3;
    s.sessionbonuses = 6;
    EXPECT_EQ(reportLabels(),
              "\r\nThis Round:\r\n\r\nQuestions Asked:\r\nCorrect Answers:\r\nIncorrect Answers:\r\n"
              "Passes Used:\r\nBonuses Used:\r\n\r\nThis Session:\r\n\r\nQuestions Asked:\r\n"
              "Correct Answers:\r\nIncorrect Answers:\r\nPasses Used:\r\nBonuses Used:\r\n\r\n"
              "Current Rating:");
    EXPECT_EQ(reportValues(s),
              "\r\n\r\n\r\n 7\r\n 5\r\n 1\r\n 1\r\n 2\r\n\r\n\r\n\r\n 30\r\n 21\r\n 4\r\n 3\r\n 6\r\n"
              "\r\n");
}

TEST_F(RoundFixture, GameOverHidesTheBoardAndShowsTheReport) {
    f.beginRound();
    w.Picture6.visible = true;
    w.Picture2.visible = true;
    w.Command3D6.enabled = true;
    s.sessionasked = 11;
    s.sessionright = 11;
    gameover(f.form.context);
    for (Control* hidden :
         {&w.Command3D3, &w.Command3D4, &w.Command3D5, &w.Panel3D4, &w.boxes[0], &w.boxes[20], &w.Picture6})
        EXPECT_FALSE(hidden->visible) << w.nameOf(*hidden);
    EXPECT_TRUE(w.Picture2.visible); // the right-answer marker stays
    EXPECT_TRUE(w.Command3D6.visible);
    EXPECT_FALSE(w.Command3D6.enabled);
    EXPECT_TRUE(w.Text20.visible);
    EXPECT_EQ(w.Text20.text, "* Game Over *  ");
    EXPECT_EQ(w.Text22.text.substr(w.Text22.text.rfind("\r\n") + 2), "Get a Life :-)");
}

TEST(Rating, ByQuestionsAskedAndAnsweredRight) {
    const std::tuple<int, float, const char*> cases[] = {
        {10, 10, " Not Enough Questions to Judge"},
        {0, 0, " Not Enough Questions to Judge"},
        {11, 0, " Less Brain cells than an Ameoba"},
        {11, 11, "Get a Life :-)"},
        {194, 97, "Around Average Score"}, // just below 50
        {195, 117, "Getting Better"},      // 59
        {97, 97, "Get a Life :-)"},        // 99
        {100, 44, "Below Average"},
        {100, 45, "Around Average Score"},
        {100, 5, " Greetings from Planet Earth!"},
        {100, 12, " You speak-a da English-o, no?"},
        {100, 19, " Don't give up that day job, quite yet!"},
        {100, 20, "Terrible"},
        {100, 54, "Slightly avove Average Score"},
        {100, 84, "Brighter than Sirius"},
        {100, 94, "God of Trivia"},
        {100, 95, "Get a Life :-)"},
    };
    for (auto [asked, right, expected] : cases)
        EXPECT_EQ(rating(asked, right), expected) << right << " of " << asked;
}

} // namespace
} // namespace quandrix
