#pragma once

namespace quandrix {

class Form1;

// After a right answer: the move along the board, the Extra Bonus/Pass award, the pot's
// awards at every tenth column, and the end of the board.
void rightanswer(Form1& form);

// Pays the pot into the credit and ends the round.
void collect(Form1& form);

// The amount a right answer adds to the pot on its way from `from` to `to`.
double awardBetween(int from, int to);

} // namespace quandrix
