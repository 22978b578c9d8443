#include "BoardView.h"

#include "state/GameContext.h"
#include "state/NumText.h"

#include <string>
#include <utility>

namespace quandrix {

namespace {
Picture iconOf(const GameContext& game, int code) {
    return code < 9 ? game.window.iconarray[code - 1].picture : game.window.Picture5.picture;
}

Control& laneButton(GameContext& game, int lane) {
    Control* buttons[] = {&game.window.Command3D3, &game.window.Command3D4, &game.window.Command3D5};
    return *buttons[lane - 1];
}
} // namespace

std::string_view categoryName(int code) {
    switch (code) {
    case category::history: return "History";
    case category::geography: return "Geography";
    case category::artLiterature: return "Art and Literature";
    case category::sport: return "Sport";
    case category::entertainment: return "Entertainment";
    case category::science: return "Science and Nature";
    case category::generalKnowledge: return "General Knowledge";
    case category::words: return "Words and Language";
    case category::extraBonusPass: return "Extra Bonus/Pass";
    default: return "";
    }
}

void drawboard(GameContext& game) {
    const GameState& s = game.state;
    for (int k = 0; k < 21; ++k) {
        Control& box = game.window.boxes[k];
        const int c = columnOfBox(s, k);
        const int l = laneOfBox(k);
        if (c > boardColumns) {
            box.picture = Picture::None;
            box.backColour = colours::nearBlack;
        } else if (s.boardcat[c][l] < 9) {
            box.picture = iconOf(game, s.boardcat[c][l]);
            box.backColour = s.valuecolour[s.boardval[c][l]];
        } else {
            box.picture = iconOf(game, s.boardcat[c][l]);
            box.backColour = colours::nearBlack;
        }
    }
    for (int lane = 1; lane <= boardLanes; ++lane)
        laneButton(game, lane).picture = iconOf(game, s.boardcat[s.position][lane]);
}

std::string squareCaption(const GameState& state, int column, int lane, std::string_view prefix) {
    if (column < 1 || column > boardColumns)
        return {};
    const int code = state.boardcat[column][lane];
    if (code == category::extraBonusPass)
        return "Extra Bonus/Pass";
    return std::string(prefix) + std::string(categoryName(code)) + " for " + numtext(state.boardval[column][lane]);
}

void squareinfo(GameContext& game, int column, int lane, std::string_view prefix) {
    // no square there: the panel keeps its text
    if (std::string caption = squareCaption(game.state, column, lane, prefix); !caption.empty())
        game.window.Panel3D4.text = std::move(caption);
}

int columnOfBox(const GameState& state, int box) { return state.position + box / 3 + 1; }
int laneOfBox(int box) { return box % 3 + 1; }

void laneMouseMove(GameContext& game, int lane) { squareinfo(game, game.state.position, lane, ""); }

void boxesMouseMove(GameContext& game, int box) {
    const int column = columnOfBox(game.state, box);
    if (column >= boardColumns + 1)
        return;
    squareinfo(game, column, laneOfBox(box), "Look Ahead: ");
}

} // namespace quandrix
