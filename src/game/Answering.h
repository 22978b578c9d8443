#pragma once

namespace quandrix {

struct GameContext;

// The answer buttons A, B and C (slots 1 to 3) are one action.
void answerClick(GameContext& game, int slot);
// A wrong answer: forgiven by one bonus under AutoBonus Mode, otherwise the round ends.
void wronganswer(GameContext& game);
// PASS gives the question up for one pass.
void passClick(GameContext& game);
// BONUS answers right for as many bonuses as the square is worth.
void bonusClick(GameContext& game);

} // namespace quandrix
