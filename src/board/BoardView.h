#pragma once

#include <string>
#include <string_view>

namespace quandrix {

struct GameContext;
struct GameState;

// Draws the lane buttons with the squares of the current column and the 21 boxes of the
// board window with the seven columns after it.
void drawboard(GameContext& game);

// The information panel's words for one square: "History for 2", "Look Ahead: Sport for
// 1", "Extra Bonus/Pass"; empty where the column lies off the board.
std::string squareCaption(const GameState& state, int column, int lane, std::string_view prefix);

// The column and lane that box k of the board window shows.
int columnOfBox(const GameState& state, int box);
int laneOfBox(int box);

// Describes one square in the information panel.
void squareinfo(GameContext& game, int column, int lane, std::string_view prefix);

// The pointer over a lane button (lane 1 to 3) or a box of the board window (0 to 20).
void laneMouseMove(GameContext& game, int lane);
void boxesMouseMove(GameContext& game, int box);

// The display name of a category code, as the information panel writes it.
std::string_view categoryName(int code);

} // namespace quandrix
