#pragma once

#include <string_view>

namespace quandrix {

struct GameContext;

// Draws the lane buttons with the squares of the current column and the 21 boxes of the
// board window with the seven columns after it.
void drawboard(GameContext& game);

// Describes one square in the information panel.
void squareinfo(GameContext& game, int column, int lane, std::string_view prefix);

// The pointer over a lane button (lane 1 to 3) or a box of the board window (0 to 20).
void laneMouseMove(GameContext& game, int lane);
void boxesMouseMove(GameContext& game, int box);

// The display name of a category code, as the information panel writes it.
std::string_view categoryName(int code);

} // namespace quandrix
