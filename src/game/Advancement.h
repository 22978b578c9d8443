#pragma once

namespace quandrix {

struct GameContext;

// After a right answer: the move along the board, the Extra Bonus/Pass award, the pot's
// awards at every tenth column, and the end of the board.
void rightanswer(GameContext& game);

// Pays the pot into the credit and ends the round.
void collect(GameContext& game);

// The amount a right answer adds to the pot on its way from `from` to `to`.
double awardBetween(int from, int to);

} // namespace quandrix
