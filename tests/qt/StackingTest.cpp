#include "WindowFixture.h"

#include <QTest>

#include <gtest/gtest.h>

namespace quandrix::test {
namespace {

// A point in twips and the control a person sees there.
struct Seen {
    int left, top;
    const char* control;
};

void expectSeen(const WindowFixture& f, std::initializer_list<Seen> cases) {
    for (const Seen& c : cases)
        EXPECT_EQ(f.controlAt(c.left, c.top), c.control) << "at " << c.left << ", " << c.top;
}

class Stacking : public ::testing::Test {
protected:
    WindowFixture f;
};

TEST_F(Stacking, TheTitleScreenCoversTheQuestionAreaAndTheBoard) {
    expectSeen(f, {
                      {4000, 300, "Text1"},
                      {600, 2500, "Text7"},  // answer button A
                      {5000, 3500, "Text7"}, // answer text B
                      {7000, 1500, "Text9"},
                      {4000, 2500, "Picture1"},
                      {6300, 3400, "Text11"}, // the strip over the title picture's corner
                      {2400, 5500, "Text8"},  // lane button 1
                      {3000, 6300, "Text8"},  // the board window
                      {700, 5450, "Text13"},  // the legend in front of the welcome text
                      {200, 5450, "iconarray(5)"},
                      {9000, 6550, "Text18"},
                      {9450, 6550, "iconarray(6)"},
                  });
}

TEST_F(Stacking, AClickReachesOnlyTheControlInFront) {
    f.clickAt(600, 2500); // answer button A, beneath the title screen's backdrop
    EXPECT_EQ(f.form.state.roundwrong, 0);
    f.loadSet();
    f.beginGame();
    f.clickAt(2400, 5500); // lane button 1, now in front
    EXPECT_EQ(f.form.state.roundasked, 1);
}

TEST_F(Stacking, ThePlayScreenShowsButtonsBoardAndGauges) {
    f.loadSet();
    f.beginGame();
    expectSeen(f, {
                      {300, 300, "Command3D1"},
                      {1300, 300, "Command3D2"},
                      {2400, 300, "Panel3D3"},
                      {7000, 300, "Command3D6"},
                      {600, 2500, "Command1"},
                      {600, 4600, "Command3"},
                      {5000, 2500, "Text3"},
                      {300, 1200, "Text10"},
                      {9600, 2000, "Gauge1"},
                      {2400, 5500, "Command3D3"},
                      {2760, 5500, "boxes(0)"}, // the first column overlaps the lane buttons
                      {3240, 5500, "boxes(3)"}, // the higher index in front
                      {2900, 5760, "boxes(1)"},
                      {7000, 6000, "mhgauge1"},
                      {3000, 6700, "Panel3D4"},
                  });
}

TEST_F(Stacking, AWrongAnswerMarkerCoversTheRightAnswerMarkerAndItsButton) {
    f.loadSet();
    f.beginGame();
    f.form.window.Picture2.visible = true;
    f.window.render();
    expectSeen(f, {{600, 2500, "Picture2"}});
    f.form.window.Picture6.visible = true;
    f.window.render();
    expectSeen(f, {{600, 2500, "Picture6"}});
}

TEST_F(Stacking, TheReportCoversThePlayAreaButNotItsButtonsOrTheClock) {
    f.loadSet();
    f.beginGame();
    f.askFirstQuestion();
    f.answerWrongWithoutAutoBonus();
    ASSERT_TRUE(f.form.window.Text21.visible);
    expectSeen(f, {
                      {4000, 1200, "Text20"},
                      {300, 1200, "Text20"}, // the category tag
                      {600, 2500, "Text21"}, // answer button A
                      {7000, 2500, "Text22"},
                      {9600, 2000, "Text22"}, // the progress gauge
                      {700, 5450, "Text21"},  // the legend
                      {9000, 5450, "Text22"},
                      {3000, 5700, "Command4"},
                      {3000, 6200, "Command5"},
                      {7000, 6000, "mhgauge1"},
                      {7000, 300, "Command3D6"},
                  });
}

} // namespace
} // namespace quandrix::test
