#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quandrix::test {
namespace {

// What a player who cannot see is told after each event, in the words the window shows.
class Narration : public ::testing::Test {
protected:
    void SetUp() override {
        f.beginRound(2, 3);
        // record 1 of its group, its answers left in their stored order
        f.random.script({ScriptedRandom::pick(1, 5), ScriptedRandom::pick(1, 3), ScriptedRandom::pick(2, 3),
                         ScriptedRandom::pick(3, 3)});
        f.form.takeNews();
        f.form.click("Command3D3");
        question_ = f.form.takeNews();
    }

    FormFixture f;
    std::string question_;
};

TEST_F(Narration, AQuestionIsToldWithItsCategoryAndItsLetteredAnswers) {
    // lane 1 of column 1 is Art and Literature (plainSquare), record 1 of its group
    const std::string tag = "Art 1";
    EXPECT_EQ(question_.rfind("Art and Literature. ", 0), 0u) << question_;
    EXPECT_NE(question_.find(tag + " question. A: " + tag + " right. B: " + tag + " wrong a. C: " + tag +
                             " wrong b."),
              std::string::npos)
        << question_;
}

TEST_F(Narration, EachWayOutOfAQuestionIsToldOnce) {
    struct Case {
        const char* what;
        std::function<void()> event;
        std::string told;
    };
    const std::vector<Case> cases = {
        {"a time-out",
         [&] {
             for (int tick = 0; tick < 60; ++tick)
                 f.form.Timer1_Timer();
         },
         "Time is up. Game over. This round: 1 asked, 0 right, 0 wrong, 0 passes and 0 bonuses used. "
         "Current Rating: Not Enough Questions to Judge. Continue Game, or End Current Round."},
        {"a pass", [&] { f.form.click("Command3D1"); }, "Passed: 1 PASS left. Choose a square: 1 "},
        {"a bonus", [&] { f.form.click("Command3D2"); }, "BONUS used. Right. Column 2. Choose a square: 1 "},
    };
    for (const Case& c : cases) {
        SetUp(); // each case starts from a new round with the question on show
        c.event();
        const std::string news = f.form.takeNews();
        EXPECT_EQ(news.substr(0, c.told.size()), c.told) << c.what;
        EXPECT_EQ(f.form.takeNews(), "") << c.what << ": told twice";
    }
}

} // namespace
} // namespace quandrix::test
