#pragma once

namespace quandrix {

struct GameContext;

// The Click event of a lane button: the square's value and question.
void picksquare(GameContext& game, int lane);

// Puts a question of the square's category on show. `cell` is the board cell itself, so that
// a General Knowledge square keeps the category drawn for it.
void askquestion(GameContext& game, int& cell);

} // namespace quandrix
