#pragma once

namespace quandrix {

class Form1;

// The answer buttons A, B and C (slots 1 to 3) are one action.
void answerClick(Form1& form, int slot);
// A wrong answer: forgiven by one bonus under AutoBonus Mode, otherwise the round ends.
void wronganswer(Form1& form);
// PASS gives the question up for one pass.
void passClick(Form1& form);
// BONUS answers right for as many bonuses as the square is worth.
void bonusClick(Form1& form);

} // namespace quandrix
