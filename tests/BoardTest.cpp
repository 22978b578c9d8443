#include "TestSupport.h"
#include "board/BoardBuilder.h"
#include "board/BoardView.h"

#include <gtest/gtest.h>

#include <random>

namespace quandrix {
namespace {

using test::ScriptedRandom;

constexpr int squares = boardColumns * boardLanes;

// Draws for the square fill: per square the category (when `withCategory`) then the value.
std::vector<double> fillDraws(bool withCategory, int (*code)(int c, int l), int (*value)(int c, int l)) {
    std::vector<double> draws;
    for (int c = 1; c <= boardColumns; ++c)
        for (int l = 1; l <= boardLanes; ++l) {
            if (withCategory)
                draws.push_back(ScriptedRandom::pick(code(c, l), 7));
            draws.push_back(ScriptedRandom::pick(value(c, l), 3));
        }
    return draws;
}

// One placement attempt: a column 1..90 and a lane.
void attempt(std::vector<double>& draws, int column, int lane) {
    draws.push_back(ScriptedRandom::pick(column, 90));
    draws.push_back(ScriptedRandom::pick(lane, 3));
}

struct BoardFixture : testing::Test {
    GameState state;
    MenuModel menu;
    ScriptedRandom random;
    void choose(MenuItem& layout) {
        for (MenuItem* item : menu.layoutGroup())
            item->checked = item == &layout;
    }
};

TEST_F(BoardFixture, RandomSquaresDrawCategoryThenValueThenPlacements) {
    auto draws = fillDraws(
        true, [](int c, int l) { return (c + l) % 7 + 1; }, [](int c, int l) { return (c * l) % 3 + 1; });
    attempt(draws, 10, 1); // column 10 is refused, its draws used up
    attempt(draws, 11, 2);
    attempt(draws, 90, 3);
    attempt(draws, 11, 2); // the same square again still counts
    attempt(draws, 1, 1);
    attempt(draws, 50, 1);
    random.script(draws);
    buildboard(state, menu, random);
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(random.taken, 2u * squares + 12);
    EXPECT_EQ(state.position, 1);
    EXPECT_EQ(state.boardcat[1][1], 3);
    EXPECT_EQ(state.boardval[2][3], 1);
    EXPECT_EQ(state.boardcat[11][2], category::extraBonusPass);
    EXPECT_EQ(state.boardval[11][2], 0);
    EXPECT_EQ(state.boardcat[90][3], category::extraBonusPass);
    EXPECT_EQ(state.boardcat[50][1], category::extraBonusPass);
    EXPECT_NE(state.boardcat[10][1], category::extraBonusPass);
}

TEST_F(BoardFixture, RandomColumnsKeepTheLaneThreeDraw) {
    choose(menu.randcol);
    auto draws = fillDraws(
        true, [](int c, int l) { return l == 3 ? c % 7 + 1 : 7; }, [](int, int l) { return l; });
    for (int i = 0; i < 4; ++i)
        attempt(draws, 20 + i, 1);
    random.script(draws);
    buildboard(state, menu, random);
    EXPECT_EQ(random.left(), 0u);
    for (int c : {1, 2, 7, 100})
        for (int l = 1; l <= 3; ++l) {
            EXPECT_EQ(state.boardcat[c][l], c % 7 + 1) << c << "," << l;
            EXPECT_EQ(state.boardval[c][l], l);
        }
}

TEST_F(BoardFixture, SingleCategoryLayoutsDrawOnlyValues) {
    const std::pair<MenuItem*, int> layouts[] = {
        {&menu.hisboard, 1}, {&menu.geoboard, 2}, {&menu.artboard, 3},    {&menu.sportboard, 4},
        {&menu.entboard, 5}, {&menu.sciboard, 6}, {&menu.genknowboard, 7}};
    for (auto [layout, code] : layouts) {
        choose(*layout);
        auto draws = fillDraws(false, nullptr, [](int, int) { return 2; });
        for (int i = 0; i < 4; ++i)
            attempt(draws, 30, 2);
        random.script(draws);
        buildboard(state, menu, random);
        EXPECT_EQ(random.left(), 0u);
        EXPECT_EQ(state.boardcat[1][1], code);
        EXPECT_EQ(state.boardcat[100][3], code);
        EXPECT_EQ(state.boardcat[30][2], category::extraBonusPass);
    }
}

TEST_F(BoardFixture, EverySeededBoardKeepsItsInvariants) {
    for (unsigned seed = 0; seed < 300; ++seed) {
        choose(*menu.layoutGroup()[seed % 9]);
        test::SeededRandom seeded(seed);
        buildboard(state, menu, seeded);
        int extras = 0;
        for (int c = 1; c <= boardColumns; ++c) {
            const int first = state.boardcat[c][1] == 15 ? state.boardcat[c][2] : state.boardcat[c][1];
            for (int l = 1; l <= boardLanes; ++l) {
                const int code = state.boardcat[c][l];
                const int value = state.boardval[c][l];
                ASSERT_NE(code, category::words);
                if (code == category::extraBonusPass) {
                    ++extras;
                    ASSERT_TRUE(c >= 11 && c <= 90) << "seed " << seed;
                    ASSERT_EQ(value, 0);
                } else {
                    ASSERT_TRUE(code >= 1 && code <= 7);
                    ASSERT_TRUE(value >= 1 && value <= 3);
                    if (menu.randcol.checked && first != 15) {
                        ASSERT_EQ(code, first) << "seed " << seed << " column " << c;
                    }
                }
            }
        }
        ASSERT_TRUE(extras >= 1 && extras <= 4) << "seed " << seed;
    }
}

// The board view on a board laid by hand.
struct ViewFixture : testing::Test {
    test::FormFixture f;
    GameState& s = f.form.state;
    WindowModel& w = f.form.window;
    ViewFixture() {
        for (int c = 1; c <= boardColumns; ++c)
            for (int l = 1; l <= boardLanes; ++l) {
                s.boardcat[c][l] = (c + l) % 7 + 1;
                s.boardval[c][l] = l;
            }
        s.boardcat[12][2] = category::extraBonusPass;
        s.boardval[12][2] = 0;
    }
};

TEST_F(ViewFixture, BoxesShowTheSevenColumnsAhead) {
    s.position = 5;
    drawboard(f.form.context);
    for (int k = 0; k < 21; ++k) {
        if (k == 19)
            continue; // checked below
        const int c = 5 + k / 3 + 1, l = k % 3 + 1;
        EXPECT_EQ(w.boxes[k].picture, w.iconarray[(c + l) % 7].picture) << k;
        EXPECT_EQ(w.boxes[k].backColour, s.valuecolour[l]) << k;
    }
    // box 19 is column 12, lane 2: the Extra Bonus/Pass square
    EXPECT_EQ(w.boxes[19].picture, Picture::Bolt);
    EXPECT_EQ(w.boxes[19].backColour, colours::nearBlack);
    EXPECT_EQ(w.Command3D3.picture, w.iconarray[(5 + 1) % 7].picture);
    EXPECT_EQ(w.Command3D5.picture, w.iconarray[(5 + 3) % 7].picture);
}

TEST_F(ViewFixture, PlacesPastTheBoardShowNothingOnNearBlack) {
    const std::pair<int, int> cases[] = {{94, 18}, {100, 0}, {93, 21}};
    for (auto [position, firstEmpty] : cases) {
        s.position = position;
        drawboard(f.form.context);
        for (int k = 0; k < 21; ++k) {
            const bool beyond = k >= firstEmpty;
            EXPECT_EQ(w.boxes[k].picture == Picture::None, beyond) << position << " box " << k;
            if (beyond) {
                EXPECT_EQ(w.boxes[k].backColour, colours::nearBlack);
            }
        }
    }
    s.boardcat[100][2] = category::extraBonusPass;
    s.position = 100;
    drawboard(f.form.context);
    EXPECT_EQ(w.Command3D4.picture, Picture::Bolt);
}

TEST_F(ViewFixture, PointerDescribesSquares) {
    s.position = 11;
    s.boardcat[11][3] = category::science;
    s.boardval[11][3] = 3;
    s.boardcat[13][1] = category::history;
    s.boardval[13][1] = 2;
    f.form.mouseMove("Command3D5");
    EXPECT_EQ(w.Panel3D4.text, "Science and Nature for  3");
    f.form.mouseMove("boxes(3)"); // column 13, lane 1
    EXPECT_EQ(w.Panel3D4.text, "Look Ahead: History for  2");
    f.form.mouseMove("boxes(1)"); // column 12, lane 2
    EXPECT_EQ(w.Panel3D4.text, "Extra Bonus/Pass");
    f.form.mouseMove("Picture5"); // no square there
    EXPECT_EQ(w.Panel3D4.text, "Extra Bonus/Pass");
}

TEST_F(ViewFixture, PointerPastTheBoardKeepsTheCaption) {
    s.position = 98;
    f.form.mouseMove("boxes(0)");
    EXPECT_EQ(w.Panel3D4.text, "Look Ahead: " + std::string(categoryName(s.boardcat[99][1])) + " for  1");
    f.form.mouseMove("boxes(6)"); // column 101
    EXPECT_EQ(w.Panel3D4.text, "Look Ahead: " + std::string(categoryName(s.boardcat[99][1])) + " for  1");
}

} // namespace
} // namespace quandrix
